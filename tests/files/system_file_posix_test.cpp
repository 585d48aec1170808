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
using testing::NobodyId;
using testing::Nove;
using testing::readBytes;
using testing::Stare;
using testing::writeBytes;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct stat statOf(const fs::path& cesta) {
  struct stat st {};
  EXPECT_EQ(::lstat(cesta.c_str(), &st), 0) << cesta;
  return st;
}

// The extended attributes of a file, the access-control list among them.
std::map<std::string, std::string> attributesOf(const fs::path& cesta) {
  std::map<std::string, std::string> atributy;
  std::string jmena(4096, '\0');
  const ssize_t n = ::listxattr(cesta.c_str(), jmena.data(), jmena.size());
  for (std::size_t od = 0; n > 0 && od < static_cast<std::size_t>(n);) {
    const std::string jmeno = jmena.c_str() + od;
    od += jmeno.size() + 1;
    std::string hodnota(4096, '\0');
    const ssize_t m = ::getxattr(cesta.c_str(), jmeno.c_str(), hodnota.data(), hodnota.size());
    hodnota.resize(m > 0 ? static_cast<std::size_t>(m) : 0);
    atributy.emplace(jmeno, hodnota);
  }
  return atributy;
}

// An access-control list in the system's own form: (tag, permissions, id) entries in the
// order the system keeps them.
std::string aclBytes(const std::vector<std::array<std::uint32_t, 3>>& polozky) {
  std::string bajty;
  const auto pridej = [&](std::uint32_t hodnota, int delka) {
    for (int i = 0; i < delka; ++i) bajty += static_cast<char>((hodnota >> (8 * i)) & 0xff);
  };
  pridej(2, 4);  // the version
  for (const auto& [znacka, prava, id] : polozky) {
    pridej(znacka, 2);
    pridej(prava, 2);
    pridej(id, 4);
  }
  return bajty;
}
constexpr std::uint32_t UserObj = 0x01, User = 0x02, GroupObj = 0x04, Mask = 0x10, Other = 0x20, NoId = ~0u;

// A flag of chattr on a folder or file; false when this system or process cannot set it.
bool setFlag(const fs::path& cesta, int priznak, bool zapnout) {
  const int fd = ::open(cesta.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) return false;
  int priznaky = 0;
  bool hotovo = ::ioctl(fd, FS_IOC_GETFLAGS, &priznaky) == 0;
  priznaky = zapnout ? priznaky | priznak : priznaky & ~priznak;
  hotovo = hotovo && ::ioctl(fd, FS_IOC_SETFLAGS, &priznaky) == 0;
  ::close(fd);
  return hotovo;
}

class ReplaceFile : public testing::SaveTest {
 protected:
  void TearDown() override {
    for (const auto& slozka : sPriznakem) setFlag(slozka, FS_APPEND_FL, false);
    SaveTest::TearDown();
  }

  std::vector<fs::path> sPriznakem;  // folders made append-only, opened again after the test
};

TEST_F(ReplaceFile, KeepsTheOwnerAndGroupOfAUsersFileThatRootSaves) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may save another user's file";
  const fs::path cesta = file("postava.kex");
  ASSERT_EQ(::chown(cesta.c_str(), NobodyId, NobodyId), 0);
  ASSERT_EQ(::chmod(cesta.c_str(), 0640), 0);

  ASSERT_EQ(replaceFile(cesta, Nove), ioOk);
  const struct stat st = statOf(cesta);
  EXPECT_EQ(st.st_uid, NobodyId);
  EXPECT_EQ(st.st_gid, NobodyId);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(readBytes(cesta), Nove);
  EXPECT_EQ(listFolder(slozka), "postava.kex");
}

