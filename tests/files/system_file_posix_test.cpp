// Replacing a file on POSIX systems: what the replaced file keeps, where it is rewritten in
// place, what a failure or a kill leaves, and the bounded waits for pipes.
#include "files/system_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <vector>

#include "files/soubor.h"
#include "tests/files/save_test.h"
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
using Clock = std::chrono::steady_clock;

// lstat does not follow a link, so a link's own data comes back, and a failed call leaves the
// result zeroed.
struct stat statOf(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st;
}

// The extended attributes of a file, the access-control list among them.
std::map<std::string, std::string> attributesOf(const fs::path& path) {
  std::map<std::string, std::string> attrs;
  std::string names(4096, '\0');
  // The names come back as one run of NUL-terminated strings, n bytes in all. With no attributes,
  // or when the call fails, n is 0 or -1 and the map stays empty.
  const ssize_t n = ::listxattr(path.c_str(), names.data(), names.size());
  for (std::size_t from = 0; n > 0 && from < static_cast<std::size_t>(n);) {
    const std::string name = names.c_str() + from;
    from += name.size() + 1;
    std::string value(4096, '\0');
    const ssize_t m = ::getxattr(path.c_str(), name.c_str(), value.data(), value.size());
    value.resize(m > 0 ? static_cast<std::size_t>(m) : 0);
    attrs.emplace(name, value);
  }
  return attrs;
}

// An access-control list in the system's own form: (tag, permissions, id) entries in the
// order the system keeps them.
std::string aclBytes(const std::vector<std::array<std::uint32_t, 3>>& items) {
  std::string bytes;
  // Low byte first, whatever the machine's own order: add(65534, 4) appends FE FF 00 00. An entry
  // takes 2 + 2 + 4 = 8 bytes, so a list of five entries is 4 + 5 * 8 = 44 bytes long.
  const auto add = [&](std::uint32_t value, int length) {
    for (int i = 0; i < length; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
  };
  add(2, 4);  // the version
  for (const auto& [mark, rights, id] : items) {
    add(mark, 2);
    add(rights, 2);
    add(id, 4);
  }
  return bytes;
}
// NoId, all bits set, fills the id of entries that name no particular user; in the lists built
// here only User carries a real id.
constexpr std::uint32_t UserObj = 0x01, User = 0x02, GroupObj = 0x04, Mask = 0x10, Other = 0x20, NoId = ~0u;

// A flag of chattr on a folder or file; false when this system or process cannot set it.
bool setFlag(const fs::path& path, int flag, bool enable) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) return false;
  int flags = 0;
  // The flags are read first and written back with just the one bit changed, so the others
  // survive. When the read fails, done is false and nothing is written.
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = enable ? flags | flag : flags & ~flag;
  done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return done;
}

class ReplaceFile : public testing::SaveTest {
 protected:
  // The flag has to go before the base class cleans up, since entries of an append-only folder
  // cannot be removed, not even by root. This also runs after an assertion has ended the test
  // early.
  void TearDown() override {
    for (const auto& slozka : withFlag) setFlag(slozka, FS_APPEND_FL, false);
    SaveTest::TearDown();
  }

  std::vector<fs::path> withFlag;  // folders made append-only, opened again after the test
};

TEST_F(ReplaceFile, KeepsTheOwnerAndGroupOfAUsersFileThatRootSaves) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may save another user's file";
  const fs::path path = file("postava.kex");
  ASSERT_EQ(::chown(path.c_str(), NobodyId, NobodyId), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);

  ASSERT_EQ(replaceFile(path, NewContent), ioOk);
  const struct stat st = statOf(path);
  EXPECT_EQ(st.st_uid, NobodyId);
  EXPECT_EQ(st.st_gid, NobodyId);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(readBytes(path), NewContent);
  EXPECT_EQ(listFolder(slozka), "postava.kex");
}

