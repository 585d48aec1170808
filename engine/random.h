// Where generation and level advancement get their randomness and the time of day.
#pragma once

#include <cstdint>

namespace kex {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void reseed(std::uint32_t seed) = 0;
  // A uniformly distributed integer from 0 to n − 1; n > 0.
  virtual int below(int n) = 0;
};

class DayClock {
 public:
  virtual ~DayClock() = default;
  // ((hour × 60 + minute) × 60 + second) × 1000 + millisecond of the system clock in UTC.
  virtual std::uint32_t msSinceMidnightUtc() const = 0;
};

// The program's generator (PCG32): cheap to re-seed, uniform draws without modulo bias.
class SystemRandom final : public RandomSource {
 public:
  SystemRandom() { reseed(0); }
  void reseed(std::uint32_t seed) override;
  int below(int n) override;

 private:
  std::uint32_t next();
  std::uint64_t state_ = 0;
};

class SystemDayClock final : public DayClock {
 public:
  std::uint32_t msSinceMidnightUtc() const override;
};

// A time of day that stands still, so that generation repeats itself exactly.
class FixedDayClock final : public DayClock {
 public:
  explicit FixedDayClock(std::uint32_t ms = 0) : ms_(ms) {}
  std::uint32_t msSinceMidnightUtc() const override { return ms_; }

 private:
  std::uint32_t ms_;
};

}  // namespace kex