TEST_F(ReplaceFile, KeepsTheOwnerOfAFileAnotherUserSavesInASharedFolder) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to hand the folder to another user";
  const fs::path cesta = file("postava.kex");
  ASSERT_EQ(::chmod(cesta.c_str(), 0666), 0);
  ASSERT_EQ(::chown(slozka.c_str(), NobodyId, NobodyId), 0);  // the saver may write the folder

  const auto kod = testing::runAsNobody([&] { return replaceFile(cesta, Nove); });
  ASSERT_TRUE(kod) << "cannot become the user nobody";
  EXPECT_EQ(*kod, ioOk);
  EXPECT_EQ(statOf(cesta).st_uid, 0u);
  EXPECT_EQ(readBytes(cesta), Nove);
  EXPECT_EQ(listFolder(slozka), "postava.kex");
}

TEST_F(ReplaceFile, KeepsAnAccessListAndAttributesAndGivesNoRights) {
  // The folder's default list would give a new file in it a named user's rights.
  const std::string vychozi =
      aclBytes({{UserObj, 7, NoId}, {User, 7, NobodyId}, {GroupObj, 0, NoId}, {Mask, 7, NoId}, {Other, 0, NoId}});
  const std::string seznam =
      aclBytes({{UserObj, 6, NoId}, {User, 6, NobodyId}, {GroupObj, 0, NoId}, {Mask, 6, NoId}, {Other, 0, NoId}});
  const fs::path sSeznamem = file("se-seznamem.kex");
  const fs::path bezSeznamu = file("bez-seznamu.kex");
  ASSERT_EQ(::chmod(bezSeznamu.c_str(), 0600), 0);
  if (::setxattr(sSeznamem.c_str(), "system.posix_acl_access", seznam.data(), seznam.size(), 0) != 0 ||
      ::setxattr(sSeznamem.c_str(), "user.kex", "hodnota", 7, 0) != 0 ||
      ::setxattr(slozka.c_str(), "system.posix_acl_default", vychozi.data(), vychozi.size(), 0) != 0)
    GTEST_SKIP() << "the temporary folder's file system has no access lists or user attributes";

  for (const fs::path& cesta : {sSeznamem, bezSeznamu}) {
    const struct stat pred = statOf(cesta);
    const auto atributy = attributesOf(cesta);
    ASSERT_EQ(replaceFile(cesta, Nove), ioOk) << cesta;
    EXPECT_EQ(attributesOf(cesta), atributy) << cesta;
    EXPECT_EQ(statOf(cesta).st_mode, pred.st_mode) << cesta;
    EXPECT_EQ(readBytes(cesta), Nove) << cesta;
  }
  EXPECT_EQ(attributesOf(sSeznamem).count("user.kex"), 1u);
  EXPECT_EQ(attributesOf(bezSeznamu).count("system.posix_acl_access"), 0u);
  EXPECT_EQ(listFolder(slozka), "bez-seznamu.kex se-seznamem.kex");
}

TEST_F(ReplaceFile, UpdatesEveryNameOfAHardLinkedFile) {
  const fs::path cesta = file("postava.kex");
  fs::create_directory(slozka / "jinde");
  fs::create_hard_link(cesta, slozka / "jinde" / "druhe-jmeno.kex");

  ASSERT_EQ(replaceFile(cesta, Nove), ioOk);
  EXPECT_EQ(readBytes(slozka / "jinde" / "druhe-jmeno.kex"), Nove);
  EXPECT_EQ(statOf(cesta).st_nlink, 2u);
  EXPECT_EQ(listFolder(slozka), "jinde postava.kex");
}