TEST_F(ReplaceFile, KeepsTheOwnerOfAFileAnotherUserSavesInASharedFolder) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to hand the folder to another user";
  const fs::path path = file("postava.kex");
  ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
  ASSERT_EQ(::chown(slozka.c_str(), NobodyId, NobodyId), 0);  // the saver may write the folder

  // The user nobody could create a new file in the folder but could not give it to root, so an
  // owner of 0 afterwards means that the existing file, writable through its mode 0666, was kept.
  const auto code = testing::runAsNobody([&] { return replaceFile(path, NewContent); });
  ASSERT_TRUE(code) << "cannot become the user nobody";
  EXPECT_EQ(*code, ioOk);
  EXPECT_EQ(statOf(path).st_uid, 0u);
  EXPECT_EQ(readBytes(path), NewContent);
  EXPECT_EQ(listFolder(slozka), "postava.kex");
}

TEST_F(ReplaceFile, KeepsAnAccessListAndAttributesAndGivesNoRights) {
  // The folder's default list would give a new file in it a named user's rights.
  const std::string defaults =
      aclBytes({{UserObj, 7, NoId}, {User, 7, NobodyId}, {GroupObj, 0, NoId}, {Mask, 7, NoId}, {Other, 0, NoId}});
  const std::string list =
      aclBytes({{UserObj, 6, NoId}, {User, 6, NobodyId}, {GroupObj, 0, NoId}, {Mask, 6, NoId}, {Other, 0, NoId}});
  const fs::path withList = file("se-seznamem.kex");
  const fs::path withoutList = file("bez-seznamu.kex");
  ASSERT_EQ(::chmod(withoutList.c_str(), 0600), 0);
  // The default list is set last, when both files exist already, so neither has inherited it; only
  // a file created during the save would.
  if (::setxattr(withList.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) != 0 ||
      ::setxattr(withList.c_str(), "user.kex", "hodnota", 7, 0) != 0 ||
      ::setxattr(slozka.c_str(), "system.posix_acl_default", defaults.data(), defaults.size(), 0) != 0)
    GTEST_SKIP() << "the temporary folder's file system has no access lists or user attributes";

  for (const fs::path& path : {withList, withoutList}) {
    // Taken after the access list is in place, because the list changes the mode: its group bits
    // then show the mask, which makes se-seznamem.kex 0660.
    const struct stat before = statOf(path);
    const auto attrs = attributesOf(path);
    ASSERT_EQ(replaceFile(path, NewContent), ioOk) << path;
    EXPECT_EQ(attributesOf(path), attrs) << path;
    EXPECT_EQ(statOf(path).st_mode, before.st_mode) << path;
    EXPECT_EQ(readBytes(path), NewContent) << path;
  }
  // The comparison above would also pass on two empty maps, as after a failed listxattr; this
  // count proves that attributes were really read.
  EXPECT_EQ(attributesOf(withList).count("user.kex"), 1u);
  EXPECT_EQ(attributesOf(withoutList).count("system.posix_acl_access"), 0u);
  EXPECT_EQ(listFolder(slozka), "bez-seznamu.kex se-seznamem.kex");
}

TEST_F(ReplaceFile, UpdatesEveryNameOfAHardLinkedFile) {
  const fs::path path = file("postava.kex");
  fs::create_directory(slozka / "jinde");
  fs::create_hard_link(path, slozka / "jinde" / "druhe-jmeno.kex");

  // Renaming a new file over postava.kex would leave the other name with the old content. Both
  // names show the new content, with a link count of 2, only if the shared file itself is written.
  ASSERT_EQ(replaceFile(path, NewContent), ioOk);
  EXPECT_EQ(readBytes(slozka / "jinde" / "druhe-jmeno.kex"), NewContent);
  EXPECT_EQ(statOf(path).st_nlink, 2u);
  EXPECT_EQ(listFolder(slozka), "jinde postava.kex");
}

