/*
 * Reads the system clock and keeps only the milliseconds elapsed since midnight UTC.
 */
#include "engine/random.h"

#include <chrono>

namespace kex {

std::uint32_t SystemDayClock::msSinceMidnightUtc() const {
  using namespace std::chrono;
  const auto now = system_clock::now();
  return static_cast<std::uint32_t>(duration_cast<milliseconds>(now - floor<days>(now)).count());
}

}  // namespace kex