TEST_F(ReplaceFile, RewritesInPlaceAWritableFileInAFolderThatKeepsItsEntries) {
  struct Pripad {
    const char* popis;
    mode_t prava;       // of the folder, owned by root
    bool jakoNobody;    // the save runs as the user nobody
    bool souborNobody;  // who then owns the file too
    bool pripojovaci;   // the folder is made append-only
    bool odkazem;       // saved through a link from the test's folder
  };
  const Pripad pripady[] = {
      {"folder without write rights", 0555, true, true, false, false},
      {"link to a file in a folder without write rights", 0555, true, true, false, true},
      {"sticky world-writable folder, a file of another user", 01777, true, false, false, false},
      {"append-only folder", 0755, false, false, true, false},
  };
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the folders to the users of these cases";
  for (const auto& p : pripady) {
    const fs::path uvnitr = slozka / (std::string("f") + std::to_string(&p - pripady));
    fs::create_directory(uvnitr);
    const fs::path cesta = uvnitr / "postava.kex";
    writeBytes(cesta, Stare);
    ASSERT_EQ(::chmod(cesta.c_str(), 0666), 0);
    if (p.souborNobody) {
      ASSERT_EQ(::chown(cesta.c_str(), NobodyId, NobodyId), 0);
    }
    ASSERT_EQ(::chmod(uvnitr.c_str(), p.prava), 0);
    ASSERT_EQ(::chmod(slozka.c_str(), 0755), 0);
    if (p.pripojovaci) {
      if (!setFlag(uvnitr, FS_APPEND_FL, true)) {
        std::cout << "skipped: " << p.popis << ": cannot make a folder append-only here\n";
        continue;
      }
      sPriznakem.push_back(uvnitr);
    }
    const fs::path odkaz = slozka / ("odkaz" + std::to_string(&p - pripady));
    if (p.odkazem) fs::create_symlink(cesta, odkaz);
    const ino_t inode = statOf(cesta).st_ino;
    const auto uloz = [&] { return replaceFile(p.odkazem ? odkaz : cesta, Nove); };
    const auto kod = p.jakoNobody ? testing::runAsNobody(uloz) : std::optional<IoKod>(uloz());
    ASSERT_TRUE(kod) << p.popis << ": cannot become the user nobody";
    EXPECT_EQ(*kod, ioOk) << p.popis;
    EXPECT_EQ(readBytes(cesta), Nove) << p.popis;
    EXPECT_EQ(statOf(cesta).st_ino, inode) << p.popis;
    EXPECT_EQ(listFolder(uvnitr), "postava.kex") << p.popis;
  }
}

TEST_F(ReplaceFile, SavesThroughAChainOfLinksAsItLoads) {
  fs::create_directories(slozka / "a" / "b");
  const fs::path cil = file("a/b/cil.kex", std::string(508, 'o'));
  fs::create_symlink("b/cil.kex", slozka / "a" / "prvni");
  fs::create_symlink("a/prvni", slozka / "druhy");
  fs::create_symlink(slozka / "druhy", slozka / "a" / "treti");  // absolute

  TPostava postava{};
  std::memset(&postava, 'N', sizeof postava);
  ASSERT_EQ(UlozPostavu(postava, slozka / "a" / "treti"), ioOk);
  TPostava nacteno{};
  ASSERT_EQ(NactiPostavu(nacteno, slozka / "a" / "treti"), ioOk);
  EXPECT_EQ(std::memcmp(&nacteno, &postava, sizeof postava), 0);
  EXPECT_EQ(readBytes(cil), Nove);
  EXPECT_TRUE(fs::is_symlink(slozka / "a" / "prvni") && fs::is_symlink(slozka / "druhy"));
  EXPECT_EQ(listFolder(slozka / "a" / "b"), "cil.kex");
  EXPECT_EQ(listFolder(slozka / "a"), "b prvni treti");
}

TEST_F(ReplaceFile, RefusesAnotherUsersLinkInAStickyWorldWritableFolder) {
  std::ifstream nastaveni("/proc/sys/fs/protected_symlinks");
  int chraneno = 0;
  if (!(nastaveni >> chraneno) || chraneno != 1)
    GTEST_SKIP() << "fs.protected_symlinks is not 1 on this machine, so the system follows such links";
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the link to another user";
  const fs::path cil = file("cil.kex");
  fs::create_symlink(cil, slozka / "odkaz.kex");
  ASSERT_EQ(::lchown((slozka / "odkaz.kex").c_str(), NobodyId, NobodyId), 0);
  ASSERT_EQ(::chmod(slozka.c_str(), 01777), 0);

  EXPECT_EQ(replaceFile(slozka / "odkaz.kex", Nove), ioAccessDenied);
  TPostava nacteno{};
  EXPECT_EQ(NactiPostavu(nacteno, slozka / "odkaz.kex"), ioAccessDenied);
  EXPECT_EQ(readBytes(cil), Stare);
  EXPECT_EQ(listFolder(slozka), "cil.kex odkaz.kex");
}

