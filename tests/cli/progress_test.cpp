#include "cli/progress.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace kex::cli {
namespace {

using namespace std::chrono_literals;

Progress::Clock::time_point now;
Progress::Clock::time_point clock() { return now; }

// What a batch of `total` shows on a terminal when the clock stands at `when(i)` at tick i.
template <typename When>
std::string shown(std::uint64_t total, When when) {
  std::ostringstream out;
  now = {};
  Progress progress(total, out, true, &clock);
  for (std::uint64_t i = 1; i <= total; ++i) {
    now = Progress::Clock::time_point{} + when(i);
    progress.tick(i);
  }
  progress.finish();
  return out.str();
}

TEST(Progress, EndsTheLineWithTheFinalCount) {
  // Two seconds in at the first look, then the rest within a tenth of a second: the clock lets
  // no further line through, yet the last one shows the whole batch.
  const std::string text = shown(10000, [](std::uint64_t i) { return i < 4096 ? 0ms : 2000ms + i * 10us; });
  ASSERT_TRUE(text.starts_with("\rkexgen: 4096 of 10000 characters")) << text;
  ASSERT_EQ(text.back(), '\n');
  const std::string last = text.substr(text.rfind('\r'));
  EXPECT_TRUE(last.starts_with("\rkexgen: 10000 of 10000 characters, ")) << text;
  EXPECT_NE(last.find(", 0 s left"), std::string::npos) << text;
  // The final line covers all of the longer ones before it.
  const std::string first = text.substr(0, text.find('\r', 1));
  EXPECT_GE(last.size() - 1, first.size()) << text;
}

TEST(Progress, AShortBatchShowsNothing) {
  EXPECT_EQ(shown(10000, [](std::uint64_t i) { return i * 90us; }), "");
}

}  // namespace
}  // namespace kex::cli
