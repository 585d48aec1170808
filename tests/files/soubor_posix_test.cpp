// The character file on POSIX systems: limits, permissions, links, pipes and devices.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "tests/files/soubor_test.h"
#include "tests/support/unprivileged.h"

namespace kex {
namespace {

using testing::bytesOf;
using testing::CharacterFile;
using testing::listFolder;
using testing::readBytes;
using testing::writeBytes;
using testing::WritingFails;
namespace fs = std::filesystem;

// Every write to /dev/full fails with "no space left". The second check shows that the save wrote
// to the device itself: a rename over the path would have left a regular file there.
TEST_F(WritingFails, OnAFullDeviceAndLeavesItADevice) {
  if (!fs::is_character_file("/dev/full")) GTEST_SKIP() << "this system has no /dev/full";
  for (const Write write : Writes) {
    EXPECT_EQ(write(postava, "/dev/full"), ioDiskFull);
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
  }
}

// The limit of 100 bytes is below the size of the record, so the write breaks off partway. Neither
// the old file nor the listing may show a trace of the part that was written.
TEST_F(WritingFails, WhenTheFileReachesTheSizeLimitAndKeepsTheOldFile) {
  writeBytes(slozka / "stary.kex", old);
  rlimit original{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &original), 0);
  // Only the soft limit is lowered. The hard one stays, so the process may raise the soft limit
  // again afterwards.
  rlimit small = original;
  small.rlim_cur = 100;  // the write stops short after 100 bytes
  // Exceeding the size limit sends SIGXFSZ, which ends the process by default. Ignored, it leaves
  // the write to fail with an error the program can report.
  const auto originalSignal = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  IoKod codes[2];
  // The codes are only stored here and checked once the limit is back, because a failure message
  // may itself go to a file that the limit would cut.
  for (int i = 0; i < 2; ++i) codes[i] = Writes[i](postava, slozka / "stary.kex");
  ::setrlimit(RLIMIT_FSIZE, &original);
  std::signal(SIGXFSZ, originalSignal);

  for (const IoKod code : codes) EXPECT_EQ(code, ioDiskFull);
  EXPECT_EQ(readBytes(slozka / "stary.kex"), old);
  EXPECT_EQ(listFolder(slozka), "stary.kex");
}

TEST_F(WritingFails, WithTooManyOpenFiles) {
  writeBytes(slozka / "stary.kex", old);
  rlimit original{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &original), 0);
  // The system hands out the lowest unused number and the limit is one above the highest allowed.
  // If 0, 1 and 2 are open, this gives 3, and a limit of 3 refuses any new descriptor while the
  // open ones keep working.
  const int lowestFree = ::open("/dev/null", O_RDONLY);  // the lowest free descriptor
  ASSERT_GE(lowestFree, 0);
  ::close(lowestFree);
  rlimit none = original;
  none.rlim_cur = static_cast<rlim_t>(lowestFree);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
  TPostava loaded = postava;
  const IoKod codes[] = {UlozPostavu(postava, slozka / "stary.kex"), ExportujPostavu(postava, slozka / "stary.kex"),
                         NactiPostavu(loaded, slozka / "stary.kex")};
  ::setrlimit(RLIMIT_NOFILE, &original);

  // Checked after the limit is restored, since readBytes needs a descriptor too.
  for (const IoKod code : codes) EXPECT_EQ(code, ioTooManyOpenFiles);
  EXPECT_EQ(readBytes(slozka / "stary.kex"), old);
}

// Renaming over a file needs rights to its folder, not to the file, so the refusal has to come
// from respecting the file's own permissions.
TEST_F(WritingFails, OnAReadOnlyFileAndKeepsIt) {
  const fs::path path = slozka / "chraneny.kex";
  writeBytes(path, old);
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Root is not bound by permission bits, so the saves run as a user who is. No value comes back
  // where that cannot be arranged.
  const auto code = testing::runUnprivileged(slozka, [&] {
    const IoKod saved = UlozPostavu(postava, path);
    const IoKod exported = ExportujPostavu(postava, path);
    // The child returns one number for both writers; -1 stands for differing codes and fails the
    // comparison below.
    return saved == exported ? saved : -1;
  });
  if (!code) GTEST_SKIP() << "needs a user whom file permissions bind, and root cannot become one here";
  EXPECT_EQ(*code, ioAccessDenied);
  EXPECT_EQ(readBytes(path), old);
  EXPECT_EQ(listFolder(slozka), "chraneny.kex");
}