// The step a child dies at, the step that fails and its error number, and whether the file
// system is to seem to have no unnamed files.
std::optional<WriteStep> smrtPri;
std::vector<WriteStep> selhaniPri = {WriteStep::Write};
int selhani = 0;
bool bezNepojmenovanych = false;

int stepHook(WriteStep krok) {
  if (krok == WriteStep::CreateUnnamed && bezNepojmenovanych) return EOPNOTSUPP;
  if (krok == smrtPri) ::raise(SIGKILL);
  return std::find(selhaniPri.begin(), selhaniPri.end(), krok) != selhaniPri.end() ? selhani : 0;
}

const std::pair<WriteStep, const char*> Kroky[] = {
    {WriteStep::Write, "write"}, {WriteStep::Flush, "flush"}, {WriteStep::Rename, "rename"}};

TEST_F(ReplaceFile, KilledAtAnyStepLeavesTheOldFileOrNoneAndNothingElse) {
  for (const auto& [krok, popis] : Kroky) {
    const fs::path stary = file("stary.kex");
    const fs::path novy = slozka / "novy.kex";
    smrtPri = krok;
    selhani = 0;
    bezNepojmenovanych = false;
    for (const fs::path& cesta : {stary, novy}) {
      const auto kod = testing::runInChild([&] {
        setWriteStepHook(&stepHook);
        return replaceFile(cesta, Nove);
      });
      EXPECT_FALSE(kod) << popis << ": the child was to be killed";
    }
    EXPECT_EQ(readBytes(stary), Stare) << popis;
    EXPECT_EQ(listFolder(slozka), "stary.kex") << popis;
  }
  // A file with a second name is rewritten in place, where a kill leaves the old record, or the
  // new one or the old one with the old content kept aside, which the next run is told of.
  fs::create_directory(slozka / "jinde");
  const std::string stareSpojeneho(508, 'o');
  const std::pair<WriteStep, bool> doMista[] = {{WriteStep::Write, false},
                                                {WriteStep::Recovery, false},
                                                {WriteStep::Reserve, true},
                                                {WriteStep::Rewrite, true},
                                                {WriteStep::RewriteFlush, true}};
  for (const auto& [krok, stranou] : doMista) {
    const fs::path spojeny = file("spojeny.kex", stareSpojeneho);
    fs::remove(slozka / "jinde" / "druhe-jmeno.kex");
    fs::create_hard_link(spojeny, slozka / "jinde" / "druhe-jmeno.kex");
    smrtPri = krok;
    const auto kod = testing::runInChild([&] {
      setWriteStepHook(&stepHook);
      return replaceFile(spojeny, Nove);
    });
    const int k = static_cast<int>(krok);
    EXPECT_FALSE(kod) << k;
    const std::string obsah = readBytes(spojeny);
    EXPECT_TRUE(obsah == stareSpojeneho || obsah == Nove) << k;
    const auto kopie = leftRecoveryCopies();
    ASSERT_EQ(kopie.size(), stranou ? 1U : 0U) << k;
    if (stranou) {
      EXPECT_EQ(kopie[0].cil, spojeny) << k;
      EXPECT_EQ(kopie[0].kopie.parent_path(), slozka) << k;
      EXPECT_EQ(readBytes(kopie[0].kopie), stareSpojeneho) << k;
      fs::remove(kopie[0].kopie);
      EXPECT_TRUE(leftRecoveryCopies().empty()) << k << ": the note outlived its copy";
    }
    EXPECT_EQ(listFolder(slozka), "jinde spojeny.kex stary.kex") << k;
  }
}

