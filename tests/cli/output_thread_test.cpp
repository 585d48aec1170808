#include "cli/output_thread.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "tests/support/unprivileged.h"

namespace kex::cli {
namespace {

// What a sink received, and the piece at which it fails (none when negative).
struct Received {
  std::vector<std::string> pieces;
  int failAt = -1;
  std::thread::id lastThread;

  OutputThread::Sink sink() {
    return [this](std::string_view piece) {
      // A slow system: the caller fills the next piece meanwhile, and must wait for this one.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      lastThread = std::this_thread::get_id();
      if (static_cast<int>(pieces.size()) == failAt) return ioDiskFull;
      pieces.emplace_back(piece);
      return ioOk;
    };
  }
};

std::vector<std::string> pieces(int n) {
  std::vector<std::string> v;
  v.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) v.emplace_back(1000 + i, static_cast<char>('a' + i));
  return v;
}

TEST(OutputThread, WritesEveryPieceWholeAndInOrder) {
  Received r;
  OutputThread output(r.sink());
  const auto all = pieces(6);
  for (std::size_t i = 0; i + 1 < all.size(); ++i) {
    std::string piece = all[i];
    ASSERT_EQ(output.write(piece), ioOk);
    EXPECT_TRUE(piece.empty());  // handed back to be filled again
  }
  ASSERT_EQ(output.finish(all.back()), ioOk);
  EXPECT_EQ(r.pieces, all);
}

TEST(OutputThread, TheFirstErrorEndsTheBatch) {
  // Failing at the first, a middle and the last piece (which the caller writes on its own).
  for (const int failAt : {0, 2, 4}) {
    Received r;
    r.failAt = failAt;
    IoKod code = ioOk;
    {
      OutputThread output(r.sink());
      const auto all = pieces(5);
      for (std::size_t i = 0; i + 1 < all.size() && !code; ++i) {
        std::string piece = all[i];
        code = output.write(piece);
      }
      if (!code) code = output.finish(all.back());
    }
    EXPECT_EQ(code, ioDiskFull) << failAt;
    EXPECT_EQ(r.pieces.size(), static_cast<std::size_t>(failAt)) << "nothing is written after the error";
  }
}

TEST(OutputThread, ABatchOfOnePieceIsWrittenByTheCaller) {
  Received r;
  OutputThread output(r.sink());
  ASSERT_EQ(output.finish("all of it"), ioOk);
  EXPECT_EQ(r.pieces, std::vector<std::string>{"all of it"});
  EXPECT_EQ(r.lastThread, std::this_thread::get_id());
}

// A user at the limit of their processes can start no thread: the caller then writes every piece
// itself, and the batch is still whole.
TEST(OutputThread, WithoutAThreadTheCallerWritesEveryPiece) {
  constexpr IoKod NoLimit = 1, NotWhole = 2;
  const auto code = testing::runAsNobody([] {
    const rlimit one{1, 1};
    if (::setrlimit(RLIMIT_NPROC, &one) != 0) return NoLimit;
    Received r;
    try {
      OutputThread output(r.sink());
      const auto all = pieces(3);
      for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        std::string piece = all[i];
        if (output.write(piece)) return NotWhole;
      }
      if (output.finish(all.back()) || r.pieces != all) return NotWhole;
    } catch (const std::system_error&) {
      return NotWhole;
    }
    return r.lastThread == std::this_thread::get_id() ? ioOk : NoLimit;
  });
  if (!code || *code == NoLimit) GTEST_SKIP() << "no user whose process limit binds";
  EXPECT_EQ(*code, ioOk);
}

}  // namespace
}  // namespace kex::cli
