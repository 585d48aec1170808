// Progress of a long batch on a terminal: count, rate and time left, on one line of stderr.
#pragma once

#include <chrono>
#include <cstdint>

namespace kex::cli {

class Progress {
 public:
  // Shown only when stderr is a terminal and not `quiet`, once the run has taken a second.
  Progress(std::uint64_t celkem, bool quiet);
  // `hotovo` characters are out.
  void tick(std::uint64_t hotovo) {
    if (enabled_ && (hotovo & (CheckEvery - 1)) == 0) update(hotovo);
  }
  // Ends the line, if one was shown.
  void finish();

 private:
  static constexpr std::uint64_t CheckEvery = 4096;  // characters between looks at the clock
  using Clock = std::chrono::steady_clock;
  void update(std::uint64_t hotovo);

  std::uint64_t celkem_;
  bool enabled_;
  bool shown_ = false;
  Clock::time_point start_;
  Clock::time_point last_;
};

}  // namespace kex::cli