TEST_F(ReplaceFile, RewritesInPlaceAWritableFileInAFolderThatKeepsItsEntries) {
  struct Case {
    const char* what;
    mode_t rights;     // of the folder, owned by root
    bool asNobody;     // the save runs as the user nobody
    bool nobodysFile;  // who then owns the file too
    bool mountPoint;   // the folder is made append-only
    bool throughLink;  // saved through a link from the test's folder
  };
  // Each folder stops the usual replacement in its own way: 0555 lets the user nobody create no
  // file, the sticky bit forbids putting a new file over another user's, and the append-only flag
  // lets entries be added but not renamed or removed, even by root. The file itself stays
  // writable.
  const Case cases[] = {
      {"folder without write rights", 0555, true, true, false, false},
      {"link to a file in a folder without write rights", 0555, true, true, false, true},
      {"sticky world-writable folder, a file of another user", 01777, true, false, false, false},
      {"append-only folder", 0755, false, false, true, false},
  };
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the folders to the users of these cases";
  for (const auto& p : cases) {
    // p is a reference into the array, so &p - cases is its index and the folders are f0 to f3; a
    // copied loop variable would break this.
    const fs::path inside = slozka / (std::string("f") + std::to_string(&p - cases));
    fs::create_directory(inside);
    const fs::path path = inside / "postava.kex";
    writeBytes(path, OldContent);
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    if (p.nobodysFile) {
      ASSERT_EQ(::chown(path.c_str(), NobodyId, NobodyId), 0);
    }
    ASSERT_EQ(::chmod(inside.c_str(), p.rights), 0);
    ASSERT_EQ(::chmod(slozka.c_str(), 0755), 0);
    if (p.mountPoint) {
      if (!setFlag(inside, FS_APPEND_FL, true)) {
        std::cout << "skipped: " << p.what << ": cannot make a folder append-only here\n";
        continue;
      }
      withFlag.push_back(inside);
    }
    const fs::path link = slozka / ("odkaz" + std::to_string(&p - cases));
    if (p.throughLink) fs::create_symlink(path, link);
    // An unchanged inode number at the end proves that the file was rewritten and not replaced by
    // another of the same name.
    const ino_t inode = statOf(path).st_ino;
    const auto save = [&] { return replaceFile(p.throughLink ? link : path, NewContent); };
    const auto code = p.asNobody ? testing::runAsNobody(save) : std::optional<IoKod>(save());
    ASSERT_TRUE(code) << p.what << ": cannot become the user nobody";
    EXPECT_EQ(*code, ioOk) << p.what;
    EXPECT_EQ(readBytes(path), NewContent) << p.what;
    EXPECT_EQ(statOf(path).st_ino, inode) << p.what;
    EXPECT_EQ(listFolder(inside), "postava.kex") << p.what;
  }
}

TEST_F(ReplaceFile, SavesThroughAChainOfLinksAsItLoads) {
  fs::create_directories(slozka / "a" / "b");
  const fs::path target = file("a/b/cil.kex", std::string(508, 'o'));
  // The chain runs treti, druhy, prvni, cil.kex. A relative target counts from the folder that
  // holds the link: b/cil.kex in a means a/b/cil.kex, while a/prvni starts at the test's folder.
  // Resolving from the working directory would miss both.
  fs::create_symlink("b/cil.kex", slozka / "a" / "prvni");
  fs::create_symlink("a/prvni", slozka / "druhy");
  fs::create_symlink(slozka / "druhy", slozka / "a" / "treti");  // absolute

  TPostava postava{};
  std::memset(&postava, 'N', sizeof postava);
  ASSERT_EQ(UlozPostavu(postava, slozka / "a" / "treti"), ioOk);
  TPostava loaded{};
  ASSERT_EQ(NactiPostavu(loaded, slozka / "a" / "treti"), ioOk);
  EXPECT_EQ(std::memcmp(&loaded, &postava, sizeof postava), 0);
  EXPECT_EQ(readBytes(target), NewContent);
  EXPECT_TRUE(fs::is_symlink(slozka / "a" / "prvni") && fs::is_symlink(slozka / "druhy"));
  EXPECT_EQ(listFolder(slozka / "a" / "b"), "cil.kex");
  EXPECT_EQ(listFolder(slozka / "a"), "b prvni treti");
}

