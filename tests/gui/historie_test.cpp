// Undo and redo: every change of an existing character is one step, which restores the record
// byte for byte and shows it as a load does.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QUndoView>
#include <functional>

#include "engine/generovani.h"
#include "files/soubor.h"
#include "tests/support/dice.h"
#include "tests/support/okno.h"
#include "tests/support/temp_folder.h"
#include "ui/text.h"

namespace kex::testing {
namespace {

// Draws that differ from one roll to the next, so that every re-roll changes the record.
class CountingDice final : public RandomSource {
 public:
  // Reseeding is ignored, so the counter runs on through every roll of the test and the numbers in
  // the expected texts stay the same from run to run.
  void reseed(std::uint32_t) override {}
  // Takes a step of 7 from one draw to the next, starting at 3: with n = 6 the draws are 3, 4, 5,
  // 0, 1, 2, with n = 10 they are 3, 0, 7, 4. The result stays within 0 to n - 1. With n = 7 it
  // would be 3 every time.
  int below(int n) override { return (k_++ * 7 + 3) % n; }

 private:
  // The number of draws so far. A draw added to or taken from the engine's rolls shifts all later
  // ones, and with them values such as VX 34 → 20 in the tests below.
  int k_ = 0;
};

// A window that already holds a character, so that the history is empty at the start of a test and
// one change makes one step.
class Historie : public WindowTest {
 protected:
  void SetUp() override {
    // A fatal failure here ends SetUp and keeps the test's body from running without its folder.
    ASSERT_TRUE(slozka.isValid());
    openWindow(std::make_unique<CountingDice>());
    newCharacter(Clovek, Valecnik);
  }

  // What the window shows of the character.
  QStringList list() {
    // The name and the two choices come from the editable controls, the rest from labels. Compared
    // beside the record, the list catches a label that an undo left at its old value.
    QStringList l{findControl<QLineEdit>("Edit1")->text(), findControl<QComboBox>("presved")->currentText(),
                  findControl<QComboBox>("pohlav")->currentText()};
    for (const char* s : {"show_rasa", "show_povo", "show_urov", "show_sil", "show_obr", "show_odl", "show_int",
                          "show_chr", "show_hp", "show_mg", "show_totrel"})
      l << text(s);
    return l;
  }

  QString zpet() { return findAction("Zpet1")->text(); }
  // Opens the history through its menu action and finds it by object name. It waits until the
  // window is exposed, because the tests go on to compare frame positions and to click in it.
  QDialog* oknoHistorie() {
    findAction("Historie1")->trigger();
    auto* okenko = mainWindow->findChild<QDialog*>(QStringLiteral("Historie"));
    // An ASSERT cannot stand here: it returns without a value, and this helper returns a pointer.
    EXPECT_NE(okenko, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(okenko, WaitBoundMs));
    return okenko;
  }
  static QByteArray obsah(const QString& soubor) { return QByteArray::fromStdString(readBytes(ui::filePath(soubor))); }
  QString znovu() { return findAction("Znovu1")->text(); }

