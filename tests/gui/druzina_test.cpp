// The party window "Družina", driven by the keyboard: a party made from a recipe and a seed is
// kexgen's party, a member chosen is worked on in the main window, the party's own steps undo in
// its window, and the party is saved, read back, exported and asked about before it is lost.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <filesystem>
#include <string>

#include "files/soubor.h"
#include "formats/recipe.h"
#include "model/konst.h"
#include "tests/cli/run_in_process.h"
#include "tests/support/okno.h"
#include "tests/support/poppler.h"
#include "tests/support/temp_folder.h"
#include "ui/druzina.h"
#include "ui/druzina_model.h"
#include "ui/filedialog.h"
#include "ui/text.h"
#include "ui/tisk.h"

namespace kex::testing {
namespace {

// Two rows of mixed races and classes, names with their numbers, and level 3 by the steps up.
constexpr std::string_view Recipe =
    "kex-recipe 1\n"
    "[row]\ncount = 3\nrace = elf, kroll\nclass = any\nsex = random\nname = Stráž {n}\n"
    "[row]\ncount = 2\nrace = Člověk\nclass = Válečník\nlevel = 3\nbest-of = 3\nname = Kapitán {n}\n";
constexpr const char* Seed = "424242";

class Druzina : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(slozka.isValid());
    recept = slozka.filePath(QStringLiteral("hlidka.txt"));
    ASSERT_TRUE(writeBytes(ui::filePath(recept), Recipe));
    openWindow(std::make_unique<SystemRandom>());
  }

  ui::PartyWindow* okno() { return mainWindow->oknoDruziny(); }
  QTableView* tabulka() { return okno()->table(); }

  // "Nová družina...": the recipe read from its file by the dialog's button, the seed typed, Enter.
  void vytvor(const QString& semeno = QString::fromLatin1(Seed)) {
    whenShown(QStringLiteral("NovaDruzina"), [&](QDialog& d) {
      answerFileDialog(recept);
      auto* nacist = d.findChild<QPushButton*>(QStringLiteral("ReceptNacist"));
      nacist->setFocus();
      QTest::keyClick(nacist, Qt::Key_Space);
      auto* pole = d.findChild<QLineEdit*>(QStringLiteral("ReceptSemeno"));
      pole->setFocus();
      pole->selectAll();
      QTest::keyClicks(pole, semeno);
      QTest::keyClick(pole, Qt::Key_Return);
    });
    pressKey(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_NE(okno(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(okno(), WaitBoundMs));
  }

  // A key in the party window, as the user presses it there.
  void vDruzine(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    okno()->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == okno(); }, WaitBoundMs));
    tabulka()->setFocus();
    QTest::keyClick(tabulka(), k, m);
  }
  // The main window active again, where its own keys work.
  void hlavni() {
    mainWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == mainWindow.get(); }, WaitBoundMs));
  }
  void naRadek(int row) { tabulka()->setCurrentIndex(tabulka()->model()->index(row, 0)); }

  // A cell as the table shows it, at its place in the view.
  std::string bunka(int row, int column) {
    return tabulka()->model()->index(row, column).data().toString().toStdString();
  }
  std::vector<std::string> jmena() {
    std::vector<std::string> j;
    j.reserve(static_cast<std::size_t>(tabulka()->model()->rowCount()));
    for (int r = 0; r < tabulka()->model()->rowCount(); ++r) j.push_back(bunka(r, ui::PartyTableModel::Jmeno));
    return j;
  }

  // A party command's file dialog answered with `file`, its filter `filter` picked.
  void odpovez(const QString& file, int filter = 0) {
    ui::FileDialog::testAnswer = [this, file, filter](ui::FileDialog& d) -> std::optional<QString> {
      askedDialogs.push_back(d.objectName());
      d.selectFilter(filter);
      return file;
    };
  }
  void odpovezVice(const QStringList& files) {
    ui::FileDialog::testAnswerMany = [files](ui::FileDialog&) { return files; };
  }
  void TearDown() override {
    ui::FileDialog::testAnswerMany = nullptr;
    WindowTest::TearDown();
  }

  static std::string kexgen(const std::string& format, const QString& recipe) {
    const kex::testing::Run r = runInProcess({"party", recipe.toStdString(), "--seed", Seed, "-f", format});
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
  }

  QTemporaryDir slozka;
  QString recept;
};

