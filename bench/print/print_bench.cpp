// Cards for a whole convention: characters painted into a PDF document written out as it goes,
// and the peak memory of kexgen printing a batch, which stays flat in the count.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/generovani.h"
#include "engine/random.h"
#include "print/pdf.h"

extern char** environ;

namespace {

std::vector<kex::TPostava> druzina(std::size_t pocet) {
  kex::SystemRandom nahoda;
  const kex::FixedDayClock hodiny(2026);
  std::vector<kex::TPostava> postavy(pocet);
  for (std::size_t i = 0; i < pocet; ++i) {
    // The remainders by 7 and 5 share no factor, so any 35 consecutive characters take each
    // pairing of the two indices once: i = 7 gives 0 and 2, i = 35 starts again at 0 and 0.
    kex::NovaPostava(postavy[i], static_cast<std::uint8_t>(i % 7), static_cast<std::uint8_t>(i % 5), nahoda, hodiny);
    postavy[i].jmeno.assign("Postava " + std::to_string(i));
  }
  return postavy;
}

// The characters are generated before the loop, so the time covers only building and finishing the
// document. The sink adds up the sizes of the pieces and drops the bytes, which keeps the disk out
// of the measurement.
void PdfDocument(benchmark::State& state, kex::print::Layout layout) {
  const auto postavy = druzina(static_cast<std::size_t>(state.range(0)));
  std::size_t bajtu = 0;
  for (auto _ : state) {
    // Reset for each document, so that the counters after the loop describe one document and not
    // the sum of the iterations.
    bajtu = 0;
    kex::print::PdfDocument dokument({.cards = {.layout = layout}, .title = "Družina", .repeatable = true},
                                     [&](std::string_view kus) { bajtu += kus.size(); });
    for (std::size_t i = 0; i < postavy.size(); ++i) dokument.add(postavy[i], {.number = i + 1, .seed = 1});
    if (!dokument.finish()) state.SkipWithError("the document was not painted");
    benchmark::DoNotOptimize(bajtu);
  }
  state.counters["bytes"] = static_cast<double>(bajtu);
  state.counters["bytes_per_card"] = static_cast<double>(bajtu) / static_cast<double>(postavy.size());
}

BENCHMARK_CAPTURE(PdfDocument, cards, kex::print::Layout::Card)
    ->Arg(1)
    ->Arg(4)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PdfDocument, sheets, kex::print::Layout::Sheet)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PdfDocument, blocks, kex::print::Layout::Block)->Arg(1000)->Unit(benchmark::kMillisecond);

// kexgen's peak resident memory for a batch of cards to a file, as the system counts it for the
// child: the goal is 100,000 cards within 1.5 times 1,000.
void KexgenPeakMemory(benchmark::State& state) {
  // The process id in the name keeps benchmark processes running at the same time out of each
  // other's folder.
  const auto slozka = std::filesystem::temp_directory_path() / ("kex-print-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(slozka);
  const std::string count = std::to_string(state.range(0));
  const std::string output = (slozka / "karty.pdf").string();
  std::vector<std::string> args = {KEXGEN_PATH, "new", "-r", "any", "-c", "any",  "-n",      count,
                                   "--seed",    "1",   "-f", "pdf", "-o", output, "--force", "-q"};
  std::vector<char*> argv;
  // The loop takes references because argv points into the strings of args. Copies would leave
  // dangling pointers, and args must stay unchanged until the last spawn.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  long peakKib = 0;
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("kexgen did not start");
      break;
    }
    int status = 0;
    rusage usage{};
    // The order matters: status is filled only if wait4 returned this child, and the exit code
    // means something only after a normal exit.
    if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("kexgen failed");
      break;
    }
    // wait4 reports this child's own usage, so the peaks of children run earlier do not mix in.
    // Linux gives it in KiB, hence the division by 1024 below.
    peakKib = usage.ru_maxrss;
  }
  state.counters["peak_MiB"] = static_cast<double>(peakKib) / 1024;
  state.counters["file_MiB"] = static_cast<double>(std::filesystem::file_size(output)) / (1024 * 1024);
  std::filesystem::remove_all(slozka);
}

BENCHMARK(KexgenPeakMemory)->Arg(1000)->Arg(100000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  // This must precede the application object, which picks its platform plugin when constructed. A
  // value already in the environment is kept, while an empty one counts as unset.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication aplikace(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
