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
#include "tests/files/local_socket.h"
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

class SaveUnderFault : public testing::SaveTest {
 protected:
  // A file rewritten in place: it has a second name in a folder of its own.
  fs::path linkedFile(const std::string& jmeno, const std::string& obsah = Stare) {
    fs::path cesta = file(jmeno, obsah);
    fs::create_directories(slozka / "jinde");
    fs::create_hard_link(cesta, slozka / "jinde" / jmeno);
    return cesta;
  }
};

// What the step hook does: the step it acts at and the file it moves away there, or changes.
WriteStep krokHaku = WriteStep::Flush;
fs::path cilHaku;
enum class Cin { Presun, Zmena, Vytvoreni, Signal } cinHaku = Cin::Presun;

int hook(WriteStep krok) {
  if (krok != krokHaku) return 0;
  switch (cinHaku) {
    case Cin::Presun: fs::rename(cilHaku, cilHaku.parent_path() / "zaloha.kex"); break;
    case Cin::Zmena: ::chmod(cilHaku.c_str(), 0600); break;
    case Cin::Vytvoreni: writeBytes(cilHaku, "another save's"); break;
    case Cin::Signal:
      ::kill(::getpid(), SIGTERM);  // to the process, which any of its threads may take
      break;
  }
  return 0;
}

TEST_F(SaveUnderFault, ATargetMovedAwayDuringTheSaveGetsNothing) {
  // By a rename over it, and in place.
  for (const bool spojeny : {false, true}) {
    cilHaku = spojeny ? linkedFile("postava.kex") : file("postava.kex");
    krokHaku = spojeny ? WriteStep::Write : WriteStep::Flush;
    cinHaku = Cin::Presun;
    setWriteStepHook(&hook);
    EXPECT_EQ(ZpravaChyby(replaceFile(cilHaku, Nove)), "File was moved or replaced while it was being saved")
        << spojeny;
    setWriteStepHook(nullptr);
    EXPECT_EQ(readBytes(slozka / "zaloha.kex"), Stare) << spojeny;
    EXPECT_FALSE(fs::exists(cilHaku)) << spojeny;
    EXPECT_TRUE(leftRecoveryCopies().empty());
    fs::remove_all(slozka / "jinde");
    fs::remove(slozka / "zaloha.kex");
    EXPECT_EQ(listFolder(slozka), "") << spojeny;
  }
}