TEST_F(ReplaceFile, RefusesAnotherUsersLinkInAStickyWorldWritableFolder) {
  std::ifstream setting("/proc/sys/fs/protected_symlinks");
  int protectedSymlinks = 0;
  if (!(setting >> protectedSymlinks) || protectedSymlinks != 1)
    GTEST_SKIP() << "fs.protected_symlinks is not 1 on this machine, so the system follows such links";
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the link to another user";
  const fs::path target = file("cil.kex");
  fs::create_symlink(target, slozka / "odkaz.kex");
  ASSERT_EQ(::lchown((slozka / "odkaz.kex").c_str(), NobodyId, NobodyId), 0);
  ASSERT_EQ(::chmod(slozka.c_str(), 01777), 0);

  // With the setting at 1 the kernel follows a link in a sticky world-writable folder only for the
  // link's owner, or when the folder's owner owns the link. Here the folder is root's and the link
  // nobody's, so even root is refused.
  EXPECT_EQ(replaceFile(slozka / "odkaz.kex", NewContent), ioAccessDenied);
  TPostava loaded{};
  EXPECT_EQ(NactiPostavu(loaded, slozka / "odkaz.kex"), ioAccessDenied);
  EXPECT_EQ(readBytes(target), OldContent);
  EXPECT_EQ(listFolder(slozka), "cil.kex odkaz.kex");
}

// The step a child dies at, the step that fails and its error number, and whether the file
// system is to seem to have no unnamed files.
std::optional<WriteStep> killAt;
std::vector<WriteStep> failAt = {WriteStep::Write};
int failure = 0;
bool withoutUnnamed = false;

// Returns 0 to let the step go on, or the error number it is to fail with. An empty killAt equals
// no step. SIGKILL cannot be caught, so the dying process gets no chance to clean up.
int stepHook(WriteStep step) {
  if (step == WriteStep::CreateUnnamed && withoutUnnamed) return EOPNOTSUPP;
  if (step == killAt) ::raise(SIGKILL);
  return std::find(failAt.begin(), failAt.end(), step) != failAt.end() ? failure : 0;
}

const std::pair<WriteStep, const char*> Steps[] = {
    {WriteStep::Write, "write"}, {WriteStep::Flush, "flush"}, {WriteStep::Rename, "rename"}};

