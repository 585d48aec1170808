// A save under fault and attack on POSIX systems: kills, full disks, concurrent saves, a target
// that moves, links planted at the program's own names, the kernel's protections of sticky
// folders, and pipes that are slow or opened without blocking.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <iostream>
#include <thread>

#include "files/system_file.h"
#include "tests/files/save_test.h"
#include "tests/support/local_socket.h"
#include "tests/support/unprivileged.h"

namespace kex {
namespace {

using testing::listFolder;
using testing::NewContent;
using testing::NobodyId;
using testing::OldContent;
using testing::readBytes;
using testing::writeBytes;
namespace fs = std::filesystem;

// Tests that act in the middle of a save choose hookTarget, hookStep and hookAction before they
// install hook with setWriteStepHook. Those variables outlive a test, so each test that installs
// hook sets all three; the hook itself is taken out again by SaveTest's TearDown.
class SaveUnderFault : public testing::SaveTest {
 protected:
  // A file rewritten in place: it has a second name in a folder of its own.
  fs::path linkedFile(const std::string& name, const std::string& content = OldContent) {
    fs::path path = file(name, content);
    fs::create_directories(slozka / "jinde");
    // The second name is why such a file is rewritten in place: a rename over the path would leave
    // this name on the old content and split one file into two.
    fs::create_hard_link(path, slozka / "jinde" / name);
    return path;
  }
};

// What the step hook does: the step it acts at and the file it moves away there, or changes.
WriteStep hookStep = WriteStep::Flush;
// The hook is a plain function without captures, so what it needs lies in these namespace
// variables. A forked child gets its own copy of their values.
fs::path hookTarget;
enum class Action { Move, Chmod, Create, Signal } hookAction = Action::Move;

// Returns 0 whatever it did, so the save carries on past the step and has to notice the change by
// itself.
int hook(WriteStep step) {
  if (step != hookStep) return 0;
  switch (hookAction) {
    // A rename leaves the file itself and its bytes as they were, so the test can look for the old
    // content under the new name and for nothing under the old one.
    case Action::Move: fs::rename(hookTarget, hookTarget.parent_path() / "zaloha.kex"); break;
    case Action::Chmod: ::chmod(hookTarget.c_str(), 0600); break;
    case Action::Create: writeBytes(hookTarget, "another save's"); break;
    case Action::Signal:
      ::kill(::getpid(), SIGTERM);  // to the process, which any of its threads may take
      break;
  }
  return 0;
}

// The first round saves an ordinary file, moved away at Flush; the second saves a file with two
// names, moved away at Write. Either way the save must report the move, leave the moved file its
// old content and not create the vacated name anew.
TEST_F(SaveUnderFault, ATargetMovedAwayDuringTheSaveGetsNothing) {
  // By a rename over it, and in place.
  for (const bool linked : {false, true}) {
    hookTarget = linked ? linkedFile("postava.kex") : file("postava.kex");
    hookStep = linked ? WriteStep::Write : WriteStep::Flush;
    hookAction = Action::Move;
    setWriteStepHook(&hook);
    EXPECT_EQ(ZpravaChyby(replaceFile(hookTarget, NewContent)), "File was moved or replaced while it was being saved")
        << linked;
    setWriteStepHook(nullptr);
    EXPECT_EQ(readBytes(slozka / "zaloha.kex"), OldContent) << linked;
    EXPECT_FALSE(fs::exists(hookTarget)) << linked;
    EXPECT_TRUE(leftRecoveryCopies().empty());
    // With the test's own files gone, whatever the folder still lists was left by the save, such
    // as a temporary file. In the first round there is no "jinde", and remove_all accepts that.
    fs::remove_all(slozka / "jinde");
    fs::remove(slozka / "zaloha.kex");
    EXPECT_EQ(listFolder(slozka), "") << linked;
  }
}

// The file starts at 0644 and the hook makes it 0600 while the save is under way. The saved file
// must show 0600 together with the new content, so permissions read once at the start are not
// enough.
TEST_F(SaveUnderFault, APermissionChangedDuringTheSaveStays) {
  hookTarget = file("postava.kex");
  ASSERT_EQ(::chmod(hookTarget.c_str(), 0644), 0);
  hookStep = WriteStep::Flush;  // after the new file has been given the old one's permissions
  hookAction = Action::Chmod;
  setWriteStepHook(&hook);
  ASSERT_EQ(replaceFile(hookTarget, NewContent), ioOk);
  struct stat st {};
  ASSERT_EQ(::stat(hookTarget.c_str(), &st), 0);
  // The mask drops the file type from st_mode and keeps the permission bits with setuid, setgid
  // and sticky.
  EXPECT_EQ(st.st_mode & 07777, 0600U);
  EXPECT_EQ(readBytes(hookTarget), NewContent);
}

// The target does not exist when the save starts; the hook creates it just at the Rename step. The
// later save wins without an error, and the listing shows that no temporary file stays beside it.
TEST_F(SaveUnderFault, ANewFileThatAnotherSaveMadeMeanwhileIsReplaced) {
  hookTarget = slozka / "nova.kex";
  hookStep = WriteStep::Rename;
  hookAction = Action::Create;
  setWriteStepHook(&hook);
  EXPECT_EQ(replaceFile(hookTarget, NewContent), ioOk);
  EXPECT_EQ(readBytes(hookTarget), NewContent);
  EXPECT_EQ(listFolder(slozka), "nova.kex");
}

// The signal is sent at the Rewrite step of a save in place, and its default action ends the
// process. The child must still finish the new content first and only then die, so runInChild
// yields no code. A code here would mean that the signal was lost.
TEST_F(SaveUnderFault, SignalsWaitForTheRewriteWhicheverThreadTheyReach) {
  hookTarget = linkedFile("postava.kex");
  const auto code = testing::runInChild([&] {
    // A second thread, which the signal may reach instead of the saving one.
    std::thread([] { ::pause(); }).detach();
    // The other thread is started before the save, so a signal mask that the save set for its own
    // thread alone would not cover it, and the signal could end the process halfway through the
    // rewrite.
    hookStep = WriteStep::Rewrite;
    hookAction = Action::Signal;
    setWriteStepHook(&hook);
    return replaceFile(hookTarget, NewContent);
  });
  EXPECT_FALSE(code) << "the signal was to end the child once the file was saved";
  EXPECT_EQ(readBytes(hookTarget), NewContent);
  EXPECT_TRUE(leftRecoveryCopies().empty());
}

// Two children rewrite the same 4 MiB file six times each, one with 'A' and one with 'B', while
// the parent reads it twenty times. Every reading must consist of a single letter, 'o' included
// for the content before the first save. All contents have the same length, so a file caught while
// cut short fails readExactly.
TEST_F(SaveUnderFault, ConcurrentSavesInPlaceNeverMix) {
  constexpr std::size_t Length = std::size_t{4} << 20;
  const fs::path path = linkedFile("davka.jsonl", std::string(Length, 'o'));
  std::vector<pid_t> children;
  for (const char c : {'A', 'B'}) {
    const pid_t child = ::fork();
    if (child == 0) {
      const std::string content(Length, c);
      for (int i = 0; i < 6; ++i) {
        // The child leaves by _exit, so it does not run the rest of the test or flush output
        // buffered by the parent a second time.
        if (replaceFile(path, content) != ioOk) ::_exit(1);
      }
      ::_exit(0);
    }
    children.push_back(child);
  }
  int mixed = 0;
  for (int reading = 0; reading < 20; ++reading) {
    InputFile f;
    std::string content(Length, '\0');
    ASSERT_EQ(f.open(path), ioOk);
    ASSERT_EQ(f.readExactly(content.data(), content.size()), ioOk);
    ASSERT_EQ(f.close(), ioOk);
    // Counts a reading in which some byte differs from the first: "AAAB" gives position 3, not
    // npos, and adds 1; "AAAA" gives npos and adds 0.
    mixed += content.find_first_not_of(content[0]) != std::string::npos;
  }
  for (const pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(mixed, 0);
  const std::string end = readBytes(path);
  // Both children have ended by now, so this checks what the last rewrite left, whichever child
  // made it.
  EXPECT_EQ(end.find_first_not_of(end[0]), std::string::npos);
}

// The link's destination does not exist yet. A child is killed at each of three steps, and each
// time the folder may list only the link: neither a partial "cil.kex" nor a temporary file.
// SIGKILL cannot be caught, so no cleanup in the dying process can help to pass.
TEST_F(SaveUnderFault, ADanglingLinksDestinationAppearsOnlyComplete) {
  fs::create_symlink("cil.kex", slozka / "odkaz.kex");
  for (const WriteStep step : {WriteStep::Write, WriteStep::Flush, WriteStep::Rename}) {
    hookStep = step;
    const auto code = testing::runInChild([&] {
      // Installed inside the child only, so the parent's own save after the loop runs without a
      // hook. The step to die at is set before the child starts, which lets it see the value.
      setWriteStepHook([](WriteStep k) -> int {
        if (k == hookStep) ::raise(SIGKILL);
        return 0;
      });
      return replaceFile(slozka / "odkaz.kex", NewContent);
    });
    EXPECT_FALSE(code);
    EXPECT_EQ(listFolder(slozka), "odkaz.kex") << static_cast<int>(step);
  }
  ASSERT_EQ(replaceFile(slozka / "odkaz.kex", NewContent), ioOk);
  EXPECT_EQ(readBytes(slozka / "cil.kex"), NewContent);
  EXPECT_TRUE(fs::is_symlink(slozka / "odkaz.kex"));
}

// With LastLink::Replace the link itself gives way to a regular file. One link leads to an
// existing file and the other to a missing one; the first must keep its content and the second
// must not come into being.
TEST_F(SaveUnderFault, ALinkAtAProgramsOwnNameIsReplacedNeverFollowed) {
  fs::create_directories(slozka / "venku");
  const fs::path outside = file("venku/cil.kex", "precious");
  fs::create_directories(slozka / "davka");
  // A relative link is resolved from the folder it lies in, so from "davka" this leads to
  // "venku/cil.kex" in the test's folder.
  fs::create_symlink("../venku/cil.kex", slozka / "davka" / "zaplneny.kex");
  fs::create_symlink("../venku/novy.kex", slozka / "davka" / "visici.kex");
  for (const char* name : {"zaplneny.kex", "visici.kex"}) {
    ASSERT_EQ(replaceFile(slozka / "davka" / name, NewContent, LastLink::Replace), ioOk) << name;
    EXPECT_FALSE(fs::is_symlink(slozka / "davka" / name)) << name;
    EXPECT_EQ(readBytes(slozka / "davka" / name), NewContent) << name;
  }
  EXPECT_EQ(readBytes(outside), "precious");
  EXPECT_EQ(listFolder(slozka / "venku"), "cil.kex");
}

// The value of one of the kernel's protections of sticky folders; 0 where it is off or unknown.
int protection(const char* name) {
  std::ifstream setting(std::string("/proc/sys/fs/") + name);
  int value = 0;
  setting >> value;  // stays 0 where it cannot be read
  return value;
}

TEST_F(SaveUnderFault, AnotherUsersFileOrPipeInAStickyFolderIsRefusedAsTheShellRefusesIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to plant another user's file";
  const bool files = protection("protected_regular") >= 1;
  const bool pipes = protection("protected_fifos") >= 1;
  if (!files && !pipes)
    GTEST_SKIP() << "fs.protected_regular and fs.protected_fifos are 0 on this machine, so the kernel allows it";
  // The kernel's protections apply to sticky folders that others can write to, hence 01777. The
  // file and the pipe are open to everybody with 0666, so ordinary permissions are not what
  // refuses the save.
  ASSERT_EQ(::chmod(slozka.c_str(), 01777), 0);
  const fs::path planted = file("zasazeny.kex");
  ASSERT_EQ(::chmod(planted.c_str(), 0666), 0);
  ASSERT_EQ(::chown(planted.c_str(), NobodyId, NobodyId), 0);
  ASSERT_EQ(::mkfifo((slozka / "roura").c_str(), 0666), 0);
  ASSERT_EQ(::chown((slozka / "roura").c_str(), NobodyId, NobodyId), 0);
  // A reader is present so that the pipe's refusal cannot come from the lack of one, which would
  // give ENXIO. O_NONBLOCK lets this open return without a writer.
  const int reader = ::open((slozka / "roura").c_str(), O_RDONLY | O_NONBLOCK);
  if (files) {
    EXPECT_EQ(replaceFile(planted, NewContent), ioAccessDenied);
    EXPECT_EQ(readBytes(planted), OldContent);
  }
  if (pipes) {
    EXPECT_EQ(replaceFile(slozka / "roura", NewContent), ioAccessDenied);
    char byte = 0;
    // Without data the read gives 0 or -1; a single byte let through by the refused save would
    // give 1.
    EXPECT_LE(::read(reader, &byte, 1), 0);
  }
  ::close(reader);
}

// A pipe opened for writing without blocking and without a reader gives ENXIO, and so does opening
// a socket as a file. Since the open itself fails, targetTouched must stay false.
TEST_F(SaveUnderFault, ThePipeWithoutAReaderAndTheSocketAreRefusedAtOnce) {
  ASSERT_EQ(::mkfifo((slozka / "roura").c_str(), 0600), 0);
  const testing::LocalSocket socket(slozka / "zasuvka");
  ASSERT_TRUE(socket.bound());
  for (const char* name : {"roura", "zasuvka"}) {
    OutputFile output;
    EXPECT_EQ(ZpravaChyby(output.open(slozka / name)), "I/O error " + std::to_string(ENXIO)) << name;
    EXPECT_FALSE(output.targetTouched());
  }
}

// The reader takes at most 64 KiB every 100 ms, so 2 MiB need at least 32 reads and over three
// seconds. A time limit on the whole output would fail here; the wait has to be measured from the
// last progress.
TEST_F(SaveUnderFault, ASlowButSteadyReaderGetsTheWholeOutput) {
  ASSERT_EQ(::mkfifo((slozka / "roura").c_str(), 0600), 0);
  constexpr std::size_t Length = std::size_t{2} << 20;  // 32 pipe-fulls: longer than the bound at this pace
  std::atomic<std::size_t> got{0};
  std::thread reader([&] {
    const int fd = ::open((slozka / "roura").c_str(), O_RDONLY);
    std::string piece(65536, '\0');
    // Starts at 1 only to enter the loop. A read of 0 means that the last writer has closed the
    // pipe.
    for (ssize_t n = 1; n > 0;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      n = ::read(fd, piece.data(), piece.size());
      if (n > 0) got += static_cast<std::size_t>(n);
    }
    ::close(fd);
  });
  OutputFile output;
  IoKod code = ioOk;
  // The open fails while the pipe has no reader, so it is tried for about two seconds, 200 times
  // 10 ms. The reader's own open blocks until a writer comes, so the two meet here.
  for (int attempt = 0; attempt < 200 && (code = output.open(slozka / "roura")) != ioOk; ++attempt)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));  // until the reader has opened it
  ASSERT_EQ(code, ioOk);
  const std::string piece(std::size_t{1} << 18, 'k');
  // 2 MiB in pieces of 256 KiB makes 8 writes, and the first failure stops them.
  for (std::size_t i = 0; i < Length / piece.size() && code == ioOk; ++i) code = output.write(piece);
  if (code == ioOk) code = output.commit();
  // The reader ends only at end of file, so the join relies on commit having closed the pipe:
  // output itself lives until the end of the test.
  reader.join();
  EXPECT_EQ(code, ioOk);
  EXPECT_EQ(got.load(), Length);
}

// The child's standard output is a pipe with O_NONBLOCK set, and 1 MiB is far more than a pipe
// usually holds. Writes then fail with EAGAIN whenever it is full, and writeStandardOutput must
// wait and go on. The child ends by _exit, which flushes no stdio buffers, so every byte has to be
// out before it returns.
TEST_F(SaveUnderFault, StandardOutputWaitsOnAFullPipeOpenedWithoutBlocking) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  constexpr std::size_t Length = std::size_t{1} << 20;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    ::fcntl(fds[1], F_SETFL, ::fcntl(fds[1], F_GETFL) | O_NONBLOCK);
    ::dup2(fds[1], STDOUT_FILENO);
    ::_exit(writeStandardOutput(std::string(Length, 'v')) == ioOk ? 0 : 1);
  }
  ::close(fds[1]);
  std::size_t got = 0;
  std::string piece(65536, '\0');
  // End of file comes only when no write end is open, which is why the parent has closed its own
  // before this loop.
  for (ssize_t n = 1; n > 0;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    n = ::read(fds[0], piece.data(), piece.size());
    if (n > 0) got += static_cast<std::size_t>(n);
  }
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(got, Length);
}

