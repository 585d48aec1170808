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

// PCG32 (XSH RR on a 64-bit state). The draw below n is integer arithmetic alone, without
// modulo bias, so that a seed gives the same draws whatever the compiler and its library.
class Pcg32 {
 public:
  // Any odd increment names one of the generator's streams.
  explicit constexpr Pcg32(std::uint64_t increment) : increment_(increment) {}

  // Starts the stream anew from the seed.
  void restart(std::uint64_t seed) {
    state_ = 0;
    next();
    stir(seed);
  }

  // Stirs a value into the stream, which goes on from where it was.
  void stir(std::uint64_t value) {
    state_ += value;
    next();
  }

  // n > 0.
  int below(int n) {
    const auto range = static_cast<std::uint32_t>(n);
    // Draws below this threshold would make the low values more likely: draw again.
    const std::uint32_t threshold = (0U - range) % range;
    for (;;) {
      const std::uint32_t r = next();
      if (r >= threshold) return static_cast<int>(r % range);
    }
  }

 private:
  std::uint32_t next() {
    constexpr std::uint64_t Multiplier = 6364136223846793005ULL;
    const std::uint64_t old = state_;
    state_ = old * Multiplier + increment_;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rot = static_cast<std::uint32_t>(old >> 59U);
    return (xorshifted >> rot) | (xorshifted << ((32U - rot) & 31U));
  }

  std::uint64_t state_ = 0;
  std::uint64_t increment_;
};

// The program's generator: cheap to re-seed, every re-seed starts the stream anew.
class SystemRandom final : public RandomSource {
 public:
  SystemRandom() { reseed(0); }
  void reseed(std::uint32_t seed) override { generator_.restart(seed); }
  int below(int n) override { return generator_.below(n); }

 private:
  Pcg32 generator_{1442695040888963407ULL};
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