TEST_F(ReplaceFile, KilledAtAnyStepLeavesTheOldFileOrNoneAndNothingElse) {
  for (const auto& [step, what] : Steps) {
    const fs::path old = file("stary.kex");
    const fs::path fresh = slozka / "novy.kex";
    // The child starts with a copy of these values and installs the hook for itself, so the test's
    // own process does not get the hook from here.
    killAt = step;
    failure = 0;
    withoutUnnamed = false;
    for (const fs::path& path : {old, fresh}) {
      const auto code = testing::runInChild([&] {
        setWriteStepHook(&stepHook);
        return replaceFile(path, NewContent);
      });
      EXPECT_FALSE(code) << what << ": the child was to be killed";
    }
    EXPECT_EQ(readBytes(old), OldContent) << what;
    EXPECT_EQ(listFolder(slozka), "stary.kex") << what;
  }
  // A file with a second name is rewritten in place, where a kill leaves the old record, or the
  // new one or the old one with the old content kept aside, which the next run is told of.
  fs::create_directory(slozka / "jinde");
  const std::string oldOfLinked(508, 'o');
  // The flag tells whether a copy of the old content has to be left behind: not yet at Write and
  // Recovery, but from Reserve on.
  const std::pair<WriteStep, bool> killPoints[] = {{WriteStep::Write, false},
                                                   {WriteStep::Recovery, false},
                                                   {WriteStep::Reserve, true},
                                                   {WriteStep::Rewrite, true},
                                                   {WriteStep::RewriteFlush, true}};
  for (const auto& [step, aside] : killPoints) {
    const fs::path linked = file("spojeny.kex", oldOfLinked);
    // The second name has to go first, since create_hard_link throws when it exists. In the first
    // round there is nothing to remove, which is no error.
    fs::remove(slozka / "jinde" / "druhe-jmeno.kex");
    fs::create_hard_link(linked, slozka / "jinde" / "druhe-jmeno.kex");
    killAt = step;
    const auto code = testing::runInChild([&] {
      setWriteStepHook(&stepHook);
      return replaceFile(linked, NewContent);
    });
    const int k = static_cast<int>(step);
    EXPECT_FALSE(code) << k;
    const std::string content = readBytes(linked);
    EXPECT_TRUE(content == oldOfLinked || content == NewContent) << k;
    const auto copies = leftRecoveryCopies();
    ASSERT_EQ(copies.size(), aside ? 1U : 0U) << k;
    if (aside) {
      EXPECT_EQ(copies[0].target, linked) << k;
      EXPECT_EQ(copies[0].copy.parent_path(), slozka) << k;
      EXPECT_EQ(readBytes(copies[0].copy), oldOfLinked) << k;
      fs::remove(copies[0].copy);
      EXPECT_TRUE(leftRecoveryCopies().empty()) << k << ": the note outlived its copy";
    }
    EXPECT_EQ(listFolder(slozka), "jinde spojeny.kex stary.kex") << k;
  }
}

TEST_F(ReplaceFile, FailingAtAnyStepOfANamedTemporaryFileRemovesIt) {
  // Where the file system has no unnamed files, the temporary file has a name from the start.
  withoutUnnamed = true;
  // The hook runs in the test's own process here, so a step left in killAt by another test would
  // kill the whole test program.
  killAt.reset();
  setWriteStepHook(&stepHook);
  for (const auto& [step, what] : Steps) {
    const fs::path old = file("stary.kex");
    failAt = {step};
    failure = EIO;  // a failing disk: the save stops, it is not tried in place
    EXPECT_EQ(ZpravaChyby(replaceFile(old, NewContent)), "I/O error 5") << what;
    EXPECT_EQ(ZpravaChyby(replaceFile(slozka / "novy.kex", NewContent)), "I/O error 5") << what;
    EXPECT_EQ(listFolder(slozka), "stary.kex") << what;
    EXPECT_EQ(readBytes(old), OldContent) << what;
  }
  // A rename the system refuses (a target on another mount) leaves the rewrite in place.
  failAt = {WriteStep::Rename};
  // EXDEV, unlike EIO above, says only that the rename is impossible here, not that the disk is
  // failing, so the save is expected to succeed by rewriting the old file.
  failure = EXDEV;
  EXPECT_EQ(replaceFile(slozka / "stary.kex", NewContent), ioOk);
  EXPECT_EQ(readBytes(slozka / "stary.kex"), NewContent);
  EXPECT_EQ(listFolder(slozka), "stary.kex");
}

TEST_F(ReplaceFile, GivesAFlushFailureTheCodeOfItsOwnNumber) {
  const std::pair<int, const char*> errors[] = {
      {EINVAL, "I/O error 22"}, {EIO, "I/O error 5"}, {ENOSPC, "Disk full"}, {EDQUOT, "Disk full"}};
  killAt.reset();
  withoutUnnamed = false;
  failAt = {WriteStep::Flush, WriteStep::RewriteFlush};  // of the new file, and of the rewrite
  setWriteStepHook(&stepHook);
  for (const auto& [number, message] : errors) {
    failure = number;
    // The old file is written anew each round, because a rewrite whose flush fails may already
    // have changed its content. Only the message and the folder's names are checked.
    EXPECT_EQ(ZpravaChyby(replaceFile(file("stary.kex"), NewContent)), message) << number;
    EXPECT_EQ(ZpravaChyby(replaceFile(slozka / "novy.kex", NewContent)), message) << number;
    EXPECT_EQ(listFolder(slozka), "stary.kex") << number;
  }
}