// The first piece fits in the pipe, so it is accepted while the read end is open. After that end
// closes, the next write must return EPIPE and the process must survive, although SIGPIPE would
// end it by default. targetTouched stays true because the first piece cannot be taken back.
TEST_F(SaveUnderFault, APipeWhoseReaderWentAwaySaysWhatItGot) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  const fs::path pipePath = "/proc/self/fd/" + std::to_string(fds[1]);
  OutputFile output;
  ASSERT_EQ(output.open(pipePath), ioOk);
  ASSERT_EQ(output.write("the first piece"), ioOk);
  ::close(fds[0]);
  EXPECT_EQ(ZpravaChyby(output.write("the second")), "I/O error " + std::to_string(EPIPE));
  EXPECT_TRUE(output.targetTouched());
  ::close(fds[1]);
}

// A disk that is full, of a size small enough to fill: tmpfs, or ext4 in a file on a loop
// device. Made in a child with its own mounts; false where it cannot be had.
bool mountSmallDisk(const fs::path& disk, bool ext4) {
  if (!ext4) return ::mount("kex-test", disk.c_str(), "tmpfs", 0, "size=256k") == 0;
  const fs::path image = disk.parent_path() / "disk.img";
  // The image lies beside the mount point, not under it, and the mount is tried only if mkfs
  // succeeded. Messages are discarded, since a failure here means only a skipped case.
  const std::string command = "mkfs.ext4 -q -F -b 1024 '" + image.string() + "' 2M >/dev/null 2>&1 && mount -o loop '" +
                              image.string() + "' '" + disk.string() + "' >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

// Writes 1 KiB blocks until the stream reports a failure. The file is left in place to keep the
// space taken.
void fill(const fs::path& disk) {
  std::ofstream vypln(disk / "vypln", std::ios::binary);
  const std::string block(1024, 'v');
  while (vypln.write(block.data(), static_cast<std::streamsize>(block.size()))) {
  }
}

TEST_F(SaveUnderFault, AFullDiskChangesNoByteOfAFileRewrittenInPlace) {
  for (const bool ext4 : {false, true}) {
    const fs::path disk = slozka / (ext4 ? "ext4" : "tmpfs");
    fs::create_directory(disk);
    // The checks run in the child because the small disk is mounted only there. One number carries
    // the outcome: -1 for no mount, -2 for a changed file, -3 for something left behind, otherwise
    // the save's own code.
    const auto code = testing::runWithOwnMounts([&]() -> IoKod {
      if (!mountSmallDisk(disk, ext4)) return -1;
      // A sparse old file: its hole needs space that a full disk does not have.
      const fs::path path = disk / "ridky.kex";
      {
        std::ofstream f(path, std::ios::binary);
        f << "head";
        // The seek to 65536 makes a file of 65540 bytes of which only 8 were written; the rest
        // reads as zeros.
        f.seekp(std::streamoff{64} * 1024);
        f << "tail";
      }
      const std::string old = readBytes(path);
      // The second name forces the rewrite in place. It is made before the disk is filled, while
      // the folder can still take an entry.
      fs::create_hard_link(path, disk / "druhe-jmeno.kex");
      fill(disk);
      OutputFile output;
      // Stops at the first step that fails, so the test does not depend on whether open, write or
      // commit finds the disk full. The 96 KiB are also more than the old file's length, so the
      // hole and the end both need space.
      const auto save = [&] {
        if (const IoKod code = output.open(path)) return code;
        if (const IoKod code = output.write(std::string(std::size_t{96} * 1024, 'N'))) return code;
        return output.commit();
      };
      const IoKod result = save();
      if (readBytes(path) != old || output.targetTouched()) return -2;
      const std::string left = listFolder(disk);
      // mkfs.ext4 makes "lost+found" and tmpfs has none, hence two accepted listings.
      if (!leftRecoveryCopies().empty() ||
          (left != "druhe-jmeno.kex lost+found ridky.kex vypln" && left != "druhe-jmeno.kex ridky.kex vypln"))
        return -3;
      return result;
    });
    if (!code || *code == -1) {
      std::cout << "skipped: " << (ext4 ? "ext4" : "tmpfs") << ": needs a mount of its own\n";
      // Goes on instead of skipping the test, so that the other file system still gets its turn.
      continue;
    }
    EXPECT_EQ(*code, ioDiskFull) << (ext4 ? "ext4" : "tmpfs") << ": -2 the old file changed, -3 something was left";
  }
}

}  // namespace
}  // namespace kex
