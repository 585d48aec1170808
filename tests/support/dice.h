// Replayed randomness and a fixed time of day for the engine's tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/random.h"

namespace kex::testing {

// Hands out the given draws in order and checks the range each was asked for.
class ScriptedDice final : public RandomSource {
 public:
  struct Draw {
    int value;
    int n;  // the range the engine must ask for
  };
  explicit ScriptedDice(const std::vector<Draw>& draws = {}) : draws_(draws.begin(), draws.end()) {}

  void push(int value, int n) { draws_.push_back({value, n}); }
  void reseed(std::uint32_t seed) override { seeds.push_back(seed); }
  int below(int n) override {
    if (draws_.empty()) {
      ADD_FAILURE() << "no draw left for below(" << n << ")";
      return 0;
    }
    const Draw d = draws_.front();
    draws_.pop_front();
    EXPECT_EQ(n, d.n) << "draw of " << d.value;
    return d.value;
  }
  bool allUsed() const { return draws_.empty(); }

  std::vector<std::uint32_t> seeds;

 private:
  std::deque<Draw> draws_;
};

// Any number of draws of one value.
class ConstantDice final : public RandomSource {
 public:
  explicit ConstantDice(int value) : value_(value) {}
  void reseed(std::uint32_t) override {}
  int below(int n) override { return value_ < n ? value_ : n - 1; }

 private:
  int value_;
};

}  // namespace kex::testing
