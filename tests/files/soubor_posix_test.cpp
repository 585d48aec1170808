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

TEST_F(WritingFails, OnAFullDeviceAndLeavesItADevice) {
  if (!fs::is_character_file("/dev/full")) GTEST_SKIP() << "this system has no /dev/full";
  for (const Write write : Writes) {
    EXPECT_EQ(write(postava, "/dev/full"), ioDiskFull);
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
  }
}

TEST_F(WritingFails, WhenTheFileReachesTheSizeLimitAndKeepsTheOldFile) {
  writeBytes(slozka / "stary.kex", stare);
  rlimit puvodni{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &puvodni), 0);
  rlimit mala = puvodni;
  mala.rlim_cur = 100;  // the write stops short after 100 bytes
  const auto puvodniSignal = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &mala), 0);
  IoKod kody[2];
  for (int i = 0; i < 2; ++i) kody[i] = Writes[i](postava, slozka / "stary.kex");
  ::setrlimit(RLIMIT_FSIZE, &puvodni);
  std::signal(SIGXFSZ, puvodniSignal);

  for (const IoKod kod : kody) EXPECT_EQ(kod, ioDiskFull);
  EXPECT_EQ(readBytes(slozka / "stary.kex"), stare);
  EXPECT_EQ(listFolder(slozka), "stary.kex");
}

TEST_F(WritingFails, WithTooManyOpenFiles) {
  writeBytes(slozka / "stary.kex", stare);
  rlimit puvodni{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &puvodni), 0);
  const int volny = ::open("/dev/null", O_RDONLY);  // the lowest free descriptor
  ASSERT_GE(volny, 0);
  ::close(volny);
  rlimit zadny = puvodni;
  zadny.rlim_cur = static_cast<rlim_t>(volny);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &zadny), 0);
  TPostava nacteno = postava;
  const IoKod kody[] = {UlozPostavu(postava, slozka / "stary.kex"), ExportujPostavu(postava, slozka / "stary.kex"),
                        NactiPostavu(nacteno, slozka / "stary.kex")};
  ::setrlimit(RLIMIT_NOFILE, &puvodni);

  for (const IoKod kod : kody) EXPECT_EQ(kod, ioTooManyOpenFiles);
  EXPECT_EQ(readBytes(slozka / "stary.kex"), stare);
}

TEST_F(WritingFails, OnAReadOnlyFileAndKeepsIt) {
  const fs::path cesta = slozka / "chraneny.kex";
  writeBytes(cesta, stare);
  fs::permissions(cesta, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const auto kod = testing::runUnprivileged(slozka, [&] {
    const IoKod ulozeni = UlozPostavu(postava, cesta);
    const IoKod export_ = ExportujPostavu(postava, cesta);
    return ulozeni == export_ ? ulozeni : -1;
  });
  if (!kod) GTEST_SKIP() << "needs a user whom file permissions bind, and root cannot become one here";
  EXPECT_EQ(*kod, ioAccessDenied);
  EXPECT_EQ(readBytes(cesta), stare);
  EXPECT_EQ(listFolder(slozka), "chraneny.kex");
}

TEST_F(WritingFails, ToCreateAFileInAFolderWithoutWriteRights) {
  const fs::path zavrena = slozka / "zavrena";
  fs::create_directory(zavrena);
  writeBytes(zavrena / "stary.kex", stare);
  fs::permissions(zavrena, fs::perms::owner_read | fs::perms::owner_exec);
  const auto kod = testing::runUnprivileged(slozka, [&] {
    const IoKod ulozeni = UlozPostavu(postava, zavrena / "novy.kex");
    const IoKod export_ = ExportujPostavu(postava, zavrena / "novy.txt");
    return ulozeni == export_ ? ulozeni : -1;
  });
  if (!kod) GTEST_SKIP() << "needs a user whom file permissions bind, and root cannot become one here";
  EXPECT_EQ(*kod, ioAccessDenied);
  EXPECT_EQ(readBytes(zavrena / "stary.kex"), stare);
  EXPECT_EQ(listFolder(zavrena), "stary.kex");
}

TEST_F(CharacterFile, KeepsTheTargetsPermissionsAndGivesANewFileTheUsualOnes) {
  writeBytes(slozka / "stary.kex", "x");
  const auto prava = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(slozka / "stary.kex", prava);
  ASSERT_EQ(UlozPostavu(postava, slozka / "stary.kex"), ioOk);
  EXPECT_EQ(fs::status(slozka / "stary.kex").permissions(), prava);

  const mode_t maska = ::umask(0);
  ::umask(maska);
  ASSERT_EQ(UlozPostavu(postava, slozka / "novy.kex"), ioOk);
  EXPECT_EQ(fs::status(slozka / "novy.kex").permissions(), static_cast<fs::perms>(0666 & ~maska));
}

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
  const fs::path roura = slozka / "roura";
  ASSERT_EQ(::mkfifo(roura.c_str(), 0600), 0);
  // Nobody reads it yet: the save fails at once instead of waiting for a reader.
  const IoKod bezCtenare = UlozPostavu(postava, roura);
  EXPECT_EQ(ZpravaChyby(bezCtenare), "I/O error " + std::to_string(ENXIO));

  const int ctenar = ::open(roura.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(ctenar, 0);
  EXPECT_EQ(UlozPostavu(postava, roura), ioOk);
  std::string prijato(VelikostPostavy + 1, '\0');
  EXPECT_EQ(::read(ctenar, prijato.data(), prijato.size()), static_cast<ssize_t>(VelikostPostavy));
  ::close(ctenar);
  EXPECT_EQ(prijato.substr(0, VelikostPostavy), bytesOf(postava));
  EXPECT_TRUE(fs::is_fifo(roura));
}

}  // namespace
}  // namespace kex
