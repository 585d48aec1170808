#include "files/soubor.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "files/export.h"
#include "tests/support/bytes.h"
#include "tests/support/folder_test.h"
#include "tests/support/unprivileged.h"

namespace kex {
namespace {

using testing::bytesOf;
using testing::listFolder;
using testing::readBytes;
using testing::writeBytes;
namespace fs = std::filesystem;

// Every byte set, padding and the bytes after each string's text included.
TPostava patterned(unsigned char zacatek) {
  TPostava p{};
  auto* b = reinterpret_cast<unsigned char*>(&p);
  for (std::size_t i = 0; i < sizeof p; ++i) b[i] = static_cast<unsigned char>(zacatek + i * 37);
  p.jmeno.delka = 5;
  return p;
}

class CharacterFile : public testing::FolderTest {
 protected:
  const TPostava postava = patterned(11);
};

TEST_F(CharacterFile, SavesTheRecordByteForByteAndLoadsItBack) {
  const fs::path cesta = slozka / "postava.kex";
  writeBytes(cesta, std::string(1000, 'x'));  // a longer file is cut to the record

  ASSERT_EQ(UlozPostavu(postava, cesta), ioOk);
  EXPECT_EQ(readBytes(cesta), bytesOf(postava));

  TPostava nacteno = patterned(200);
  ASSERT_EQ(NactiPostavu(nacteno, cesta), ioOk);
  EXPECT_EQ(bytesOf(nacteno), bytesOf(postava));
  EXPECT_EQ(listFolder(slozka), "postava.kex");
}

TEST_F(CharacterFile, LoadsTheFirst508BytesOfALongerFile) {
  const std::string obsah = bytesOf(patterned(3)) + std::string(92, '\x7f');
  writeBytes(slozka / "dlouhy.kex", obsah);
  TPostava nacteno = postava;
  ASSERT_EQ(NactiPostavu(nacteno, slozka / "dlouhy.kex"), ioOk);
  EXPECT_EQ(bytesOf(nacteno), obsah.substr(0, VelikostPostavy));
}

TEST_F(CharacterFile, RefusesAShortFileAndKeepsTheCharacter) {
  const std::string obsah = bytesOf(patterned(90));
  for (std::size_t delka = 0; delka < VelikostPostavy; ++delka) {
    writeBytes(slozka / "kratky.kex", obsah.substr(0, delka));
    TPostava nacteno = postava;
    ASSERT_EQ(NactiPostavu(nacteno, slozka / "kratky.kex"), ioReadBeyondEnd) << delka;
    ASSERT_EQ(bytesOf(nacteno), bytesOf(postava)) << delka;
  }
}

TEST_F(CharacterFile, ReportsWhatTheSystemRefuses) {
  fs::create_directory(slozka / "slozka");
  const std::string dlouheJmeno(300, 'x');
  struct Pripad {
    const char* popis;
    fs::path cesta;
    IoKod kod;
  };
  const Pripad pripady[] = {
      {"missing file", slozka / "neni.kex", ioFileNotFound},
      {"missing folder", slozka / "neni" / "postava.kex", ioFileNotFound},
      {"folder as the file", slozka / "slozka", ioAccessDenied},
      {"name too long", slozka / dlouheJmeno, ioInvalidFilename},
      {"zero byte in the name", fs::path(slozka.string() + std::string("/a\0b", 4)), ioInvalidFilename},
      {"empty name", fs::path(), ioInvalidFilename},
  };
  for (const auto& p : pripady) {
    TPostava nacteno = postava;
    EXPECT_EQ(NactiPostavu(nacteno, p.cesta), p.kod) << p.popis;
    EXPECT_EQ(bytesOf(nacteno), bytesOf(postava)) << p.popis;
  }
}

// Saving and exporting share their failures; each must leave the old target as it was.
class WritingFails : public testing::FolderTest {
 protected:
  using Zapis = IoKod (*)(const TPostava&, const fs::path&);
  static constexpr Zapis Zapisy[] = {&UlozPostavu, &ExportujPostavu};
  const TPostava postava = patterned(11);
  const std::string stare = "old content";
};

TEST_F(WritingFails, OnAPathTheSystemRefuses) {
  fs::create_directory(slozka / "slozka");
  writeBytes(slozka / "slozka" / "uvnitr.kex", stare);
  struct Pripad {
    const char* popis;
    fs::path cesta;
    IoKod kod;
  };
  const Pripad pripady[] = {
      {"missing folder", slozka / "neni" / "postava.kex", ioFileNotFound},
      {"folder as the file", slozka / "slozka", ioAccessDenied},
      {"name too long", slozka / std::string(300, 'x'), ioInvalidFilename},
      {"zero byte in the name", fs::path(slozka.string() + std::string("/a\0b", 4)), ioInvalidFilename},
  };
  for (const Zapis zapis : Zapisy) {
    for (const auto& p : pripady) {
      EXPECT_EQ(zapis(postava, p.cesta), p.kod) << p.popis;
      EXPECT_EQ(listFolder(slozka), "slozka") << p.popis;  // nothing left behind, no "a" made
      EXPECT_EQ(readBytes(slozka / "slozka" / "uvnitr.kex"), stare) << p.popis;
    }
  }
}

TEST_F(WritingFails, OnAFullDeviceAndLeavesItADevice) {
  if (!fs::is_character_file("/dev/full")) GTEST_SKIP() << "this system has no /dev/full";
  for (const Zapis zapis : Zapisy) {
    EXPECT_EQ(zapis(postava, "/dev/full"), ioDiskFull);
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
  for (int i = 0; i < 2; ++i) kody[i] = Zapisy[i](postava, slozka / "stary.kex");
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

TEST_F(CharacterFile, WorksWithCzechLettersAndSpacesInThePath) {
  const fs::path cesta = slozka / "Moje postavy" / "Příliš žluťoučký kůň";
  fs::create_directories(cesta);
  ASSERT_EQ(UlozPostavu(postava, cesta / "Bezejmenný hrdina.kex"), ioOk);
  TPostava nacteno = patterned(0);
  ASSERT_EQ(NactiPostavu(nacteno, cesta / "Bezejmenný hrdina.kex"), ioOk);
  EXPECT_EQ(bytesOf(nacteno), bytesOf(postava));
  ASSERT_EQ(ExportujPostavu(postava, cesta / "Bezejmenný hrdina.txt"), ioOk);
  EXPECT_EQ(readBytes(cesta / "Bezejmenný hrdina.txt"), TextExportu(postava));
}

}  // namespace
}  // namespace kex
