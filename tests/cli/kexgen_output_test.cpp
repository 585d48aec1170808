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

const Args Davka = {"new", "-r", "0", "-c", "0", "-n", "20000", "-f", "jsonl", "--seed", "5"};

class KexgenOutput : public testing::FolderTest {
 protected:
  void SetUp() override {
    FolderTest::SetUp();
    fs::create_directory(slozka / "cache");
    ::setenv("XDG_CACHE_HOME", (slozka / "cache").c_str(), 1);
  }
  testing::Run run(const Args& args) { return testing::runKexgen(args, slozka); }
};

TEST_F(KexgenOutput, TheFileSizeLimitIsADiskFullNotASignal) {
  const auto kod = testing::runInChild([&] {
    std::signal(SIGXFSZ, SIG_DFL);  // as a shell starts it
    rlimit mala{65536, 65536};
    if (::setrlimit(RLIMIT_FSIZE, &mala) != 0) return -1;
    const auto doVystupu = run(Davka);
    const auto doSouboru = run(with(Davka, {"-o", (slozka / "davka.jsonl").string()}));
    const bool dobre =
        doVystupu.status == 1 && doVystupu.err == "kexgen: standard output: Disk full.\n" && doSouboru.status == 1 &&
        doSouboru.err == "kexgen: " + (slozka / "davka.jsonl").string() + ": Disk full. Nothing was written.\n";
    return dobre ? 0 : 1;
  });
  ASSERT_TRUE(kod);
  EXPECT_EQ(*kod, 0);
  EXPECT_FALSE(fs::exists(slozka / "davka.jsonl"));
}

// kexgen with standard output into a pipe of which the test reads `kolik` bytes and then
// closes it; its wait status and what it wrote to standard error.
std::pair<int, std::string> readAndGoAway(const Args& args, const fs::path& slozka, std::size_t kolik) {
  int trubka[2];
  if (::pipe(trubka) != 0) return {-1, ""};
  const fs::path err = slozka / ".kexgen-stderr";
  posix_spawn_file_actions_t akce;
  posix_spawn_file_actions_init(&akce);
  posix_spawn_file_actions_addclose(&akce, trubka[0]);
  posix_spawn_file_actions_adddup2(&akce, trubka[1], 1);
  posix_spawn_file_actions_addopen(&akce, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const pid_t pid = testing::spawnWith(KEXGEN_PATH, args, akce);
  posix_spawn_file_actions_destroy(&akce);
  ::close(trubka[1]);
  std::string kus(kolik, '\0');
  for (std::size_t precteno = 0; pid > 0 && precteno < kolik;) {
    const ssize_t n = ::read(trubka[0], kus.data(), kolik - precteno);
    if (n <= 0) break;
    precteno += static_cast<std::size_t>(n);
  }
  ::close(trubka[0]);
  int stav = -1;
  if (pid > 0) ::waitpid(pid, &stav, 0);
  return {stav, readBytes(err)};
}

TEST_F(KexgenOutput, AReaderThatGoesAwayEndsItQuietlyAlsoWithTheSignalIgnored) {
  for (const bool ignorovany : {false, true}) {
    const auto kod = testing::runInChild([&] {
      std::signal(SIGPIPE, ignorovany ? SIG_IGN : SIG_DFL);  // what the caller hands on
      const auto [stav, err] = readAndGoAway(Davka, slozka, 100);
      return WIFSIGNALED(stav) && WTERMSIG(stav) == SIGPIPE && err.empty() ? 0 : 1;
    });
    ASSERT_TRUE(kod);
    EXPECT_EQ(*kod, 0) << (ignorovany ? "SIGPIPE ignored" : "SIGPIPE as usual");
  }
}

TEST_F(KexgenOutput, APipeThatTookPartOfTheBatchIsNotToldNothingWasWritten) {
  const fs::path roura = slozka / "roura";
  ASSERT_EQ(::mkfifo(roura.c_str(), 0600), 0);
  std::thread ctenar([&] {
    const int fd = ::open(roura.c_str(), O_RDONLY);
    std::string kus(100000, '\0');
    for (std::size_t precteno = 0; fd >= 0 && precteno < kus.size();) {
      const ssize_t n = ::read(fd, kus.data(), kus.size() - precteno);
      if (n <= 0) break;
      precteno += static_cast<std::size_t>(n);
    }
    ::close(fd);
  });
  const auto r = run(with(Davka, {"-o", roura.string(), "--force"}));
  ctenar.join();
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "kexgen: " + roura.string() + ": I/O error 32. The output is incomplete.\n");
}