TEST_F(WritingFails, ToCreateAFileInAFolderWithoutWriteRights) {
  const fs::path closed = slozka / "zavrena";
  fs::create_directory(closed);
  writeBytes(closed / "stary.kex", old);
  // Reading and entering stay allowed and only creating entries is refused, so the old file can
  // still be reached.
  fs::permissions(closed, fs::perms::owner_read | fs::perms::owner_exec);
  const auto code = testing::runUnprivileged(slozka, [&] {
    const IoKod saved = UlozPostavu(postava, closed / "novy.kex");
    const IoKod exported = ExportujPostavu(postava, closed / "novy.txt");
    return saved == exported ? saved : -1;
  });
  if (!code) GTEST_SKIP() << "needs a user whom file permissions bind, and root cannot become one here";
  EXPECT_EQ(*code, ioAccessDenied);
  EXPECT_EQ(readBytes(closed / "stary.kex"), old);
  EXPECT_EQ(listFolder(closed), "stary.kex");
}

TEST_F(CharacterFile, KeepsTheTargetsPermissionsAndGivesANewFileTheUsualOnes) {
  writeBytes(slozka / "stary.kex", "x");
  const auto rights = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(slozka / "stary.kex", rights);
  ASSERT_EQ(UlozPostavu(postava, slozka / "stary.kex"), ioOk);
  EXPECT_EQ(fs::status(slozka / "stary.kex").permissions(), rights);

  // The mask can be read only by setting another, so it is put back at once. With a mask of 022
  // the new file is expected to have 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ASSERT_EQ(UlozPostavu(postava, slozka / "novy.kex"), ioOk);
  EXPECT_EQ(fs::status(slozka / "novy.kex").permissions(), static_cast<fs::perms>(0666 & ~mask));
}

// Both links are relative and lead into "jinde", one to an existing file and one to a name not
// there yet. The saves must write at the destinations and keep the links, and the final listing
// shows no temporary file beside the destinations.
TEST_F(CharacterFile, ReplacesTheFileALinkPointsToAndKeepsTheLink) {
  fs::create_directory(slozka / "jinde");
  writeBytes(slozka / "jinde" / "cil.kex", "x");
  fs::create_symlink("jinde/cil.kex", slozka / "odkaz.kex");
  fs::create_symlink("jinde/zatim-neni.kex", slozka / "prazdny-odkaz.kex");

  ASSERT_EQ(UlozPostavu(postava, slozka / "odkaz.kex"), ioOk);
  ASSERT_EQ(UlozPostavu(postava, slozka / "prazdny-odkaz.kex"), ioOk);
  EXPECT_TRUE(fs::is_symlink(slozka / "odkaz.kex"));
  EXPECT_TRUE(fs::is_symlink(slozka / "prazdny-odkaz.kex"));
  EXPECT_EQ(readBytes(slozka / "jinde" / "cil.kex"), bytesOf(postava));
  EXPECT_EQ(readBytes(slozka / "jinde" / "zatim-neni.kex"), bytesOf(postava));
  EXPECT_EQ(listFolder(slozka / "jinde"), "cil.kex zatim-neni.kex");
}

TEST_F(CharacterFile, WritesIntoAPipeInsteadOfReplacingIt) {
  const fs::path pipePath = slozka / "roura";
  ASSERT_EQ(::mkfifo(pipePath.c_str(), 0600), 0);
  // Nobody reads it yet: the save fails at once instead of waiting for a reader.
  const IoKod noReader = UlozPostavu(postava, pipePath);
  EXPECT_EQ(ZpravaChyby(noReader), "I/O error " + std::to_string(ENXIO));

  // The reader opens without blocking, as there is no writer yet. The record is small enough to
  // wait in the pipe, so one thread can save first and read afterwards.
  const int reader = ::open(pipePath.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(UlozPostavu(postava, pipePath), ioOk);
  // One byte of room more than the record, so that a surplus byte would show in the count.
  std::string received(VelikostPostavy + 1, '\0');
  EXPECT_EQ(::read(reader, received.data(), received.size()), static_cast<ssize_t>(VelikostPostavy));
  ::close(reader);
  EXPECT_EQ(received.substr(0, VelikostPostavy), bytesOf(postava));
  EXPECT_TRUE(fs::is_fifo(pipePath));
}

}  // namespace
}  // namespace kex
