/*
 * Redraws one status line in place while a batch runs. The caller reports counts through tick,
 * which now and then lets update look at the clock; finish draws the final count and ends the
 * line.
 */
#include "cli/progress.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace kex::cli {

namespace {
constexpr auto Delay = std::chrono::seconds(1);
constexpr auto Interval = std::chrono::milliseconds(250);
}  // namespace

Progress::Progress(std::uint64_t total, std::ostream& out, bool shown, Now now)
    : total_(total), out_(out), now_(now), enabled_(shown), start_(now()), last_(start_) {}

void Progress::update(bool last) {
  const auto now = now_();
  // Both limits must have passed, except for the closing line, which skips them.
  if (!last && (now - start_ < Delay || now - last_ < Interval)) return;
  last_ = now;
  const double seconds = std::chrono::duration<double>(now - start_).count();
  const double rate = seconds > 0 ? static_cast<double>(done_) / seconds : 0;
  // The rate is the average since the start: 8192 of 20480 after 2 s is 4096/s, so 3 s left.
  const double left = rate > 0 && total_ > done_ ? static_cast<double>(total_ - done_) / rate : 0;
  std::array<char, 128> line{};
  const int width =
      std::snprintf(line.data(), line.size(), "\rkexgen: %llu of %llu characters, %.0f/s, %.0f s left",
                    static_cast<unsigned long long>(done_), static_cast<unsigned long long>(total_), rate, left);
  out_ << line.data();
  if (width < width_) out_ << std::string(static_cast<std::size_t>(width_ - width), ' ');
  width_ = std::max(width_, width);
  out_.flush();
  shown_ = true;
}

void Progress::finish() {
  if (!shown_) return;
  update(true);  // the count the batch ended with, not the last one the clock let through
  out_ << "\n";
  out_.flush();
  shown_ = false;
}

}  // namespace kex::cli