  // GoogleTest builds a new fixture for each test, so files do not carry over from one to the
  // next; the folder is deleted with the fixture.
  QTemporaryDir slozka;
};

TEST_F(Historie, TheFirstCharacterIsNoStep) {
  EXPECT_FALSE(findAction("Zpet1")->isEnabled());
  EXPECT_FALSE(findAction("Znovu1")->isEnabled());
  EXPECT_EQ(zpet(), QStringLiteral("Zpět"));
  EXPECT_EQ(znovu(), QStringLiteral("Znovu"));
  EXPECT_EQ(findAction("Zpet1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  // The lists are compared in order: Ctrl+Y comes first and is therefore the primary key, the one
  // a menu shows.
  EXPECT_EQ(findAction("Znovu1")->shortcuts(),
            (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
}

// One command that changes the character, with the text its step must have.
struct Zmena {
  // Becomes the end of the generated test's name, so it must be unique and hold only ASCII
  // letters, digits and underscores.
  const char* test;
  const char* nazev;  // the step's text: what it did
  // Carries out the change through the window's controls. It takes the base fixture because
  // KazdaZmena is declared only further down; the lambdas cast back to it, which holds because the
  // test passes itself.
  std::function<void(Historie&)> proved;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const Zmena& z, std::ostream* os) { *os << z.test; }

// The using declarations make the helpers public here, since the lambdas in the list of cases are
// not members of the fixture.
class KazdaZmena : public Historie, public ::testing::WithParamInterface<Zmena> {
 public:
  using WindowTest::answerFileDialog;
  using WindowTest::findAction;
  using WindowTest::findControl;
  using WindowTest::mainWindow;
  using WindowTest::newCharacter;
  using WindowTest::pressKey;
  QString soubor(const char* jmeno) const { return slozka.filePath(QString::fromLatin1(jmeno)); }
};

TEST_P(KazdaZmena, IsUndoneAndRedoneByteForByte) {
  // A copy, as the window's own record changes with the command that follows.
  const TPostava pred = mainWindow->postava();
  const QStringList ukazanoPred = list();
  GetParam().proved(*this);
  const TPostava po = mainWindow->postava();
  const QStringList ukazanoPo = list();
  // Without this a command that did nothing would pass the comparisons of the records after undo
  // and redo.
  ASSERT_FALSE(StejnaPostava(pred, po)) << "the command changes the character";
  const QString krok = QString::fromUtf8(GetParam().nazev);
  EXPECT_EQ(zpet(), QStringLiteral("Zpět: ") + krok);

  pressKey(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(StejnaPostava(mainWindow->postava(), pred));
  EXPECT_EQ(list(), ukazanoPred);
  // Nothing is left to undo after one key press, so the whole command was a single step, even a
  // name typed letter by letter.
  EXPECT_FALSE(findAction("Zpet1")->isEnabled());
  EXPECT_EQ(znovu(), QStringLiteral("Znovu: ") + krok);

  pressKey(Qt::Key_Y, Qt::ControlModifier);
  // The redo has to bring back the stored result. Rolling again would take further draws from
  // CountingDice and end in another record.
  EXPECT_TRUE(StejnaPostava(mainWindow->postava(), po));
  EXPECT_EQ(list(), ukazanoPo);
  // Goes back once more so that the second redo key, Ctrl+Shift+Z, has a step to restore.
  pressKey(Qt::Key_Z, Qt::ControlModifier);
  pressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(StejnaPostava(mainWindow->postava(), po));
  EXPECT_FALSE(findAction("Znovu1")->isEnabled());
}

// The empty prefix leaves the suite's name as it is, and the last argument ends each test's name
// with the case's own, as in IsUndoneAndRedoneByteForByte/Reroll.
INSTANTIATE_TEST_SUITE_P(
    , KazdaZmena,
    ::testing::Values(Zmena{"NewCharacter", "Nová postava: Elf, Kouzelník",
                            [](Historie& h) { static_cast<KazdaZmena&>(h).newCharacter(Elf, Kouzelnik); }},
                      Zmena{"Reroll", "Opakuj hod (VX 34 → 20)",
                            [](Historie& h) {
                              auto& t = static_cast<KazdaZmena&>(h);
                              QTest::mouseClick(t.findControl<QPushButton>("BitBtn1"), Qt::LeftButton);
                            }},
                      Zmena{"LevelUp", "Zvyš úroveň 1 → 2",
                            [](Historie& h) {
                              auto& t = static_cast<KazdaZmena&>(h);
                              QTest::mouseClick(t.findControl<QPushButton>("BitBtn2"), Qt::LeftButton);
                            }},
                      Zmena{"Probe", "Rozmezí VX: 7 - 47",
                            [](Historie& h) {
                              auto& t = static_cast<KazdaZmena&>(h);
                              // The probe leaves the record changed too, as the test demands of
                              // every case, and so it counts as a step.
                              QTest::mouseClick(t.findControl<QPushButton>("Button1"), Qt::LeftButton);
                            }},
                      Zmena{"Load", "Načíst postavu: elf.kex",
                            [](Historie& h) {
                              auto& t = static_cast<KazdaZmena&>(h);
                              TPostava jina{};
                              // Dice of its own, so that building the file takes no draws from the
                              // window's; with the fixed clock the file's character does not
                              // depend on the day of the run.
                              ConstantDice kostky(4);
                              NovaPostava(jina, Elf, Kouzelnik, kostky, FixedDayClock(0));
                              // A failure leaves only this lambda; the test then stops at its
                              // check that the character has changed.
                              ASSERT_EQ(UlozPostavu(jina, ui::filePath(t.soubor("elf.kex"))), ioOk);
                              // The answer has to be in place before F3 opens the dialog.
                              t.answerFileDialog(t.soubor("elf.kex"));
                              t.pressKey(Qt::Key_F3);
                            }},
                      Zmena{"Name", "Jméno: Žofie",
                            [](Historie& h) {
                              auto* edit = static_cast<KazdaZmena&>(h).findControl<QLineEdit>("Edit1");
                              edit->setFocus();
                              // The typed letters replace the default name; without the selection
                              // they would be added to it.
                              edit->selectAll();
                              typeText(edit, QStringLiteral("Žofie"));
                            }},
                      Zmena{"Alignment", "Přesvědčení: Zákonně dobré",
                            [](Historie& h) {
                              auto* presved = static_cast<KazdaZmena&>(h).findControl<QComboBox>("presved");
                              presved->setFocus();
                              // Moves towards a neighbour that exists: Down from the first entry,
                              // otherwise Up. Down on the last entry or Up on the first would
                              // change nothing.
                              QTest::keyClick(presved, presved->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
                            }},
                      Zmena{"Sex", "Pohlaví: Ženské",
                            [](Historie& h) {
                              auto* pohlav = static_cast<KazdaZmena&>(h).findControl<QComboBox>("pohlav");
                              pohlav->setFocus();
                              QTest::keyClick(pohlav, pohlav->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
                            }}),
    [](const auto& info) { return std::string(info.param.test); });

TEST_F(Historie, TypingIsOneStepPerEditingRunAndCtrlZInTheBoxUndoesTheCharacter) {
  auto* edit = findControl<QLineEdit>("Edit1");
  edit->setFocus();
  edit->selectAll();
  typeText(edit, QStringLiteral("Ab"));
  pressKey(Qt::Key_Tab);  // the run ends as the box loses the focus
  edit->setFocus();
  // Puts the cursor behind "Ab" with nothing selected, so that "c" is appended and does not
  // replace the text.
  edit->end(false);
  typeText(edit, QStringLiteral("c"));
  ASSERT_EQ(mainWindow->postava().jmeno.text(), "Abc");

  // A line edit has an undo of its own on this key. The box and the record are both checked, to
  // show that the character's history took the key instead.
  pressKey(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(edit->text(), QStringLiteral("Ab"));
  EXPECT_EQ(mainWindow->postava().jmeno.text(), "Ab");
  pressKey(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(edit->text(), QStringLiteral("Bezejmenný"));
  EXPECT_FALSE(findAction("Zpet1")->isEnabled()) << "two runs, two steps";
  EXPECT_EQ(QApplication::focusWidget(), edit);
  pressKey(Qt::Key_Y, Qt::ControlModifier);
  // One redo restores one run, hence "Ab" and not yet "Abc".
  EXPECT_EQ(edit->text(), QStringLiteral("Ab"));
}

TEST_F(Historie, TheHistoryWindowBesideTheSheetReadsAsALogAndReturnsToAClickedStep) {
  QTest::mouseClick(findControl<QPushButton>("BitBtn2"), Qt::LeftButton);
  // The state after step 1, to which the click in the history returns below.
  const TPostava poPrvnim = mainWindow->postava();
  QTest::mouseClick(findControl<QPushButton>("BitBtn1"), Qt::LeftButton);
  QTest::mouseClick(findControl<QPushButton>("BitBtn2"), Qt::LeftButton);
  auto* edit = findControl<QLineEdit>("Edit1");
  edit->setFocus();
  edit->selectAll();
  typeText(edit, QStringLiteral("Stráž"));  // one step that names the whole new name

  mainWindow->move(10, 110);  // room on the right of the test's small screen
  QDialog* okenko = oknoHistorie();
  EXPECT_FALSE(okenko->frameGeometry().intersects(mainWindow->frameGeometry())) << "not over the sheet's values";
  // QRect::right() is the last column inside the frame: a window at x = 10 and 400 wide ends at
  // 409, and the history must begin at 410.
  EXPECT_EQ(okenko->frameGeometry().left(), mainWindow->frameGeometry().right() + 1);
  EXPECT_EQ(okenko->frameGeometry().top(), mainWindow->frameGeometry().top());
  auto* seznam = okenko->findChild<QUndoView*>();
  QStringList log;
  // The view has a row for the state before the first step, so four steps give five rows and row i
  // is the state after step i.
  for (int i = 0; i < seznam->model()->rowCount(); ++i) log << seznam->model()->index(i, 0).data().toString();
  // The re-roll ends at 14 here and at 20 in the list of cases, because the level-up before it has
  // already drawn from the dice. It also puts the level back to 1, so the second level-up reads 1
  // → 2 again.
  EXPECT_EQ(log, (QStringList{QStringLiteral("Začátek"), QStringLiteral("Zvyš úroveň 1 → 2"),
                              QStringLiteral("Opakuj hod (VX 34 → 14)"), QStringLiteral("Zvyš úroveň 1 → 2"),
                              QStringLiteral("Jméno: Stráž")}));

  // visualRect is in the viewport's coordinates, so the click goes there. Row 1 is the state after
  // the first level-up, which takes back three steps at once.
  QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, seznam->visualRect(seznam->model()->index(1, 0)).center());
  EXPECT_TRUE(StejnaPostava(mainWindow->postava(), poPrvnim));
  EXPECT_EQ(text("show_urov"), QStringLiteral("2"));
  EXPECT_EQ(zpet(), QStringLiteral("Zpět: Zvyš úroveň 1 → 2"));
  EXPECT_EQ(znovu(), QStringLiteral("Znovu: Opakuj hod (VX 34 → 14)"));
}

TEST_F(Historie, TheHistoryWindowOpensOnTheLeftWhereTheScreenHasNoRoomOnTheRight) {
  const QRect desktop = mainWindow->screen()->availableGeometry();
  // Leaves one free column at the right: with right() at 1023 and a frame 400 wide, x is 623 and
  // the last column used is 1022.
  mainWindow->move(desktop.right() - mainWindow->frameGeometry().width(), 110);
  QDialog* okenko = oknoHistorie();
  EXPECT_EQ(okenko->frameGeometry().right() + 1, mainWindow->frameGeometry().left());
}

TEST_F(Historie, TypingTextAndDeletingItIsNoStepAndLeavesNoByteOfItInTheFile) {
  const QString pred = slozka.filePath(QStringLiteral("pred.kex"));
  const QString po = slozka.filePath(QStringLiteral("po.kex"));
  answerFileDialog(pred);
  pressKey(Qt::Key_F2);
  auto* edit = findControl<QLineEdit>("Edit1");
  edit->setFocus();
  // With the cursor at the end, three Backspaces remove just the three letters typed.
  edit->end(false);
  typeText(edit, QStringLiteral("XYZ"));
  for (int i = 0; i < 3; ++i) QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_FALSE(findAction("Zpet1")->isEnabled()) << zpet().toStdString();
  answerFileDialog(po);
  pressKey(Qt::Key_F2);
  // Compares whole files, as equal names alone would not show letters left behind the end of the
  // name.
  EXPECT_EQ(obsah(po), obsah(pred));
}

TEST_F(Historie, KeepsTheLastThousandSteps) {
  auto* pohlav = findControl<QComboBox>("pohlav");
  pohlav->setFocus();
  // Down and Up by turns flip the choice back and forth. Such changes must not merge into one
  // step, or the count would never reach the limit.
  for (int i = 0; i < 1005; ++i) QTest::keyClick(pohlav, i % 2 ? Qt::Key_Up : Qt::Key_Down);
  // More changes than the limit were made, so the oldest steps have dropped off.
  EXPECT_EQ(mainWindow->findChild<QUndoStack*>()->count(), 1000);
}

}  // namespace
}  // namespace kex::testing
