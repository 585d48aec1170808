#include "engine/random.h"

#include <chrono>

namespace kex {

namespace {
constexpr std::uint64_t Multiplier = 6364136223846793005ULL;
constexpr std::uint64_t Increment = 1442695040888963407ULL;
}  // namespace

void SystemRandom::reseed(std::uint32_t seed) {
  state_ = 0;
  next();
  state_ += seed;
  next();
}

std::uint32_t SystemRandom::next() {
  const std::uint64_t old = state_;
  state_ = old * Multiplier + Increment;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
  const auto rot = static_cast<std::uint32_t>(old >> 59U);
  return (xorshifted >> rot) | (xorshifted << ((32U - rot) & 31U));
}

int SystemRandom::below(int n) {
  const auto range = static_cast<std::uint32_t>(n);
  // Draws below this threshold would make the low values more likely: draw again.
  const std::uint32_t threshold = (0U - range) % range;
  for (;;) {
    const std::uint32_t r = next();
    if (r >= threshold) return static_cast<int>(r % range);
  }
}

std::uint32_t SystemDayClock::msSinceMidnightUtc() const {
  using namespace std::chrono;
  const auto now = system_clock::now();
  return static_cast<std::uint32_t>(duration_cast<milliseconds>(now - floor<days>(now)).count());
}

}  // namespace kex
