// Cards for a whole convention: 1000 characters painted into one PDF document in memory.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <vector>

#include "engine/generovani.h"
#include "engine/random.h"
#include "print/pdf.h"

namespace {

std::vector<kex::TPostava> druzina(std::size_t pocet) {
  kex::SystemRandom nahoda;
  const kex::FixedDayClock hodiny(2026);
  std::vector<kex::TPostava> postavy(pocet);
  for (std::size_t i = 0; i < pocet; ++i) {
    kex::NovaPostava(postavy[i], static_cast<std::uint8_t>(i % 7), static_cast<std::uint8_t>(i % 5), nahoda, hodiny);
    postavy[i].jmeno.assign("Postava " + std::to_string(i));
  }
  return postavy;
}

void PdfDocument(benchmark::State& state, kex::print::Layout layout) {
  const auto postavy = druzina(static_cast<std::size_t>(state.range(0)));
  std::size_t bajtu = 0;
  for (auto _ : state) {
    const auto dokument = kex::print::pdfDocument(postavy, layout);
    if (!dokument) state.SkipWithError("the document was not painted");
    bajtu = dokument ? dokument->size() : 0;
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

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication aplikace(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
