#include "cli/progress.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace kex::cli {
namespace {

using namespace std::chrono_literals;

Progress::Clock::time_point nyni;
Progress::Clock::time_point clock() { return nyni; }

// What a batch of `celkem` shows on a terminal when the clock stands at `kdy(i)` at tick i.
template <typename Kdy>
std::string shown(std::uint64_t celkem, Kdy kdy) {
  char* text = nullptr;
  std::size_t delka = 0;
  std::FILE* out = ::open_memstream(&text, &delka);
  nyni = {};
  {
    Progress progress(celkem, out, &clock);
    for (std::uint64_t i = 1; i <= celkem; ++i) {
      nyni = Progress::Clock::time_point{} + kdy(i);
      progress.tick(i);
    }
    progress.finish();
  }
  std::fclose(out);
  std::string vysledek(text, delka);
  std::free(text);
  return vysledek;
}

TEST(Progress, EndsTheLineWithTheFinalCount) {
  // Two seconds in at the first look, then the rest within a tenth of a second: the clock lets
  // no further line through, yet the last one shows the whole batch.
  const std::string text = shown(10000, [](std::uint64_t i) { return i < 4096 ? 0ms : 2000ms + i * 10us; });
  ASSERT_TRUE(text.starts_with("\rkexgen: 4096 of 10000 characters")) << text;
  ASSERT_EQ(text.back(), '\n');
  const std::string posledni = text.substr(text.rfind('\r'));
  EXPECT_TRUE(posledni.starts_with("\rkexgen: 10000 of 10000 characters, ")) << text;
  EXPECT_NE(posledni.find(", 0 s left"), std::string::npos) << text;
  // The final line covers all of the longer ones before it.
  const std::string prvni = text.substr(0, text.find('\r', 1));
  EXPECT_GE(posledni.size() - 1, prvni.size()) << text;
}

TEST(Progress, AShortBatchShowsNothing) {
  EXPECT_EQ(shown(10000, [](std::uint64_t i) { return i * 90us; }), "");
}

}  // namespace
}  // namespace kex::cli