TEST_F(SaveUnderFault, APermissionChangedDuringTheSaveStays) {
  cilHaku = file("postava.kex");
  ASSERT_EQ(::chmod(cilHaku.c_str(), 0644), 0);
  krokHaku = WriteStep::Flush;  // after the new file has been given the old one's permissions
  cinHaku = Cin::Zmena;
  setWriteStepHook(&hook);
  ASSERT_EQ(replaceFile(cilHaku, Nove), ioOk);
  struct stat st {};
  ASSERT_EQ(::stat(cilHaku.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600U);
  EXPECT_EQ(readBytes(cilHaku), Nove);
}

TEST_F(SaveUnderFault, ANewFileThatAnotherSaveMadeMeanwhileIsReplaced) {
  cilHaku = slozka / "nova.kex";
  krokHaku = WriteStep::Rename;
  cinHaku = Cin::Vytvoreni;
  setWriteStepHook(&hook);
  EXPECT_EQ(replaceFile(cilHaku, Nove), ioOk);
  EXPECT_EQ(readBytes(cilHaku), Nove);
  EXPECT_EQ(listFolder(slozka), "nova.kex");
}

TEST_F(SaveUnderFault, SignalsWaitForTheRewriteWhicheverThreadTheyReach) {
  cilHaku = linkedFile("postava.kex");
  const auto kod = testing::runInChild([&] {
    // A second thread, which the signal may reach instead of the saving one.
    std::thread([] { ::pause(); }).detach();
    krokHaku = WriteStep::Rewrite;
    cinHaku = Cin::Signal;
    setWriteStepHook(&hook);
    return replaceFile(cilHaku, Nove);
  });
  EXPECT_FALSE(kod) << "the signal was to end the child once the file was saved";
  EXPECT_EQ(readBytes(cilHaku), Nove);
  EXPECT_TRUE(leftRecoveryCopies().empty());
}

TEST_F(SaveUnderFault, ConcurrentSavesInPlaceNeverMix) {
  constexpr std::size_t Delka = std::size_t{4} << 20;
  const fs::path cesta = linkedFile("davka.jsonl", std::string(Delka, 'o'));
  std::vector<pid_t> deti;
  for (const char znak : {'A', 'B'}) {
    const pid_t dite = ::fork();
    if (dite == 0) {
      const std::string obsah(Delka, znak);
      for (int i = 0; i < 6; ++i) {
        if (replaceFile(cesta, obsah) != ioOk) ::_exit(1);
      }
      ::_exit(0);
    }
    deti.push_back(dite);
  }
  int smisenych = 0;
  for (int cteni = 0; cteni < 20; ++cteni) {
    InputFile f;
    std::string obsah(Delka, '\0');
    ASSERT_EQ(f.open(cesta), ioOk);
    ASSERT_EQ(f.readExactly(obsah.data(), obsah.size()), ioOk);
    ASSERT_EQ(f.close(), ioOk);
    smisenych += obsah.find_first_not_of(obsah[0]) != std::string::npos;
  }
  for (const pid_t dite : deti) {
    int stav = 0;
    ::waitpid(dite, &stav, 0);
    EXPECT_TRUE(WIFEXITED(stav) && WEXITSTATUS(stav) == 0);
  }
  EXPECT_EQ(smisenych, 0);
  const std::string konec = readBytes(cesta);
  EXPECT_EQ(konec.find_first_not_of(konec[0]), std::string::npos);
}

TEST_F(SaveUnderFault, ADanglingLinksDestinationAppearsOnlyComplete) {
  fs::create_symlink("cil.kex", slozka / "odkaz.kex");
  for (const WriteStep krok : {WriteStep::Write, WriteStep::Flush, WriteStep::Rename}) {
    krokHaku = krok;
    const auto kod = testing::runInChild([&] {
      setWriteStepHook([](WriteStep k) -> int {
        if (k == krokHaku) ::raise(SIGKILL);
        return 0;
      });
      return replaceFile(slozka / "odkaz.kex", Nove);
    });
    EXPECT_FALSE(kod);
    EXPECT_EQ(listFolder(slozka), "odkaz.kex") << static_cast<int>(krok);
  }
  ASSERT_EQ(replaceFile(slozka / "odkaz.kex", Nove), ioOk);
  EXPECT_EQ(readBytes(slozka / "cil.kex"), Nove);
  EXPECT_TRUE(fs::is_symlink(slozka / "odkaz.kex"));
}

TEST_F(SaveUnderFault, ALinkAtAProgramsOwnNameIsReplacedNeverFollowed) {
  fs::create_directories(slozka / "venku");
  const fs::path venku = file("venku/cil.kex", "precious");
  fs::create_directories(slozka / "davka");
  fs::create_symlink("../venku/cil.kex", slozka / "davka" / "zaplneny.kex");
  fs::create_symlink("../venku/novy.kex", slozka / "davka" / "visici.kex");
  for (const char* jmeno : {"zaplneny.kex", "visici.kex"}) {
    ASSERT_EQ(replaceFile(slozka / "davka" / jmeno, Nove, LastLink::Replace), ioOk) << jmeno;
    EXPECT_FALSE(fs::is_symlink(slozka / "davka" / jmeno)) << jmeno;
    EXPECT_EQ(readBytes(slozka / "davka" / jmeno), Nove) << jmeno;
  }
  EXPECT_EQ(readBytes(venku), "precious");
  EXPECT_EQ(listFolder(slozka / "venku"), "cil.kex");
}

// The value of one of the kernel's protections of sticky folders; 0 where it is off or unknown.
int protection(const char* jmeno) {
  std::ifstream nastaveni(std::string("/proc/sys/fs/") + jmeno);
  int hodnota = 0;
  nastaveni >> hodnota;  // stays 0 where it cannot be read
  return hodnota;
}

TEST_F(SaveUnderFault, AnotherUsersFileOrPipeInAStickyFolderIsRefusedAsTheShellRefusesIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to plant another user's file";
  const bool soubory = protection("protected_regular") >= 1;
  const bool roury = protection("protected_fifos") >= 1;
  if (!soubory && !roury)
    GTEST_SKIP() << "fs.protected_regular and fs.protected_fifos are 0 on this machine, so the kernel allows it";
  ASSERT_EQ(::chmod(slozka.c_str(), 01777), 0);
  const fs::path zasazeny = file("zasazeny.kex");
  ASSERT_EQ(::chmod(zasazeny.c_str(), 0666), 0);
  ASSERT_EQ(::chown(zasazeny.c_str(), NobodyId, NobodyId), 0);
  ASSERT_EQ(::mkfifo((slozka / "roura").c_str(), 0666), 0);
  ASSERT_EQ(::chown((slozka / "roura").c_str(), NobodyId, NobodyId), 0);
  const int ctenar = ::open((slozka / "roura").c_str(), O_RDONLY | O_NONBLOCK);
  if (soubory) {
    EXPECT_EQ(replaceFile(zasazeny, Nove), ioAccessDenied);
    EXPECT_EQ(readBytes(zasazeny), Stare);
  }
  if (roury) {
    EXPECT_EQ(replaceFile(slozka / "roura", Nove), ioAccessDenied);
    char bajt = 0;
    EXPECT_LE(::read(ctenar, &bajt, 1), 0);
  }
  ::close(ctenar);
}

TEST_F(SaveUnderFault, ThePipeWithoutAReaderAndTheSocketAreRefusedAtOnce) {
  ASSERT_EQ(::mkfifo((slozka / "roura").c_str(), 0600), 0);
  const testing::LocalSocket zasuvka(slozka / "zasuvka");
  ASSERT_TRUE(zasuvka.bound());
  for (const char* jmeno : {"roura", "zasuvka"}) {
    OutputFile soubor;
    EXPECT_EQ(ZpravaChyby(soubor.open(slozka / jmeno)), "I/O error " + std::to_string(ENXIO)) << jmeno;
    EXPECT_FALSE(soubor.targetTouched());
  }
}

TEST_F(SaveUnderFault, ASlowButSteadyReaderGetsTheWholeOutput) {
  ASSERT_EQ(::mkfifo((slozka / "roura").c_str(), 0600), 0);
  constexpr std::size_t Delka = std::size_t{2} << 20;  // 32 pipe-fulls: longer than the bound at this pace
  std::atomic<std::size_t> precteno{0};
  std::thread ctenar([&] {
    const int fd = ::open((slozka / "roura").c_str(), O_RDONLY);
    std::string kus(65536, '\0');
    for (ssize_t n = 1; n > 0;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      n = ::read(fd, kus.data(), kus.size());
      if (n > 0) precteno += static_cast<std::size_t>(n);
    }
    ::close(fd);
  });
  OutputFile soubor;
  IoKod kod = ioOk;
  for (int pokus = 0; pokus < 200 && (kod = soubor.open(slozka / "roura")) != ioOk; ++pokus)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));  // until the reader has opened it
  ASSERT_EQ(kod, ioOk);
  const std::string kus(std::size_t{1} << 18, 'k');
  for (std::size_t i = 0; i < Delka / kus.size() && kod == ioOk; ++i) kod = soubor.write(kus);
  if (kod == ioOk) kod = soubor.commit();
  ctenar.join();
  EXPECT_EQ(kod, ioOk);
  EXPECT_EQ(precteno.load(), Delka);
}

