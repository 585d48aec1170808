#include "cli/progress.h"

#include <unistd.h>

#include <algorithm>

namespace kex::cli {

namespace {
constexpr auto Delay = std::chrono::seconds(1);
constexpr auto Interval = std::chrono::milliseconds(250);
}  // namespace

Progress::Progress(std::uint64_t celkem, bool quiet) : Progress(celkem, stderr, &Clock::now) {
  enabled_ = !quiet && ::isatty(STDERR_FILENO) == 1;
}

Progress::Progress(std::uint64_t celkem, std::FILE* out, Now now)
    : celkem_(celkem), out_(out), now_(now), enabled_(true), start_(now()), last_(start_) {}

void Progress::update(bool posledni) {
  const auto now = now_();
  if (!posledni && (now - start_ < Delay || now - last_ < Interval)) return;
  last_ = now;
  const double sekundy = std::chrono::duration<double>(now - start_).count();
  const double rychlost = sekundy > 0 ? static_cast<double>(hotovo_) / sekundy : 0;
  const double zbyva = rychlost > 0 && celkem_ > hotovo_ ? static_cast<double>(celkem_ - hotovo_) / rychlost : 0;
  const int sirka =
      std::fprintf(out_, "\rkexgen: %llu of %llu characters, %.0f/s, %.0f s left",
                   static_cast<unsigned long long>(hotovo_), static_cast<unsigned long long>(celkem_), rychlost, zbyva);
  if (sirka < width_) std::fprintf(out_, "%*s", width_ - sirka, "");
  width_ = std::max(width_, sirka);
  std::fflush(out_);
  shown_ = true;
}

void Progress::finish() {
  if (!shown_) return;
  update(true);  // the count the batch ended with, not the last one the clock let through
  std::fputs("\n", out_);
  std::fflush(out_);
  shown_ = false;
}

}  // namespace kex::cli
