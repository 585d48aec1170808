// The party window with 1,000 members, offscreen: generating the party (the core's members, the
// table's rows and the table painted), sorting a column (each iteration the other way, painted),
// and choosing a member (the main window shows it, its history view rebuilt). Before the
// benchmarks it prints the heap the party takes: the window shown empty, then with the members
// painted ("party-heap-kB N", glibc's bytes in use, which pages the allocator keeps do not blur;
// elsewhere it is not printed).
#include <benchmark/benchmark.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <QAction>
#include <QApplication>
#include <QTableView>
#include <cstdio>

#include "engine/druzina.h"
#include "ui/Unit1.h"
#include "ui/druzina.h"
#include "ui/druzina_model.h"
#include "ui/start.h"

namespace kex::ui {
namespace {

constexpr std::uint64_t Members = 1000;

TForm1* mainWindow = nullptr;
PartyWindow* okno = nullptr;

void udalosti() { QCoreApplication::processEvents(); }

// One row of every race and class, as a game master makes a crowd.
Druzina dav() {
  Druzina d;
  RadekDruziny r;
  r.pocet = Members;
  r.rasy = {0, 1, 2, 3, 4, 5, 6};
  r.povolani = {0, 1, 2, 3, 4};
  r.uroven = 5;
  r.pohlavi = VolbaPohlavi::Nahodne;
  r.jmeno = "Bandita {n}";
  d.radky.push_back(r);
  return d;
}

#if defined(__GLIBC__)
std::size_t heapBytes() { return mallinfo2().uordblks; }
#endif

void BM_VytvoritDruzinu(benchmark::State& state) {
  const Druzina recept = dav();
  std::uint64_t seed = 1;
  for (auto _ : state) {
    okno->party().generate(recept, seed++);
    okno->table()->viewport()->repaint();
  }
}
BENCHMARK(BM_VytvoritDruzinu)->Unit(benchmark::kMillisecond);

void BM_SeraditSloupec(benchmark::State& state) {
  okno->party().generate(dav(), 1);
  bool vzestupne = true;
  for (auto _ : state) {
    okno->table()->sortByColumn(PartyTableModel::VX, vzestupne ? Qt::AscendingOrder : Qt::DescendingOrder);
    okno->table()->viewport()->repaint();
    vzestupne = !vzestupne;
  }
  okno->table()->sortByColumn(-1, Qt::AscendingOrder);
}
BENCHMARK(BM_SeraditSloupec)->Unit(benchmark::kMillisecond);

void BM_ZvolitClena(benchmark::State& state) {
  okno->party().generate(dav(), 1);
  int radek = 0;
  for (auto _ : state) {
    Q_EMIT okno->chosen(okno->idAtView(radek));
    radek = (radek + 137) % static_cast<int>(Members);
    state.PauseTiming();
    udalosti();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ZvolitClena)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kex::ui

int main(int argc, char* argv[]) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplikace(argc, argv);
  const auto Form1 = kex::ui::startUp(aplikace);
  kex::ui::mainWindow = Form1.get();
  kex::ui::udalosti();
  kex::ui::mainWindow->findChild<QAction*>(QStringLiteral("OknoDruziny1"))->trigger();
  kex::ui::okno = kex::ui::mainWindow->oknoDruziny();
  for (int i = 0; i < 5; ++i) kex::ui::udalosti();
  kex::ui::okno->table()->viewport()->repaint();
#if defined(__GLIBC__)
  const std::size_t prazdne = kex::ui::heapBytes();
  kex::ui::okno->party().generate(kex::ui::dav(), 1);
  kex::ui::okno->table()->viewport()->repaint();
  for (int i = 0; i < 5; ++i) kex::ui::udalosti();
  std::printf("party-heap-kB %zu\n", (kex::ui::heapBytes() - prazdne) / 1024);
#endif
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
