// Latency of the main window's commands, offscreen: each is timed from its
// control being clicked, which calls the handler, to the handler's return,
// when the sheet has been applied to the window. A modal dialog is answered
// as soon as it has painted, as a user could at the earliest; the variants
// named PredVykreslenim answer it the moment it is shown, which leaves its
// painting out. File dialogs are answered through their test hook with files
// in a temporary folder. Pending events are handled between the iterations,
// outside the timing.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "model/konst.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/errorbox.h"
#include "ui/filedialog.h"
#include "ui/start.h"

namespace kex::ui {
namespace {

TForm1* mainWindow = nullptr;

template <typename T>
T* findControl(const QObject* v, const char* jmeno) {
  return v->findChild<T*>(QString::fromLatin1(jmeno));
}

// Clicks a button of the dialog each time the dialog has painted, or has been shown.
class Odpoved : public QObject {
 public:
  Odpoved(QDialog* dialog, const char* tlacitko, QEvent::Type kdy = QEvent::Paint)
      : tlacitko_(findControl<QPushButton>(dialog, tlacitko)), kdy_(kdy) {
    dialog->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == kdy_) QMetaObject::invokeMethod(tlacitko_, &QPushButton::click, Qt::QueuedConnection);
    return false;
  }

 private:
  QPushButton* tlacitko_;
  QEvent::Type kdy_;
};

void udalosti() { QCoreApplication::processEvents(); }

// After an exceptional roll the re-roll button waits out its cool-down; here it need not.
void bezOchlazeni() {
  auto* Secure1 = findControl<QTimer>(mainWindow, "Secure1");
  if (!Secure1->isActive()) return;
  Secure1->start(0);
  while (Secure1->isActive()) udalosti();
}

void newCharacter() {
  Odpoved pokracovat(findControl<QDialog>(mainWindow, "basics"), "Button1");
  findControl<QPushButton>(mainWindow, "Button2")->click();
}

void BM_NovaPostava(benchmark::State& state, QEvent::Type odpovedet) {
  Odpoved pokracovat(findControl<QDialog>(mainWindow, "basics"), "Button1", odpovedet);
  auto* Button2 = findControl<QPushButton>(mainWindow, "Button2");
  for (auto _ : state) {
    Button2->click();
    state.PauseTiming();
    bezOchlazeni();
    udalosti();
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(BM_NovaPostava, PoVykresleni, QEvent::Paint);
BENCHMARK_CAPTURE(BM_NovaPostava, PredVykreslenim, QEvent::Show);

void BM_OpakujHod(benchmark::State& state) {
  newCharacter();
  auto* BitBtn1 = findControl<QPushButton>(mainWindow, "BitBtn1");
  for (auto _ : state) {
    BitBtn1->click();
    state.PauseTiming();
    bezOchlazeni();
    udalosti();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpakujHod);

// Every step from level 1 to 36, the step into level 6 with its dialog among them.
void BM_ZvysUroven(benchmark::State& state) {
  newCharacter();
  const TPostava prvni = mainWindow->postava();
  Odpoved specializace(findControl<QDialog>(mainWindow, "Form3"), "Button1");
  auto* BitBtn2 = findControl<QPushButton>(mainWindow, "BitBtn2");
  for (auto _ : state) {
    BitBtn2->click();
    state.PauseTiming();
    if (mainWindow->postava().uroven == NejvyssiUroven) mainWindow->nastavPostavu(prvni);
    udalosti();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ZvysUroven);

// The step into level 6 alone: the specialisation is asked for.
void BM_ZvysUrovenNa6(benchmark::State& state, QEvent::Type odpovedet) {
  newCharacter();
  auto* BitBtn2 = findControl<QPushButton>(mainWindow, "BitBtn2");
  while (mainWindow->postava().uroven < UrovenSpecializace - 1) BitBtn2->click();
  const TPostava pata = mainWindow->postava();
  Odpoved specializace(findControl<QDialog>(mainWindow, "Form3"), "Button1", odpovedet);
  for (auto _ : state) {
    BitBtn2->click();
    state.PauseTiming();
    mainWindow->nastavPostavu(pata);
    udalosti();
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(BM_ZvysUrovenNa6, PoVykresleni, QEvent::Paint);
BENCHMARK_CAPTURE(BM_ZvysUrovenNa6, PredVykreslenim, QEvent::Show);

void BM_ZjistiRozmeziVX(benchmark::State& state) {
  newCharacter();
  auto* Button1 = findControl<QPushButton>(mainWindow, "Button1");
  for (auto _ : state) {
    Button1->click();
    state.PauseTiming();
    udalosti();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ZjistiRozmeziVX);

// A file command answered with a file of the temporary folder, after the command predem if
// there is one; an error box fails the benchmark.
void souborovyPrikaz(benchmark::State& state, const char* findAction, const char* soubor,
                     const char* predem = nullptr) {
  QTemporaryDir slozka;
  newCharacter();
  const QString cesta = slozka.filePath(QString::fromLatin1(soubor));
  FileDialog::testAnswer = [&](FileDialog&) { return std::optional<QString>(cesta); };
  QString chyba;
  errorBoxHook = [&](QMessageBox& box) { chyba = box.text(); };
  if (predem != nullptr) findControl<QAction>(mainWindow, predem)->trigger();

  auto* a = findControl<QAction>(mainWindow, findAction);
  for (auto _ : state) {
    a->trigger();
    state.PauseTiming();
    udalosti();
    state.ResumeTiming();
  }
  FileDialog::testAnswer = nullptr;
  errorBoxHook = nullptr;
  if (!chyba.isEmpty()) state.SkipWithError(chyba.toStdString().c_str());
}

void BM_UlozitPostavu(benchmark::State& state) { souborovyPrikaz(state, "SaveChar1", "postava.kex"); }
BENCHMARK(BM_UlozitPostavu);

// Reads the file that a save wrote first.
void BM_NacistPostavu(benchmark::State& state) { souborovyPrikaz(state, "LoadChar1", "postava.kex", "SaveChar1"); }
BENCHMARK(BM_NacistPostavu);

void BM_ExportDoTxt(benchmark::State& state) { souborovyPrikaz(state, "Export1", "postava.txt"); }
BENCHMARK(BM_ExportDoTxt);

// What the four dialogs cost to build, which start-up does before the main window appears.
template <typename WindowTest>
void BM_Vytvor(benchmark::State& state) {
  for (auto _ : state) {
    WindowTest dialog(mainWindow);
    benchmark::DoNotOptimize(&dialog);
  }
}
// And one file dialog, which each file command builds as it opens it.
void BM_VytvorSouborovyDialog(benchmark::State& state) {
  const QString slozka = QCoreApplication::applicationDirPath();
  for (auto _ : state) {
    FileDialog dialog(mainWindow, "LDiag", FileDialog::Kind::Open, QStringLiteral("LDiag"), QStringLiteral("kex|*.kex"),
                      QStringLiteral("kex"));
    dialog.setDirectory(slozka);
  }
}

BENCHMARK(BM_Vytvor<Tbasics>)->Name("BM_Vytvor/basics");
BENCHMARK(BM_Vytvor<TForm3>)->Name("BM_Vytvor/Form3");
BENCHMARK(BM_Vytvor<TForm4>)->Name("BM_Vytvor/Form4");
BENCHMARK(BM_Vytvor<TForm5>)->Name("BM_Vytvor/Form5");
BENCHMARK(BM_VytvorSouborovyDialog)->Name("BM_Vytvor/LDiag");

}  // namespace
}  // namespace kex::ui

int main(int argc, char* argv[]) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplikace(argc, argv);
  const auto Form1 = kex::ui::startUp(aplikace);
  kex::ui::mainWindow = Form1.get();
  kex::ui::udalosti();

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
