// kexgen against the engine it drives: characters per second of long batches, the ratio of the
// program's time per character to the engine's own generation and evaluation (and level steps)
// measured in the same run, the memory of growing batches, and one character's start-to-exit
// time beside a program that only prints one line.
//
//   kexgen_bench KEXGEN FLOOR [COUNT] [FOLDER]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/batch_random.h"
#include "engine/generovani.h"
#include "engine/list_postavy.h"
#include "engine/uroven.h"
#include "model/konst.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Child {
  double seconds = 0;
  long maxRssKiB = 0;
  int status = -1;
};

// Runs the program with standard output to `out`, and how long it took.
Child spawn(std::vector<std::string> args, const char* out) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t akce;
  posix_spawn_file_actions_init(&akce);
  posix_spawn_file_actions_addopen(&akce, 1, out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  Child c;
  const auto start = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &akce, nullptr, argv.data(), environ) == 0) {
    int stav = 0;
    rusage u{};
    ::wait4(pid, &stav, 0, &u);
    c.status = WIFEXITED(stav) ? WEXITSTATUS(stav) : -1;
    c.maxRssKiB = u.ru_maxrss;
  }
  c.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  posix_spawn_file_actions_destroy(&akce);
  return c;
}

// The engine alone: what kexgen asks of it for each character, with the sheet evaluation the
// window runs after it. Seconds per character.
double engineSeconds(std::uint64_t pocet, int uroven) {
  kex::BatchRandom nahoda(1);
  const kex::FixedDayClock hodiny;
  const kex::OtazkaSpecializace prvni = [](std::string_view, std::string_view) { return kex::Specializace::Prvni; };
  std::size_t soucet = 0;
  const auto start = Clock::now();
  for (std::uint64_t i = 0; i < pocet; ++i) {
    kex::TPostava p{};
    kex::NovaPostava(p, kex::Kuduk, kex::Kouzelnik, nahoda, hodiny);
    while (p.uroven < uroven) kex::ZvysUroven(p, nahoda, prvni);
    soucet += kex::ZobrazPostavu(p, 0, true).show_totrel.size();
  }
  const double s = std::chrono::duration<double>(Clock::now() - start).count();
  if (soucet == 0) std::puts("");  // keeps the loop from being optimised away
  return s / static_cast<double>(pocet);
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: kexgen_bench KEXGEN FLOOR [COUNT] [FOLDER]\n");
    return 2;
  }
  const std::string kexgen = argv[1];
  const std::string floor = argv[2];
  const std::uint64_t pocet = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1000000;
  const std::filesystem::path slozka = argc > 4 ? argv[4] : std::filesystem::temp_directory_path();
  const std::string soubor = (slozka / "kexgen-bench.out").string();

  // Each batch runs five times, each time right after the engine alone, and into a file removed
  // beforehand (freeing the pages of the run before is not the batch's work). The best of five
  // is what the program costs on this machine; the median of the pairs' ratios shows the spread.
  constexpr int Rounds = 5;
  std::printf("%-30s %12s %10s %12s %8s %14s\n", "batch", "chars/s", "ns/char", "engine ns", "ratio", "median ratio");
  for (const int uroven : {1, 36}) {
    for (const char* format : {"csv", "jsonl"}) {
      // "-o": the safe replace of the window's save, from the batch spooled on disk;
      // ">": standard output into a file, as a shell redirection gives it.
      for (const bool spool : {true, false}) {
        std::vector<std::string> args = {kexgen,   "new",
                                         "-r",     "kuduk",
                                         "-c",     "kouzelnik",
                                         "-l",     std::to_string(uroven),
                                         "-n",     std::to_string(pocet),
                                         "-f",     format,
                                         "--seed", "1"};
        if (spool) args.insert(args.end(), {"-o", soubor});
        std::vector<double> engine, program, pomery;
        for (int kolo = 0; kolo < Rounds; ++kolo) {
          std::filesystem::remove(soubor);
          engine.push_back(engineSeconds(pocet, uroven));
          const Child c = spawn(args, spool ? "/dev/null" : soubor.c_str());
          if (c.status != 0) {
            std::fprintf(stderr, "kexgen failed: %d\n", c.status);
            return 1;
          }
          program.push_back(c.seconds / static_cast<double>(pocet));
          pomery.push_back(program.back() / engine.back());
        }
        const double naZnak = *std::min_element(program.begin(), program.end());
        const double motor = *std::min_element(engine.begin(), engine.end());
        std::printf("level %-2d %-6s %-15s %12.0f %10.0f %12.0f %8.2f %14.2f\n", uroven, format,
                    spool ? "-o FILE" : "> FILE", 1 / naZnak, naZnak * 1e9, motor * 1e9, naZnak / motor,
                    median(pomery));
      }
    }
  }
  std::filesystem::remove(soubor);

  // Memory: the largest resident set of batches 1, 100 and 10,000 times a thousand, to standard output.
  std::printf("\n%-22s %12s\n", "jsonl to stdout", "max RSS KiB");
  for (const std::uint64_t n : {1000ULL, 100000ULL, 1000000ULL}) {
    const Child c = spawn(
        {kexgen, "new", "-r", "elf", "-c", "0", "-n", std::to_string(n), "-f", "jsonl", "--seed", "1"}, "/dev/null");
    std::printf("%-22llu %12ld\n", static_cast<unsigned long long>(n), c.maxRssKiB);
  }

  // One character, start to exit, alternating with the floor so that both see the same machine.
  constexpr int Runs = 201;
  std::vector<double> k, f, pary;
  for (int i = 0; i < Runs; ++i) {
    const Child a = spawn({kexgen, "new", "-r", "elf", "-c", "0", "-f", "csv", "--seed", "1"}, "/dev/null");
    const Child b = spawn({floor}, "/dev/null");
    k.push_back(a.seconds);
    f.push_back(b.seconds);
    pary.push_back(a.seconds / b.seconds);
  }
  std::printf("\n%-22s %12s %12s %8s %16s\n", "one character", "kexgen ms", "floor ms", "ratio", "median of pairs");
  std::printf("%-22s %12.3f %12.3f %8.2f %16.2f\n", "csv to /dev/null", median(k) * 1e3, median(f) * 1e3,
              median(k) / median(f), median(pary));
  return 0;
}