TEST_F(SaveUnderFault, StandardOutputWaitsOnAFullPipeOpenedWithoutBlocking) {
  int trubka[2];
  ASSERT_EQ(::pipe(trubka), 0);
  constexpr std::size_t Delka = std::size_t{1} << 20;
  const pid_t dite = ::fork();
  if (dite == 0) {
    ::close(trubka[0]);
    ::fcntl(trubka[1], F_SETFL, ::fcntl(trubka[1], F_GETFL) | O_NONBLOCK);
    ::dup2(trubka[1], STDOUT_FILENO);
    ::_exit(writeStandardOutput(std::string(Delka, 'v')) == ioOk ? 0 : 1);
  }
  ::close(trubka[1]);
  std::size_t precteno = 0;
  std::string kus(65536, '\0');
  for (ssize_t n = 1; n > 0;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    n = ::read(trubka[0], kus.data(), kus.size());
    if (n > 0) precteno += static_cast<std::size_t>(n);
  }
  ::close(trubka[0]);
  int stav = 0;
  ::waitpid(dite, &stav, 0);
  EXPECT_TRUE(WIFEXITED(stav) && WEXITSTATUS(stav) == 0);
  EXPECT_EQ(precteno, Delka);
}

TEST_F(SaveUnderFault, APipeWhoseReaderWentAwaySaysWhatItGot) {
  int trubka[2];
  ASSERT_EQ(::pipe(trubka), 0);
  const fs::path roura = "/proc/self/fd/" + std::to_string(trubka[1]);
  OutputFile soubor;
  ASSERT_EQ(soubor.open(roura), ioOk);
  ASSERT_EQ(soubor.write("the first piece"), ioOk);
  ::close(trubka[0]);
  EXPECT_EQ(ZpravaChyby(soubor.write("the second")), "I/O error " + std::to_string(EPIPE));
  EXPECT_TRUE(soubor.targetTouched());
  ::close(trubka[1]);
}

