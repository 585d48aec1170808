// One redraw of the histogram of "Šance hodu" at 2× scaling: the widget painted into an image of
// a device pixel ratio of 2, as a high-density screen paints it; and the work a change of the
// character or of K does before it, the best of K and the bars' heights. Offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "engine/sance.h"
#include "model/konst.h"
#include "ui/sance.h"

namespace kex::ui {
namespace {

// Larger than the window opens, as a user may make it.
constexpr QSize Velikost(600, 300);

struct Dvojice {
  std::uint8_t rasa;
  std::uint8_t povolani;
  std::int64_t vx;  // the marked value
};

// A Člověk Kouzelník (29 values) and a Kroll Válečník (52), for one roll and the best of ten.
void BM_VykresliHistogram(benchmark::State& state, Dvojice d) {
  Histogram histogram(nullptr);
  histogram.resize(Velikost);
  histogram.setDistribution(NejlepsiZ(SpoctiSance(d.rasa, d.povolani)->vx, static_cast<std::uint64_t>(state.range(0))),
                            d.vx);
  QImage obraz(Velikost * 2, QImage::Format_ARGB32_Premultiplied);
  obraz.setDevicePixelRatio(2);
  for (auto _ : state) {
    histogram.render(&obraz);
    benchmark::DoNotOptimize(obraz.constBits());
  }
}
BENCHMARK_CAPTURE(BM_VykresliHistogram, ClovekKouzelnik, Dvojice{Clovek, Kouzelnik, 18})->Arg(1)->Arg(10);
BENCHMARK_CAPTURE(BM_VykresliHistogram, KrollValecnik, Dvojice{Kroll, Valecnik, 40})->Arg(1)->Arg(10);

void BM_NastavRozlozeni(benchmark::State& state) {
  Histogram histogram(nullptr);
  const RozlozeniHodu vx = SpoctiSance(Kroll, Valecnik)->vx;
  for (auto _ : state) histogram.setDistribution(NejlepsiZ(vx, static_cast<std::uint64_t>(state.range(0))), 40);
}
BENCHMARK(BM_NastavRozlozeni)->Arg(1)->Arg(10);

}  // namespace
}  // namespace kex::ui

int main(int argc, char* argv[]) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplikace(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