TEST_F(Druzina, AGeneratedPartyIsKexgensPartyOfTheSameRecipeAndSeedInEveryFormat) {
  vytvor();
  EXPECT_EQ(jmena(), (std::vector<std::string>{"Stráž 1", "Stráž 2", "Stráž 3", "Kapitán 4", "Kapitán 5"}));
  // txt, csv, json, jsonl as kexgen writes them to a file; then the cards in a PDF.
  const char* const formaty[] = {"txt", "csv", "json", "jsonl"};
  for (int i = 0; i < 4; ++i) {
    const QString soubor = slozka.filePath(QStringLiteral("druzina%1").arg(i));
    odpovez(soubor, i);
    vDruzine(Qt::Key_F4, Qt::ShiftModifier);
    EXPECT_EQ(readBytes(ui::filePath(soubor)), kexgen(formaty[i], recept)) << formaty[i];
  }
  const QString pdf = slozka.filePath(QStringLiteral("karty.pdf"));
  odpovez(pdf, 4);
  vDruzine(Qt::Key_F4, Qt::ShiftModifier);
  EXPECT_EQ(pageCount(ui::filePath(pdf)), 2);  // four cards a page
  EXPECT_TRUE(errorBoxes.empty());
}

// The dialog's fields, typed, make the recipe that it saves and the party that it makes; a bad
// recipe file is refused with the line at fault.
TEST_F(Druzina, TheDialogsFieldsMakeTheRecipeItSavesAndABadFileIsNamedByItsLine) {
  const QString ulozeny = slozka.filePath(QStringLiteral("novy.txt"));
  const QString spatny = slozka.filePath(QStringLiteral("spatny.txt"));
  ASSERT_TRUE(writeBytes(ui::filePath(spatny), "kex-recipe 1\n[row]\nrace = elf\nlevel = 40\nclass = any\n"));
  whenShown(QStringLiteral("NovaDruzina"), [&](QDialog& d) {
    const auto napis = [&](const char* pole, const QString& text) {
      auto* w = d.findChild<QWidget*>(QString::fromLatin1(pole));
      w->setFocus();
      QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
      typeText(w, text);
    };
    // A button reached by Tab, pressed by Space.
    const auto stiskni = [&](const char* tlacitko) {
      auto* b = d.findChild<QPushButton*>(QString::fromLatin1(tlacitko));
      b->setFocus();
      QTest::keyClick(b, Qt::Key_Space);
    };
    answerFileDialog(spatny);
    stiskni("ReceptNacist");
    EXPECT_EQ(errorBoxes.size(), 1u);
    for (const ErrorBoxShown& e : errorBoxes)
      EXPECT_EQ(e.text.toStdString(), "Recept spatny.txt, řádek 4: level: \"40\" is not a level from 1 to 36");
    napis("ReceptPocet", QStringLiteral("2"));
    napis("ReceptRasa", QStringLiteral("elf, kroll"));
    napis("ReceptPovolani", QStringLiteral("Válečník"));
    napis("ReceptUroven", QStringLiteral("2"));
    stiskni("ReceptPridat");
    d.findChild<QWidget*>(QStringLiteral("ReceptRezim"))->setFocus();
    QTest::keyClick(d.findChild<QWidget*>(QStringLiteral("ReceptRezim")), Qt::Key_Down);  // maximum
    napis("ReceptJmeno", QStringLiteral("Vůdce {n}"));
    answerFileDialog(ulozeny);
    stiskni("ReceptUlozit");
    napis("ReceptSemeno", QString::fromLatin1(Seed));
    QTest::keyClick(d.findChild<QWidget*>(QStringLiteral("ReceptSemeno")), Qt::Key_Return);
  });
  pressKey(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_NE(okno(), nullptr);
  const auto precteny = formats::readRecipe(readBytes(ui::filePath(ulozeny)));
  ASSERT_TRUE(precteny.recipe) << precteny.error;
  const kex::Druzina d = precteny.recipe.value_or(kex::Druzina{});
  ASSERT_EQ(d.radky.size(), 2u);
  const RadekDruziny& a = d.radky[0];
  EXPECT_EQ(a.pocet, 2u);
  EXPECT_EQ(a.rasy, (std::vector<std::uint8_t>{Elf, Kroll}));
  EXPECT_EQ(a.povolani, (std::vector<std::uint8_t>{Valecnik}));
  EXPECT_EQ(a.uroven, 2);
  EXPECT_EQ(d.radky[1].rezim, rmMaximum);
  EXPECT_EQ(d.radky[1].jmeno, "Vůdce {n}");
  // The party is the saved recipe's, as kexgen makes it.
  const QString json = slozka.filePath(QStringLiteral("druzina.json"));
  odpovez(json, 2);
  vDruzine(Qt::Key_F4, Qt::ShiftModifier);
  EXPECT_EQ(readBytes(ui::filePath(json)), kexgen("json", ulozeny));
  EXPECT_EQ(bunka(2, ui::PartyTableModel::Jmeno), "Vůdce 3");
}

TEST_F(Druzina, ColumnsSortNumbersAsNumbersAndTheRowNumberStaysThePlaceInTheParty) {
  // A veteran of level 12, whose level sorts as text between 1 and 3.
  ASSERT_TRUE(writeBytes(ui::filePath(recept), std::string(Recipe) + "[row]\nrace = kroll\nclass = 0\nlevel = 12\n"));
  vytvor();
  QHeaderView* hlavicka = tabulka()->horizontalHeader();
  // Ctrl+T in a column sorts by it, and a second time the other way (as clicks on its header do).
  ASSERT_TRUE(tabulka()->isSortingEnabled());
  const auto klikni = [&](int column) {
    tabulka()->setCurrentIndex(tabulka()->model()->index(0, column));
    vDruzine(Qt::Key_T, Qt::ControlModifier);
  };
  // In the order the header shows; VX by value, not as text ("9" after "10").
  const auto seradeno = [&](int column) {
    const bool vzestupne = hlavicka->sortIndicatorOrder() == Qt::AscendingOrder;
    for (int r = 1; r < 6; ++r) {
      const auto a = tabulka()->model()->index(r - 1, column).data(ui::PartyTableModel::SortRole).toLongLong();
      const auto b = tabulka()->model()->index(r, column).data(ui::PartyTableModel::SortRole).toLongLong();
      if (vzestupne ? a > b : a < b) return false;
    }
    return true;
  };
  for (const int column : {int{ui::PartyTableModel::VX}, int{ui::PartyTableModel::Uroven}}) {
    klikni(column);
    EXPECT_EQ(hlavicka->sortIndicatorSection(), column);
    EXPECT_TRUE(seradeno(column)) << column;
    const Qt::SortOrder prvni = hlavicka->sortIndicatorOrder();
    klikni(column);
    EXPECT_NE(hlavicka->sortIndicatorOrder(), prvni) << column;
    EXPECT_TRUE(seradeno(column)) << column;
  }
  // Highest level first or last: the veteran, whose place in the party is 6, then the captains of level 3.
  const bool sestupne = hlavicka->sortIndicatorOrder() == Qt::DescendingOrder;
  EXPECT_EQ(bunka(sestupne ? 0 : 5, ui::PartyTableModel::Uroven), "12");
  EXPECT_EQ(tabulka()->model()->headerData(sestupne ? 0 : 5, Qt::Vertical).toInt(), 6);
  EXPECT_EQ(bunka(sestupne ? 1 : 4, ui::PartyTableModel::Uroven), "3");
}

TEST_F(Druzina, AChosenMemberIsWorkedOnInTheMainWindowItsRowFollowsAndTheOwnCharacterComesBack) {
  newCharacter(Elf, Zlodej);
  newCharacter(Trpaslik, Zlodej);  // a step of the own character's history
  const TPostava vlastni = mainWindow->postava();
  vytvor();
  naRadek(1);
  vDruzine(Qt::Key_Return);
  ASSERT_TRUE(mainWindow->shownMember().has_value());
  EXPECT_EQ(text("show_urov"), QStringLiteral("1"));
  EXPECT_EQ(findControl<QLineEdit>("Edit1")->text(), QStringLiteral("Stráž 2"));
  pressKey(Qt::Key_L, Qt::ControlModifier);  // Zvyš úroveň
  EXPECT_EQ(bunka(1, ui::PartyTableModel::Uroven), "2");
  pressKey(Qt::Key_Z, Qt::ControlModifier);  // the member's own undo
  EXPECT_EQ(bunka(1, ui::PartyTableModel::Uroven), "1");
  pressKey(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(bunka(1, ui::PartyTableModel::Uroven), "2");
  // Escape closes the party window, and the own character is back as it was, with its history.
  vDruzine(Qt::Key_Escape);
  EXPECT_FALSE(okno()->isVisible());
  EXPECT_FALSE(mainWindow->shownMember().has_value());
  EXPECT_TRUE(StejneHodnoty(mainWindow->postava(), vlastni));
  EXPECT_TRUE(findAction("Zpet1")->text().contains(QStringLiteral("Nová postava")))
      << findAction("Zpet1")->text().toStdString();
  EXPECT_FALSE(findAction("Znovu1")->isEnabled());
  pressKey(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(text("show_rasa"), QStringLiteral("Elf"));
  EXPECT_EQ(bunka(1, ui::PartyTableModel::Uroven), "2");
  // Ctrl+Shift+V goes back to it from a member too.
  pressKey(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
  naRadek(0);
  vDruzine(Qt::Key_Return);
  ASSERT_TRUE(mainWindow->shownMember().has_value());
  pressKey(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(mainWindow->shownMember().has_value());
  EXPECT_EQ(text("show_rasa"), QStringLiteral("Elf"));
}

TEST_F(Druzina, RemoveDuplicateAndMoveAreStepsOfThePartyThatItsWindowUndoes) {
  newCharacter(Elf, Zlodej);
  newCharacter(Trpaslik, Zlodej);  // a step the main window's Ctrl+Z would take back
  const TPostava vlastni = mainWindow->postava();
  vytvor();
  naRadek(0);
  vDruzine(Qt::Key_Delete);
  EXPECT_EQ(jmena(), (std::vector<std::string>{"Stráž 2", "Stráž 3", "Kapitán 4", "Kapitán 5"}));
  naRadek(3);
  vDruzine(Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(jmena(), (std::vector<std::string>{"Stráž 2", "Stráž 3", "Kapitán 4", "Kapitán 5", "Kapitán 5"}));
  naRadek(0);
  vDruzine(Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(jmena(), (std::vector<std::string>{"Stráž 3", "Stráž 2", "Kapitán 4", "Kapitán 5", "Kapitán 5"}));
  // Ctrl+Z here takes back the party's steps, the last first; the generated party is one step.
  vDruzine(Qt::Key_Z, Qt::ControlModifier);
  vDruzine(Qt::Key_Z, Qt::ControlModifier);
  vDruzine(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(jmena(), (std::vector<std::string>{"Stráž 1", "Stráž 2", "Stráž 3", "Kapitán 4", "Kapitán 5"}));
  vDruzine(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(jmena().empty());
  vDruzine(Qt::Key_Y, Qt::ControlModifier);
  vDruzine(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(jmena(), (std::vector<std::string>{"Stráž 2", "Stráž 3", "Kapitán 4", "Kapitán 5"}));
  // The main window's own character and its history took no part.
  EXPECT_TRUE(StejneHodnoty(mainWindow->postava(), vlastni));
  EXPECT_TRUE(findAction("Zpet1")->isEnabled());
}

TEST_F(Druzina, AShownMemberThatLeavesThePartyGivesTheWindowItsOwnCharacterBack) {
  vytvor();
  naRadek(2);
  vDruzine(Qt::Key_Return);
  ASSERT_TRUE(mainWindow->shownMember().has_value());
  naRadek(2);
  vDruzine(Qt::Key_Delete);
  EXPECT_FALSE(mainWindow->shownMember().has_value());
  EXPECT_FALSE(findControl<QPushButton>("BitBtn1")->isEnabled());  // no own character yet
}

TEST_F(Druzina, AFolderSavedIsReadBackAndASecondSaveReplacesOnlyWhenTheUserSaysSo) {
  vytvor();
  const QString cil = slozka.filePath(QStringLiteral("hlidka"));
  odpovez(cil);
  vDruzine(Qt::Key_F2, Qt::ShiftModifier);
  ASSERT_TRUE(errorBoxes.empty());
  QStringList soubory;
  for (const char* n : {"Stráž 1", "Stráž 2", "Stráž 3", "Kapitán 4", "Kapitán 5"})
    soubory << cil + QLatin1Char('/') + QString::fromUtf8(n) + QStringLiteral(".kex");
  for (const QString& s : soubory) EXPECT_TRUE(QFileInfo::exists(s)) << s.toStdString();
  const std::string prvni = readBytes(ui::filePath(soubory[0]));

  // The same folder again, after a change: asked first, naming a file; refused, nothing is written.
  naRadek(0);
  vDruzine(Qt::Key_D, Qt::ControlModifier);
  for (const auto odpoved : {QMessageBox::No, QMessageBox::Yes}) {
    odpovez(cil);
    QString otazka;
    whenShown(QStringLiteral("NahraditDruzinu"), [&](QDialog& d) {
      otazka = static_cast<QMessageBox&>(d).text();
      static_cast<QMessageBox&>(d).button(odpoved)->click();
    });
    vDruzine(Qt::Key_F2, Qt::ShiftModifier);
    failUnusedAnswers();
    EXPECT_TRUE(otazka.contains(QStringLiteral("Stráž 1.kex"))) << otazka.toStdString();
    EXPECT_EQ(QDir(cil).entryList(QDir::Files).size(), odpoved == QMessageBox::No ? 5 : 6);
    EXPECT_EQ(okno()->party().modified(), odpoved == QMessageBox::No);
    if (odpoved == QMessageBox::No) {
      EXPECT_EQ(readBytes(ui::filePath(soubory[0])), prvni);
    }
  }
  EXPECT_TRUE(errorBoxes.empty());

  // Read back: the files come in after the members, the same records in the order chosen.
  const auto puvodni = okno()->party().records();
  odpovezVice(soubory);
  vDruzine(Qt::Key_F3, Qt::ShiftModifier);
  const auto po = okno()->party().records();
  ASSERT_EQ(po.size(), puvodni.size() + 5);
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_TRUE(StejneHodnoty(po[puvodni.size() + i], puvodni[i == 0 ? 0 : i + 1])) << i;
}

// "Tisk družiny..." shows the cards of every member in the print preview, which prints them.
TEST_F(Druzina, ThePrintPreviewHoldsTheCardsOfEveryMember) {
  vytvor();
  const QString pdf = slozka.filePath(QStringLiteral("tisk.pdf"));
  int nahledu = 0;
  ui::testPreview = [&](QPrintPreviewDialog& d) {
    ++nahledu;
    d.printer()->setOutputFormat(QPrinter::PdfFormat);
    d.printer()->setOutputFileName(pdf);
    Q_EMIT d.paintRequested(d.printer());
  };
  vDruzine(Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
  ui::testPreview = nullptr;
  EXPECT_EQ(nahledu, 1);
  ASSERT_EQ(pageCount(ui::filePath(pdf)), 2);  // four cards a page
  const auto druha = pageLines(ui::filePath(pdf), 2);
  EXPECT_NE(std::find(druha.begin(), druha.end(), "Kapitán 5"), druha.end()) << ::testing::PrintToString(druha);
}

TEST_F(Druzina, DroppedCharacterFilesBecomeMembers) {
  newCharacter(Elf, Hranicar);
  const QString a = slozka.filePath(QStringLiteral("a.kex"));
  const QString b = slozka.filePath(QStringLiteral("b.kex"));
  ASSERT_EQ(UlozPostavu(mainWindow->postava(), ui::filePath(a)), ioOk);
  ASSERT_EQ(UlozPostavu(mainWindow->postava(), ui::filePath(b)), ioOk);
  pressKey(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b), QUrl::fromLocalFile(recept)});
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(okno(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QApplication::sendEvent(okno(), &drop);
  ASSERT_TRUE(QTest::qWaitFor([this] { return okno()->party().size() == 2; }, WaitBoundMs));
  EXPECT_TRUE(errorBoxes.empty());
}

// Ending the program, or a new party in place of one, with changes not saved asks first.
struct Odpoved {
  QMessageBox::StandardButton answer;
  bool goesOn;  // the program ends, the new party replaces the old
  bool saved;
};

class DruzinaOtazka : public Druzina, public ::testing::WithParamInterface<Odpoved> {};

TEST_P(DruzinaOtazka, BeforeTheProgramEnds) {
  vytvor();
  const QString cil = slozka.filePath(QStringLiteral("konec"));
  odpovez(cil);
  whenShown(QStringLiteral("UlozitDruzinu"),
            [](QDialog& d) { static_cast<QMessageBox&>(d).button(GetParam().answer)->click(); });
  hlavni();
  pressKey(Qt::Key_X, Qt::ControlModifier);  // Konec
  failUnusedAnswers();
  EXPECT_EQ(mainWindow->isVisible(), !GetParam().goesOn);
  EXPECT_EQ(QDir(cil).entryList(QDir::Files).size(), GetParam().saved ? 5 : 0);
}

TEST_P(DruzinaOtazka, BeforeANewPartyReplacesIt) {
  vytvor();
  const auto stara = okno()->party().records();
  const QString cil = slozka.filePath(QStringLiteral("stara"));
  odpovez(cil);
  whenShown(QStringLiteral("UlozitDruzinu"),
            [](QDialog& d) { static_cast<QMessageBox&>(d).button(GetParam().answer)->click(); });
  hlavni();
  vytvor(QStringLiteral("7"));
  failUnusedAnswers();
  const auto ted = okno()->party().records();
  EXPECT_EQ(!StejneHodnoty(ted[0], stara[0]), GetParam().goesOn);
  EXPECT_EQ(QDir(cil).entryList(QDir::Files).size(), GetParam().saved ? 5 : 0);
}

INSTANTIATE_TEST_SUITE_P(EachAnswer, DruzinaOtazka,
                         ::testing::Values(Odpoved{QMessageBox::Cancel, false, false},
                                           Odpoved{QMessageBox::No, true, false},
                                           Odpoved{QMessageBox::Yes, true, true}),
                         [](const auto& info) {
                           return std::string(info.param.answer == QMessageBox::Cancel ? "Zrusit"
                                              : info.param.answer == QMessageBox::No   ? "Ne"
                                                                                       : "Ano");
                         });

}  // namespace
}  // namespace kex::testing