TEST_F(ReplaceFile, TakesTheLongestNameTheFileSystemTakes) {
  // 255 bytes is the usual limit of a single name on Linux, so a temporary name formed by
  // lengthening this one would be refused. The first save creates the file and the second replaces
  // it.
  const std::string name(255, 'd');
  ASSERT_EQ(replaceFile(slozka / name, OldContent), ioOk);
  ASSERT_EQ(replaceFile(slozka / name, NewContent), ioOk);
  EXPECT_EQ(readBytes(slozka / name), NewContent);
  EXPECT_EQ(listFolder(slozka), name);
}

// A pipe that the test holds open at both ends, so that nobody else's end is missing.
class HeldPipe {
 public:
  // Opening a pipe with O_RDWR succeeds on Linux without waiting for another process, and one
  // descriptor then serves as both ends. A reader meets silence instead of end of file, a writer a
  // full pipe instead of a missing reader. fd_ stays -1 when either call fails.
  explicit HeldPipe(const fs::path& path) {
    if (::mkfifo(path.c_str(), 0600) == 0) fd_ = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
  }
  HeldPipe(const HeldPipe&) = delete;
  HeldPipe& operator=(const HeldPipe&) = delete;
  ~HeldPipe() {
    if (fd_ >= 0) ::close(fd_);
  }
  int fd() const { return fd_; }

 private:
  int fd_ = -1;
};

TEST_F(ReplaceFile, GivesUpOnAPipeThatStaysSilentOrFullWithinTheBound) {
  const HeldPipe silent(slozka / "tichy");
  const HeldPipe full(slozka / "plny");
  ASSERT_GE(silent.fd(), 0);
  ASSERT_GE(full.fd(), 0);
  const std::string vypln(65536, 'v');
  // Large blocks fill the pipe quickly; single bytes then use up whatever room is left. The
  // descriptor is non-blocking, so a full pipe returns an error instead of hanging the test.
  while (::write(full.fd(), vypln.data(), vypln.size()) > 0) {
  }
  while (::write(full.fd(), "v", 1) == 1) {
  }

  const auto start = Clock::now();
  TPostava postava{};
  std::memset(&postava, 'p', sizeof postava);
  const TPostava original = postava;
  const IoKod loading = NactiPostavu(postava, slozka / "tichy");
  const auto afterLoad = Clock::now();
  const IoKod saved = UlozPostavu(postava, slozka / "plny");
  const auto afterSave = Clock::now();

  const std::string timedOut = "I/O error " + std::to_string(ETIMEDOUT);
  EXPECT_EQ(ZpravaChyby(loading), timedOut);
  EXPECT_EQ(ZpravaChyby(saved), timedOut);
  EXPECT_EQ(std::memcmp(&postava, &original, sizeof postava), 0);
  // Each call has to wait out the bound, with 50 ms of tolerance, and give up within 3 s after it.
  // Timing starts once the pipe is filled, so only the two calls are measured.
  for (const auto duration : {afterLoad - start, afterSave - afterLoad}) {
    EXPECT_GE(duration, NonRegularFileWait - std::chrono::milliseconds(50));
    EXPECT_LT(duration, NonRegularFileWait + std::chrono::seconds(3));
  }
}

