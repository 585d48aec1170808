/*
 * Seeds a batch's generator with an odd stream constant, and joins two 32-bit system draws into a
 * fresh 64-bit seed.
 */
#include "engine/batch_random.h"

#include <random>

namespace kex {

namespace {
constexpr std::uint64_t Stream = 0x4b6578UL;
}  // namespace

BatchRandom::BatchRandom(std::uint64_t seed) : generator_((Stream << 1U) | 1U) { generator_.restart(seed); }

std::uint64_t freshSeed() {
  std::random_device system;
  return (std::uint64_t{system()} << 32U) | system();
}

}  // namespace kex