TEST_F(KexgenOutput, ShowWaitsForAPipesWriterAsForStandardInput) {
  ASSERT_EQ(run({"new", "-r", "0", "-c", "0", "-f", "kex", "--seed", "3", "-o", (slozka / "a.kex").string()}).status,
            0);
  const std::string zaznam = readBytes(slozka / "a.kex");
  int trubka[2];
  ASSERT_EQ(::pipe(trubka), 0);
  const fs::path out = slozka / ".out";
  constexpr int Cislo = 50;  // above any descriptor the test itself holds
  posix_spawn_file_actions_t akce;
  posix_spawn_file_actions_init(&akce);
  posix_spawn_file_actions_addclose(&akce, trubka[1]);
  posix_spawn_file_actions_adddup2(&akce, trubka[0], Cislo);
  posix_spawn_file_actions_addopen(&akce, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const pid_t pid = testing::spawnWith(KEXGEN_PATH, {"show", "/dev/fd/" + std::to_string(Cislo)}, akce);
  posix_spawn_file_actions_destroy(&akce);
  ASSERT_GT(pid, 0);
  ::close(trubka[0]);
  // Silent for longer than the window would wait, as `<(sleep 3; cat a.kex)` is.
  std::this_thread::sleep_for(NonRegularFileWait + std::chrono::milliseconds(500));
  const auto predtim = std::signal(SIGPIPE, SIG_IGN);  // kexgen may have gone already
  EXPECT_EQ(::write(trubka[1], zaznam.data(), zaznam.size()), static_cast<ssize_t>(zaznam.size()));
  std::signal(SIGPIPE, predtim);
  ::close(trubka[1]);
  int stav = -1;
  ::waitpid(pid, &stav, 0);
  EXPECT_TRUE(WIFEXITED(stav) && WEXITSTATUS(stav) == 0);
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
  fs::create_symlink("../venku/cil.kex", slozka / "sl" / "Bezejmenný 1.kex");
  fs::create_symlink("../venku/visici.kex", slozka / "sl" / "Bezejmenný 2.kex");
  const Args dvojice = {"new", "-r", "0", "-c", "0", "-n", "2", "-f", "kex", "-o", (slozka / "sl").string() + "/"};
  const auto bez = run(dvojice);
  EXPECT_EQ(bez.status, 1) << bez.err;
  EXPECT_NE(bez.err.find("--force replaces it"), std::string::npos) << bez.err;
  const auto s = run(with(dvojice, {"--force"}));
  ASSERT_EQ(s.status, 0) << s.err;
  for (const char* jmeno : {"Bezejmenný 1.kex", "Bezejmenný 2.kex"}) {
    EXPECT_FALSE(fs::is_symlink(slozka / "sl" / jmeno)) << jmeno;
    EXPECT_EQ(readBytes(slozka / "sl" / jmeno).size(), 508U) << jmeno;
  }
  EXPECT_EQ(readBytes(slozka / "venku" / "cil.kex"), "precious");
  EXPECT_EQ(listFolder(slozka / "venku"), "cil.kex");
}

TEST_F(KexgenOutput, TheNextRunNamesTheOldContentAnInterruptedSaveLeft) {
  const fs::path cesta = slozka / "davka.jsonl";
  writeBytes(cesta, "the old batch");
  fs::create_hard_link(cesta, slozka / "druhe-jmeno.jsonl");  // rewritten in place
  const auto kod = testing::runInChild([&] {
    setWriteStepHook([](WriteStep krok) -> int {
      if (krok == WriteStep::Rewrite) ::raise(SIGKILL);
      return 0;
    });
    return replaceFile(cesta, "the new batch");
  });
  ASSERT_FALSE(kod);
  const auto kopie = leftRecoveryCopies();
  ASSERT_EQ(kopie.size(), 1U);
  const auto r = run({"probe", "-r", "0", "-c", "0"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "kexgen: a save of " + cesta.string() + " was interrupted; its old content is in " +
                       kopie[0].kopie.string() + "\n");
  EXPECT_EQ(readBytes(kopie[0].kopie), "the old batch");
}

}  // namespace
}  // namespace kex
