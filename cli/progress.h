// Progress of a long batch on a terminal: count, rate and time left, on one line of stderr.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>

namespace kex::cli {

class Progress {
 public:
  using Clock = std::chrono::steady_clock;
  using Now = Clock::time_point (*)();

  // Shown only when stderr is a terminal and not `quiet`, once the run has taken a second.
  Progress(std::uint64_t celkem, bool quiet);
  // Shown on `out` with the time from `now`, once the run has taken a second.
  Progress(std::uint64_t celkem, std::FILE* out, Now now);
  // `hotovo` characters are out.
  void tick(std::uint64_t hotovo) {
    hotovo_ = hotovo;
    if (enabled_ && (hotovo & (CheckEvery - 1)) == 0) update(false);
  }
  // Ends the line, if one was shown, with the last count.
  void finish();

 private:
  static constexpr std::uint64_t CheckEvery = 4096;  // characters between looks at the clock
  void update(bool posledni);

  std::uint64_t celkem_;
  std::uint64_t hotovo_ = 0;
  std::FILE* out_;
  Now now_;
  bool enabled_;
  bool shown_ = false;
  int width_ = 0;  // of the line last shown, so that a shorter one covers it
  Clock::time_point start_;
  Clock::time_point last_;
};

}  // namespace kex::cli
