#include "cli/batch_random.h"

#include <random>

namespace kex::cli {

namespace {
constexpr std::uint64_t Multiplier = 6364136223846793005ULL;
constexpr std::uint64_t Stream = 0x4b6578UL;  // any odd increment names one of PCG's streams
}  // namespace

BatchRandom::BatchRandom(std::uint64_t seed) : increment_((Stream << 1U) | 1U) {
  next();
  state_ += seed;
  next();
}

void BatchRandom::reseed(std::uint32_t seed) {
  state_ += seed;
  next();
}

std::uint32_t BatchRandom::next() {
  const std::uint64_t old = state_;
  state_ = old * Multiplier + increment_;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
  const auto rot = static_cast<std::uint32_t>(old >> 59U);
  return (xorshifted >> rot) | (xorshifted << ((32U - rot) & 31U));
}

int BatchRandom::below(int n) {
  const auto range = static_cast<std::uint32_t>(n);
  // Draws below this threshold would make the low values more likely: draw again.
  const std::uint32_t threshold = (0U - range) % range;
  for (;;) {
    const std::uint32_t r = next();
    if (r >= threshold) return static_cast<int>(r % range);
  }
}

std::uint64_t freshSeed() {
  std::random_device system;
  return (std::uint64_t{system()} << 32U) | system();
}

}  // namespace kex::cli
