// Progress of a long batch on a terminal: count, rate and time left, on one line of stderr.
#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>

namespace kex::cli {

class Progress {
 public:
  using Clock = std::chrono::steady_clock;
  using Now = Clock::time_point (*)();

  // Shown on `out` when `shown` (a terminal, and not --quiet), with the time from `now`, once
  // the run has taken a second.
  Progress(std::uint64_t total, std::ostream& out, bool shown, Now now = &Clock::now);
  // `done` characters are out.
  void tick(std::uint64_t done) {
    done_ = done;
    if (enabled_ && (done & (CheckEvery - 1)) == 0) update(false);
  }
  // Ends the line, if one was shown, with the last count.
  void finish();

 private:
  static constexpr std::uint64_t CheckEvery = 4096;  // characters between looks at the clock
  void update(bool last);

  std::uint64_t total_;
  std::uint64_t done_ = 0;
  std::ostream& out_;
  Now now_;
  bool enabled_;
  bool shown_ = false;
  int width_ = 0;  // of the line last shown, so that a shorter one covers it
  Clock::time_point start_;
  Clock::time_point last_;
};

}  // namespace kex::cli
