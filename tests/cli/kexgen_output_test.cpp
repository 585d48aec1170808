// Where kexgen's output goes when the way is hard: the file-size limit, a reader that goes
// away, a pipe that takes part of the batch, links at the names of a folder's files, and the
// old content an interrupted save left aside.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <thread>

#include "files/system_file.h"
#include "run_kexgen.h"
#include "tests/support/folder_test.h"
#include "tests/support/unprivileged.h"

namespace kex {
namespace {

namespace fs = std::filesystem;
using testing::listFolder;
using testing::readBytes;
using testing::with;
using testing::writeBytes;
using Args = std::vector<std::string>;

// Each row carries its 508-byte record in base64, which is 680 characters, so 20000 rows come to
// more than 13 MB. That is far more than the 65536-byte limit set below or what a pipe buffers, so
// a run cannot finish before it meets the obstacle. The fixed seed makes the batch the same in
// each run.
const Args Batch = {"new", "-r", "0", "-c", "0", "-n", "20000", "-f", "jsonl", "--seed", "5"};

class KexgenOutput : public testing::FolderTest {
 protected:
  // The base class goes first, as slozka is used right after it. Processes started later inherit
  // the variable, so the cache folder it names lies inside the test's own folder.
  void SetUp() override {
    FolderTest::SetUp();
    fs::create_directory(slozka / "cache");
    ::setenv("XDG_CACHE_HOME", (slozka / "cache").c_str(), 1);
  }
  testing::Run run(const Args& args) { return testing::runKexgen(args, slozka); }
};

TEST_F(KexgenOutput, TheFileSizeLimitIsADiskFullNotASignal) {
  // Done in a child, because a lowered hard limit cannot be raised again without privilege and
  // would hold for the tests that follow.
  const auto code = testing::runInChild([&] {
    // The default action of SIGXFSZ ends the process, and exec keeps that action. A kexgen that
    // left the signal alone would die of it and never reach exit status 1.
    std::signal(SIGXFSZ, SIG_DFL);  // as a shell starts it
    rlimit small{65536, 65536};
    if (::setrlimit(RLIMIT_FSIZE, &small) != 0) return -1;
    const auto toStandardOutput = run(Batch);
    const auto toFile = run(with(Batch, {"-o", (slozka / "davka.jsonl").string()}));
    // Standard output may already have taken part of the batch, so its message makes no promise.
    // The file's message says that nothing was written, and the check after the child confirms it.
    const bool good =
        toStandardOutput.status == 1 && toStandardOutput.err == "kexgen: standard output: Disk full.\n" &&
        toFile.status == 1 &&
        toFile.err == "kexgen: " + (slozka / "davka.jsonl").string() + ": Disk full. Nothing was written.\n";
    return good ? 0 : 1;
  });
  ASSERT_TRUE(code);
  EXPECT_EQ(*code, 0);
  EXPECT_FALSE(fs::exists(slozka / "davka.jsonl"));
}

// kexgen with standard output into a pipe of which the test reads `kolik` bytes and then
// closes it; its wait status and what it wrote to standard error.
std::pair<int, std::string> readAndGoAway(const Args& args, const fs::path& slozka, std::size_t howMany) {
  int ends[2];
  if (::pipe(ends) != 0) return {-1, ""};
  const fs::path err = slozka / ".kexgen-stderr";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child must not hold the reading end. It would count as a reader itself, and its write
  // would block instead of raising SIGPIPE once the test closes its own end.
  posix_spawn_file_actions_addclose(&actions, ends[0]);
  posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const pid_t pid = testing::spawnWith(KEXGEN_PATH, args, actions);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[1]);
  std::string piece(howMany, '\0');
  for (std::size_t taken = 0; pid > 0 && taken < howMany;) {
    const ssize_t n = ::read(ends[0], piece.data(), howMany - taken);
    if (n <= 0) break;
    taken += static_cast<std::size_t>(n);
  }
  ::close(ends[0]);
  int status = -1;
  // The wait comes after the reading end is closed; before that, kexgen would be stuck on a full
  // pipe and neither side would go on.
  if (pid > 0) ::waitpid(pid, &status, 0);
  return {status, readBytes(err)};
}

TEST_F(KexgenOutput, AReaderThatGoesAwayEndsItQuietlyAlsoWithTheSignalIgnored) {
  for (const bool ignored : {false, true}) {
    const auto code = testing::runInChild([&] {
      // An ignored signal stays ignored across exec, so in the second round kexgen can end by
      // SIGPIPE only if it restores the default action itself.
      std::signal(SIGPIPE, ignored ? SIG_IGN : SIG_DFL);  // what the caller hands on
      const auto [status, err] = readAndGoAway(Batch, slozka, 100);
      return WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE && err.empty() ? 0 : 1;
    });
    ASSERT_TRUE(code);
    EXPECT_EQ(*code, 0) << (ignored ? "SIGPIPE ignored" : "SIGPIPE as usual");
  }
}

TEST_F(KexgenOutput, APipeThatTookPartOfTheBatchIsNotToldNothingWasWritten) {
  const fs::path fifo = slozka / "roura";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // A thread is needed because opening a FIFO for reading blocks until a writer opens it, while
  // run() returns only when kexgen has ended.
  std::thread reader([&] {
    const int fd = ::open(fifo.c_str(), O_RDONLY);
    std::string piece(100000, '\0');
    for (std::size_t taken = 0; fd >= 0 && taken < piece.size();) {
      const ssize_t n = ::read(fd, piece.data(), piece.size() - taken);
      if (n <= 0) break;
      taken += static_cast<std::size_t>(n);
    }
    ::close(fd);
  });
  const auto r = run(with(Batch, {"-o", fifo.string(), "--force"}));
  reader.join();
  EXPECT_EQ(r.status, 1);
  // 32 is EPIPE on Linux. The reader has taken up to 100000 bytes by then, so the message must not
  // claim that nothing was written.
  EXPECT_EQ(r.err, "kexgen: " + fifo.string() + ": I/O error 32. The output is incomplete.\n");
}

TEST_F(KexgenOutput, ShowWaitsForAPipesWriterAsForStandardInput) {
  ASSERT_EQ(run({"new", "-r", "0", "-c", "0", "-f", "kex", "--seed", "3", "-o", (slozka / "a.kex").string()}).status,
            0);
  const std::string record = readBytes(slozka / "a.kex");
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const fs::path out = slozka / ".out";
  constexpr int Descriptor = 50;  // above any descriptor the test itself holds
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Without this the child would hold a writing end of its own, and the pipe would not come to its
  // end when the test closes the other.
  posix_spawn_file_actions_addclose(&actions, ends[1]);
  posix_spawn_file_actions_adddup2(&actions, ends[0], Descriptor);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const pid_t pid = testing::spawnWith(KEXGEN_PATH, {"show", "/dev/fd/" + std::to_string(Descriptor)}, actions);
  posix_spawn_file_actions_destroy(&actions);
  ASSERT_GT(pid, 0);
  ::close(ends[0]);
  // Silent for longer than the window would wait, as `<(sleep 3; cat a.kex)` is.
  std::this_thread::sleep_for(NonRegularFileWait + std::chrono::milliseconds(500));
  // Writing to a pipe without a reader would kill the test itself. With the signal ignored, the
  // write fails instead and the next line reports it.
  const auto before = std::signal(SIGPIPE, SIG_IGN);  // kexgen may have gone already
  EXPECT_EQ(::write(ends[1], record.data(), record.size()), static_cast<ssize_t>(record.size()));
  std::signal(SIGPIPE, before);
  ::close(ends[1]);
  int status = -1;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(readBytes(out), run({"show", (slozka / "a.kex").string()}).out);
}

TEST_F(KexgenOutput, APipeOrADeviceIsWrittenIntoWithoutForce) {
  const auto r = run({"new", "-r", "0", "-c", "0", "-o", "/dev/null"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  writeBytes(slozka / "soubor.txt", "old");
  EXPECT_EQ(run({"new", "-r", "0", "-c", "0", "-o", (slozka / "soubor.txt").string()}).status, 1);
  EXPECT_EQ(readBytes(slozka / "soubor.txt"), "old");
}

TEST_F(KexgenOutput, LinksAtTheFolderFilesNamesAreReplacedNeverFollowed) {
  fs::create_directories(slozka / "venku");
  fs::create_directories(slozka / "sl");
  writeBytes(slozka / "venku" / "cil.kex", "precious");
  // The first link leads to an existing file, the second to nothing. If they were followed, one
  // write would overwrite cil.kex and the other would create visici.kex in venku; the two checks
  // on venku at the end rule out both.
  fs::create_symlink("../venku/cil.kex", slozka / "sl" / "Bezejmenný 1.kex");
  fs::create_symlink("../venku/visici.kex", slozka / "sl" / "Bezejmenný 2.kex");
  const Args pair = {"new", "-r", "0", "-c", "0", "-n", "2", "-f", "kex", "-o", (slozka / "sl").string() + "/"};
  const auto refused = run(pair);
  EXPECT_EQ(refused.status, 1) << refused.err;
  EXPECT_NE(refused.err.find("--force replaces it"), std::string::npos) << refused.err;
  const auto s = run(with(pair, {"--force"}));
  ASSERT_EQ(s.status, 0) << s.err;
  for (const char* name : {"Bezejmenný 1.kex", "Bezejmenný 2.kex"}) {
    EXPECT_FALSE(fs::is_symlink(slozka / "sl" / name)) << name;
    EXPECT_EQ(readBytes(slozka / "sl" / name).size(), 508U) << name;
  }
  EXPECT_EQ(readBytes(slozka / "venku" / "cil.kex"), "precious");
  EXPECT_EQ(listFolder(slozka / "venku"), "cil.kex");
}

TEST_F(KexgenOutput, TheNextRunNamesTheOldContentAnInterruptedSaveLeft) {
  const fs::path path = slozka / "davka.jsonl";
  writeBytes(path, "the old batch");
  fs::create_hard_link(path, slozka / "druhe-jmeno.jsonl");  // rewritten in place
  const auto code = testing::runInChild([&] {
    setWriteStepHook([](WriteStep step) -> int {
      // SIGKILL cannot be caught, so the child has no chance to tidy up and the copy of the old
      // content stays behind.
      if (step == WriteStep::Rewrite) ::raise(SIGKILL);
      return 0;
    });
    return replaceFile(path, "the new batch");
  });
  ASSERT_FALSE(code);
  const auto copy = leftRecoveryCopies();
  ASSERT_EQ(copy.size(), 1U);
  // probe has nothing to do with the interrupted save, yet it reports it, on standard error and
  // without a change of its exit status.
  const auto r = run({"probe", "-r", "0", "-c", "0"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "kexgen: a save of " + path.string() + " was interrupted; its old content is in " +
                       copy[0].copy.string() + "\n");
  EXPECT_EQ(readBytes(copy[0].copy), "the old batch");
}

}  // namespace
}  // namespace kex
