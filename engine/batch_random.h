// The randomness of a batch: one stream of draws, seeded once, the same on every machine.
#pragma once

#include <cstdint>

#include "engine/random.h"

namespace kex {

// The program's generator on a stream of its own, so that a seed gives the same characters
// whatever the compiler and its standard library.
class BatchRandom final : public RandomSource {
 public:
  explicit BatchRandom(std::uint64_t seed);

  // The engine asks for a re-seed from the time of day at the start of every generation. A batch
  // makes thousands of characters within one millisecond, so the request only stirs the value
  // into the stream, which goes on: no two characters of a batch share their draws.
  void reseed(std::uint32_t seed) override { generator_.stir(seed); }
  int below(int n) override { return generator_.below(n); }

 private:
  Pcg32 generator_;
};

// A seed from the system, for a batch given none.
std::uint64_t freshSeed();

}  // namespace kex