// A disk that is full, of a size small enough to fill: tmpfs, or ext4 in a file on a loop
// device. Made in a child with its own mounts; false where it cannot be had.
bool mountSmallDisk(const fs::path& disk, bool ext4) {
  if (!ext4) return ::mount("kex-test", disk.c_str(), "tmpfs", 0, "size=256k") == 0;
  const fs::path obraz = disk.parent_path() / "disk.img";
  const std::string prikaz = "mkfs.ext4 -q -F -b 1024 '" + obraz.string() + "' 2M >/dev/null 2>&1 && mount -o loop '" +
                             obraz.string() + "' '" + disk.string() + "' >/dev/null 2>&1";
  return std::system(prikaz.c_str()) == 0;
}

void fill(const fs::path& disk) {
  std::ofstream vypln(disk / "vypln", std::ios::binary);
  const std::string blok(1024, 'v');
  while (vypln.write(blok.data(), static_cast<std::streamsize>(blok.size()))) {
  }
}

TEST_F(SaveUnderFault, AFullDiskChangesNoByteOfAFileRewrittenInPlace) {
  for (const bool ext4 : {false, true}) {
    const fs::path disk = slozka / (ext4 ? "ext4" : "tmpfs");
    fs::create_directory(disk);
    const auto kod = testing::runWithOwnMounts([&]() -> IoKod {
      if (!mountSmallDisk(disk, ext4)) return -1;
      // A sparse old file: its hole needs space that a full disk does not have.
      const fs::path cesta = disk / "ridky.kex";
      {
        std::ofstream f(cesta, std::ios::binary);
        f << "head";
        f.seekp(std::streamoff{64} * 1024);
        f << "tail";
      }
      const std::string stary = readBytes(cesta);
      fs::create_hard_link(cesta, disk / "druhe-jmeno.kex");
      fill(disk);
      OutputFile soubor;
      const auto uloz = [&] {
        if (const IoKod kod = soubor.open(cesta)) return kod;
        if (const IoKod kod = soubor.write(std::string(std::size_t{96} * 1024, 'N'))) return kod;
        return soubor.commit();
      };
      const IoKod vysledek = uloz();
      if (readBytes(cesta) != stary || soubor.targetTouched()) return -2;
      const std::string zbylo = listFolder(disk);
      if (!leftRecoveryCopies().empty() ||
          (zbylo != "druhe-jmeno.kex lost+found ridky.kex vypln" && zbylo != "druhe-jmeno.kex ridky.kex vypln"))
        return -3;
      return vysledek;
    });
    if (!kod || *kod == -1) {
      std::cout << "skipped: " << (ext4 ? "ext4" : "tmpfs") << ": needs a mount of its own\n";
      continue;
    }
    EXPECT_EQ(*kod, ioDiskFull) << (ext4 ? "ext4" : "tmpfs") << ": -2 the old file changed, -3 something was left";
  }
}

}  // namespace
}  // namespace kex
