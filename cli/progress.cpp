#include "cli/progress.h"

#include <unistd.h>

#include <cstdio>

namespace kex::cli {

namespace {
constexpr auto Delay = std::chrono::seconds(1);
constexpr auto Interval = std::chrono::milliseconds(250);
}  // namespace

Progress::Progress(std::uint64_t celkem, bool quiet)
    : celkem_(celkem), enabled_(!quiet && ::isatty(STDERR_FILENO) == 1), start_(Clock::now()), last_(start_) {}

void Progress::update(std::uint64_t hotovo) {
  const auto now = Clock::now();
  if (now - start_ < Delay || now - last_ < Interval) return;
  last_ = now;
  const double sekundy = std::chrono::duration<double>(now - start_).count();
  const double rychlost = static_cast<double>(hotovo) / sekundy;
  const double zbyva = rychlost > 0 ? static_cast<double>(celkem_ - hotovo) / rychlost : 0;
  std::fprintf(stderr, "\rkexgen: %llu of %llu characters, %.0f/s, %.0f s left ",
               static_cast<unsigned long long>(hotovo), static_cast<unsigned long long>(celkem_), rychlost, zbyva);
  std::fflush(stderr);
  shown_ = true;
}

void Progress::finish() {
  if (!shown_) return;
  std::fputs("\n", stderr);
  shown_ = false;
}

}  // namespace kex::cli