TEST_F(ReplaceFile, FailingAtAnyStepOfANamedTemporaryFileRemovesIt) {
  // Where the file system has no unnamed files, the temporary file has a name from the start.
  bezNepojmenovanych = true;
  smrtPri.reset();
  setWriteStepHook(&stepHook);
  for (const auto& [krok, popis] : Kroky) {
    const fs::path stary = file("stary.kex");
    selhaniPri = {krok};
    selhani = EIO;  // a failing disk: the save stops, it is not tried in place
    EXPECT_EQ(ZpravaChyby(replaceFile(stary, Nove)), "I/O error 5") << popis;
    EXPECT_EQ(ZpravaChyby(replaceFile(slozka / "novy.kex", Nove)), "I/O error 5") << popis;
    EXPECT_EQ(listFolder(slozka), "stary.kex") << popis;
    EXPECT_EQ(readBytes(stary), Stare) << popis;
  }
  // A rename the system refuses (a target on another mount) leaves the rewrite in place.
  selhaniPri = {WriteStep::Rename};
  selhani = EXDEV;
  EXPECT_EQ(replaceFile(slozka / "stary.kex", Nove), ioOk);
  EXPECT_EQ(readBytes(slozka / "stary.kex"), Nove);
  EXPECT_EQ(listFolder(slozka), "stary.kex");
}

TEST_F(ReplaceFile, GivesAFlushFailureTheCodeOfItsOwnNumber) {
  const std::pair<int, const char*> chyby[] = {
      {EINVAL, "I/O error 22"}, {EIO, "I/O error 5"}, {ENOSPC, "Disk full"}, {EDQUOT, "Disk full"}};
  smrtPri.reset();
  bezNepojmenovanych = false;
  selhaniPri = {WriteStep::Flush, WriteStep::RewriteFlush};  // of the new file, and of the rewrite
  setWriteStepHook(&stepHook);
  for (const auto& [cislo, zprava] : chyby) {
    selhani = cislo;
    EXPECT_EQ(ZpravaChyby(replaceFile(file("stary.kex"), Nove)), zprava) << cislo;
    EXPECT_EQ(ZpravaChyby(replaceFile(slozka / "novy.kex", Nove)), zprava) << cislo;
    EXPECT_EQ(listFolder(slozka), "stary.kex") << cislo;
  }
}

TEST_F(ReplaceFile, TakesTheLongestNameTheFileSystemTakes) {
  const std::string jmeno(255, 'd');
  ASSERT_EQ(replaceFile(slozka / jmeno, Stare), ioOk);
  ASSERT_EQ(replaceFile(slozka / jmeno, Nove), ioOk);
  EXPECT_EQ(readBytes(slozka / jmeno), Nove);
  EXPECT_EQ(listFolder(slozka), jmeno);
}

