// kexgen where the system has POSIX's files (pipes, sockets, permissions), and what only the
// built program shows: whether its standard streams are terminals, a closed standard output,
// standard input read from its descriptor.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "model/cp1250.h"
#include "run_kexgen.h"
#include "tests/support/folder_test.h"
#include "tests/support/local_socket.h"
#include "tests/support/unprivileged.h"

namespace kex {
namespace {

namespace fs = std::filesystem;
using testing::listFolder;
using testing::readBytes;
using testing::with;
using testing::writeBytes;
using Args = std::vector<std::string>;

const Args Batch = {"new",     "--race", "Kudůk",  "--class", "kouzelnik", "--count",    "3",
                    "--level", "8",      "--seed", "42",      "--name",    "Strážný {n}"};

std::string withoutCr(std::string s) {
  std::erase(s, '\r');
  return s;
}

class KexgenPosix : public testing::FolderTest {
 protected:
  static testing::Run run(const Args& args) { return testing::runInProcess(args); }
};

// The program finds out itself that its output is a terminal: only there the sheet is UTF-8,
// and no binary record is shown.
TEST_F(KexgenPosix, TheProgramSeesATerminal) {
  const std::string export_ = run(with(Batch, {"--format", "txt"})).out;
  const auto r = testing::runKexgenOnTerminal(Batch, slozka);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, withoutCr(cp1250::decode(export_)));
  const auto kex = testing::runKexgenOnTerminal({"new", "-r", "0", "-c", "0", "-f", "kex"}, slozka);
  EXPECT_EQ(kex.status, 2);
  EXPECT_EQ(kex.out, "");
  EXPECT_NE(kex.err.find("terminal"), std::string::npos) << kex.err;
  // A file name from a folder's listing, named in a message on a terminal.
  const auto missing = testing::runKexgenOnTerminal({"show", (slozka / "\x1b[2J\xC2\x9B.kex").string()}, slozka, true);
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.out.find("/\\033[2J\\302\\233.kex: File not found."), std::string::npos) << missing.out;
}

TEST_F(KexgenPosix, TheProgramReadsStandardInputAndSaysWhenItsOutputIsClosed) {
  const Args one = {"new", "-r", "2", "-c", "3", "--seed", "8", "-f", "csv"};
  ASSERT_EQ(run({"new", "-r", "2", "-c", "3", "--seed", "8", "-f", "kex", "-o", (slozka / "a.kex").string()}).status,
            0);
  const auto input = testing::runKexgenWithInput({"show", "-f", "csv", "-"}, slozka, slozka / "a.kex");
  EXPECT_EQ(input.status, 0) << input.err;
  EXPECT_EQ(input.out, run(one).out);
  writeBytes(slozka / "short", "xyz");
  const auto shortInput = testing::runKexgenWithInput({"show", "-"}, slozka, slozka / "short");
  EXPECT_EQ(shortInput.status, 1);
  EXPECT_EQ(shortInput.err, "kexgen: standard input: Read beyond end of file.\n");

  const auto closed = testing::runKexgenWithoutStandardOutput(one, slozka);
  EXPECT_EQ(closed.status, 1);
  EXPECT_EQ(closed.err, "kexgen: standard output is closed.\n");
}

// What kexgen can see at the path names the cause, where the window's message for the code would not.
TEST_F(KexgenPosix, IoErrorsNameTheirCause) {
  ASSERT_EQ(::mkfifo((slozka / "fifo").c_str(), 0600), 0);
  const testing::LocalSocket socket(slozka / "sock");
  ASSERT_TRUE(socket.bound());
  writeBytes(slozka / "afile", "x");
  fs::create_directory(slozka / "dir");
  const std::string s = slozka.string() + "/";
  const Args one = {"new", "-r", "0", "-c", "0", "-f", "csv"};
  const struct {
    Args args;
    std::string message;
  } cases[] = {
      {with(one, {"-o", s + "fifo", "--force"}), s + "fifo: no reader on the pipe."},
      {with(one, {"-o", s + "sock", "--force"}), s + "sock: is a socket, which takes no file."},
      {with(one, {"-o", s + "afile/"}), s + "afile/: is not a folder."},
      {with(one, {"-o", s + "afile/x.csv"}), s + "afile/x.csv: " + s + "afile is not a folder."},
      {with(one, {"-o", s + "afile/sub/x.csv"}), s + "afile/sub/x.csv: " + s + "afile is not a folder."},
      {{"show", s + "dir"}, s + "dir: is a folder."},
      {{"probe", "--all", "-o", s + "dir"}, s + "dir: is a folder\n"},
      {{"probe", "--all", "-o", s + "dir", "--force"}, s + "dir: is a folder."},
      {{"probe", "--all", "-o", s + "afile/x.csv"}, s + "afile/x.csv: " + s + "afile is not a folder."},
  };
  for (const auto& p : cases) {
    const auto r = run(p.args);
    EXPECT_EQ(r.status, 1) << p.message;
    EXPECT_EQ(r.err.rfind("kexgen: " + p.message, 0), 0U) << r.err;
  }
}

// A folder that cannot be written: no file at all, and no stray temporary file.
TEST_F(KexgenPosix, AClosedFolderGetsNoFile) {
  fs::create_directory(slozka / "zavrena");
  const auto code = testing::runUnprivileged(slozka, [&] {
    fs::permissions(slozka / "zavrena", fs::perms::owner_read | fs::perms::owner_exec);
    return run(with(Batch, {"-f", "kex", "-o", (slozka / "zavrena/").string()})).status;
  });
  if (!code) GTEST_SKIP() << "no unprivileged user to run as";
  EXPECT_EQ(*code, 1);
  EXPECT_EQ(listFolder(slozka / "zavrena"), "");
}

// A long batch is spooled before it replaces its file; where the folder takes no new file, the
// spool goes elsewhere and the writable file is rewritten in place, as the window's save does.
TEST_F(KexgenPosix, AFileInAReadOnlyFolderIsReplacedInPlace) {
  fs::create_directory(slozka / "zavrena");
  writeBytes(slozka / "zavrena/batch.csv", "old");
  const Args args = {"new", "-r", "0", "-c", "0", "-n", "2000", "-f", "csv", "--seed", "9"};
  const auto code = testing::runUnprivileged(slozka, [&] {
    fs::permissions(slozka / "zavrena", fs::perms::owner_read | fs::perms::owner_exec);
    return run(with(args, {"-o", (slozka / "zavrena/batch.csv").string(), "--force"})).status;
  });
  if (!code) GTEST_SKIP() << "no unprivileged user to run as";
  EXPECT_EQ(*code, 0);
  EXPECT_EQ(readBytes(slozka / "zavrena/batch.csv"), run(args).out);
  EXPECT_EQ(listFolder(slozka / "zavrena"), "batch.csv");
}

}  // namespace
}  // namespace kex