TEST_F(ReplaceFile, FailsWithDiskFullAtTheFileSizeLimitAndTheProgramGoesOn) {
  const fs::path longFile = file("dlouhy.kex", std::string(1000, 'x'));
  const auto codes = testing::runInChild([&] {
    std::signal(SIGXFSZ, SIG_DFL);  // as the program starts
    // The limit counts the offset written to, not the growth of the file, so rewriting the
    // 1000-byte file in place would also stop at byte 100.
    rlimit small{100, 100};
    if (::setrlimit(RLIMIT_FSIZE, &small) != 0) return -1;
    const IoKod old = replaceFile(longFile, NewContent);
    const IoKod fresh = replaceFile(slozka / "novy.kex", NewContent);
    return old == fresh ? old : -2;
  });
  // By default SIGXFSZ ends a process that writes past the limit, so a code coming back at all
  // shows that the save does not die of it.
  ASSERT_TRUE(codes) << "the program died of the signal";
  EXPECT_EQ(*codes, ioDiskFull);
  EXPECT_EQ(readBytes(longFile), std::string(1000, 'x'));
  EXPECT_EQ(listFolder(slozka), "dlouhy.kex");
}

constexpr IoKod WrongContent = -2, WrongFolder = -3;

TEST_F(ReplaceFile, SavesInPlaceOnAFullDiskWhenTheOldFileIsLongEnough) {
  const fs::path disk = slozka / "disk";
  fs::create_directory(disk);
  const auto code = testing::runWithOwnMounts([&]() -> IoKod {
    if (::mount("kex-test", disk.c_str(), "tmpfs", 0, "size=64k") != 0) return -1;
    writeBytes(disk / "dlouhy.kex", std::string(4096, 'x'));
    writeBytes(disk / "kratky.kex", OldContent);  // shorter than its new content by pages
    {
      // The inner scope closes the stream, so the filling is finished before the first save. The
      // write fails once the 64k are used up, which ends the loop.
      std::ofstream vypln(disk / "vypln", std::ios::binary);
      const std::string block(4096, 'v');
      while (vypln.write(block.data(), static_cast<std::streamsize>(block.size()))) {
      }
    }
    // The disk has no room for a second file, so the save can only succeed in the space that the
    // old 4096 bytes already occupy.
    if (replaceFile(disk / "dlouhy.kex", NewContent) != ioOk) return 1;
    if (readBytes(disk / "dlouhy.kex") != NewContent) return WrongContent;
    // 12288 bytes need more pages than kratky.kex has, and none are free: the save has to fail and
    // leave the old content whole.
    const IoKod shortFile = replaceFile(disk / "kratky.kex", std::string(std::size_t{3} * 4096, 'N'));
    if (readBytes(disk / "kratky.kex") != OldContent) return WrongContent;
    if (listFolder(disk) != "dlouhy.kex kratky.kex vypln") return WrongFolder;
    return shortFile;
  });
  if (!code || *code == -1) GTEST_SKIP() << "needs a mount of its own, which this process may not make";
  EXPECT_EQ(*code, ioDiskFull) << "1: the long file was not saved in place";
}

TEST_F(ReplaceFile, RewritesABindMountedFileInPlaceFromEitherSide) {
  const fs::path source = file("zdroj.kex");
  const fs::path mounted = file("pripojeny.kex", "");
  const auto code = testing::runWithOwnMounts([&]() -> IoKod {
    if (::mount(source.c_str(), mounted.c_str(), nullptr, MS_BIND, nullptr) != 0) return -1;
    // The mounted-on side, then the source: the mount shows what the source holds.
    for (const auto& [path, content] : {std::pair{mounted, NewContent}, std::pair{source, std::string(508, 'z')}}) {
      if (const IoKod saved = replaceFile(path, content)) return saved;
      if (readBytes(source) != content || readBytes(mounted) != content) return WrongContent;
    }
    return ioOk;
  });
  if (!code || *code == -1) GTEST_SKIP() << "needs a mount of its own, which this process may not make";
  EXPECT_EQ(*code, ioOk);
  EXPECT_EQ(listFolder(slozka), "pripojeny.kex zdroj.kex");
}

}  // namespace
}  // namespace kex