// A pipe that the test holds open at both ends, so that nobody else's end is missing.
class HeldPipe {
 public:
  explicit HeldPipe(const fs::path& cesta) {
    if (::mkfifo(cesta.c_str(), 0600) == 0) fd_ = ::open(cesta.c_str(), O_RDWR | O_NONBLOCK);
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
  const HeldPipe tichy(slozka / "tichy");
  const HeldPipe plny(slozka / "plny");
  ASSERT_GE(tichy.fd(), 0);
  ASSERT_GE(plny.fd(), 0);
  const std::string vypln(65536, 'v');
  while (::write(plny.fd(), vypln.data(), vypln.size()) > 0) {
  }
  while (::write(plny.fd(), "v", 1) == 1) {
  }

  const auto zacatek = Clock::now();
  TPostava postava{};
  std::memset(&postava, 'p', sizeof postava);
  const TPostava puvodni = postava;
  const IoKod nacteni = NactiPostavu(postava, slozka / "tichy");
  const auto poNacteni = Clock::now();
  const IoKod ulozeni = UlozPostavu(postava, slozka / "plny");
  const auto poUlozeni = Clock::now();

  const std::string vyprsel = "I/O error " + std::to_string(ETIMEDOUT);
  EXPECT_EQ(ZpravaChyby(nacteni), vyprsel);
  EXPECT_EQ(ZpravaChyby(ulozeni), vyprsel);
  EXPECT_EQ(std::memcmp(&postava, &puvodni, sizeof postava), 0);
  for (const auto doba : {poNacteni - zacatek, poUlozeni - poNacteni}) {
    EXPECT_GE(doba, NonRegularFileWait - std::chrono::milliseconds(50));
    EXPECT_LT(doba, NonRegularFileWait + std::chrono::seconds(3));
  }
}

TEST_F(ReplaceFile, FailsWithDiskFullAtTheFileSizeLimitAndTheProgramGoesOn) {
  const fs::path dlouhy = file("dlouhy.kex", std::string(1000, 'x'));
  const auto kody = testing::runInChild([&] {
    std::signal(SIGXFSZ, SIG_DFL);  // as the program starts
    rlimit mala{100, 100};
    if (::setrlimit(RLIMIT_FSIZE, &mala) != 0) return -1;
    const IoKod stary = replaceFile(dlouhy, Nove);
    const IoKod novy = replaceFile(slozka / "novy.kex", Nove);
    return stary == novy ? stary : -2;
  });
  ASSERT_TRUE(kody) << "the program died of the signal";
  EXPECT_EQ(*kody, ioDiskFull);
  EXPECT_EQ(readBytes(dlouhy), std::string(1000, 'x'));
  EXPECT_EQ(listFolder(slozka), "dlouhy.kex");
}

constexpr IoKod WrongContent = -2, WrongFolder = -3;

TEST_F(ReplaceFile, SavesInPlaceOnAFullDiskWhenTheOldFileIsLongEnough) {
  const fs::path disk = slozka / "disk";
  fs::create_directory(disk);
  const auto kod = testing::runWithOwnMounts([&]() -> IoKod {
    if (::mount("kex-test", disk.c_str(), "tmpfs", 0, "size=64k") != 0) return -1;
    writeBytes(disk / "dlouhy.kex", std::string(4096, 'x'));
    writeBytes(disk / "kratky.kex", Stare);  // shorter than its new content by pages
    {
      std::ofstream vypln(disk / "vypln", std::ios::binary);
      const std::string blok(4096, 'v');
      while (vypln.write(blok.data(), static_cast<std::streamsize>(blok.size()))) {
      }
    }
    if (replaceFile(disk / "dlouhy.kex", Nove) != ioOk) return 1;
    if (readBytes(disk / "dlouhy.kex") != Nove) return WrongContent;
    const IoKod kratky = replaceFile(disk / "kratky.kex", std::string(std::size_t{3} * 4096, 'N'));
    if (readBytes(disk / "kratky.kex") != Stare) return WrongContent;
    if (listFolder(disk) != "dlouhy.kex kratky.kex vypln") return WrongFolder;
    return kratky;
  });
  if (!kod || *kod == -1) GTEST_SKIP() << "needs a mount of its own, which this process may not make";
  EXPECT_EQ(*kod, ioDiskFull) << "1: the long file was not saved in place";
}

TEST_F(ReplaceFile, RewritesABindMountedFileInPlaceFromEitherSide) {
  const fs::path zdroj = file("zdroj.kex");
  const fs::path pripojeny = file("pripojeny.kex", "");
  const auto kod = testing::runWithOwnMounts([&]() -> IoKod {
    if (::mount(zdroj.c_str(), pripojeny.c_str(), nullptr, MS_BIND, nullptr) != 0) return -1;
    // The mounted-on side, then the source: the mount shows what the source holds.
    for (const auto& [cesta, obsah] : {std::pair{pripojeny, Nove}, std::pair{zdroj, std::string(508, 'z')}}) {
      if (const IoKod ulozeni = replaceFile(cesta, obsah)) return ulozeni;
      if (readBytes(zdroj) != obsah || readBytes(pripojeny) != obsah) return WrongContent;
    }
    return ioOk;
  });
  if (!kod || *kod == -1) GTEST_SKIP() << "needs a mount of its own, which this process may not make";
  EXPECT_EQ(*kod, ioOk);
  EXPECT_EQ(listFolder(slozka), "pripojeny.kex zdroj.kex");
}

}  // namespace
}  // namespace kex
