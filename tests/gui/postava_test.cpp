// "Nová postava" and "Opakuj hod": the dialog's answers, the sheet, the cool-down.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QUndoView>
#include <cstring>

#include "engine/generovani.h"
#include "tests/support/dice.h"
#include "tests/support/okno.h"
#include "ui/Unit4.h"
#include "ui/radiogroup.h"

namespace kex::testing {
namespace {

// Drives the main window through its buttons, keys and dialogs while scripted dice decide each
// roll, then reads the result back from the controls by name. A test pushes its dice in the order
// the rules draw them, before the click or dialog that uses them up. Most of the checks follow the
// Secure1 timer: an exceptional reroll starts it and disables the reroll commands, and a tick, an
// undo or a redo has to bring them back.
class Postava : public WindowTest {
 protected:
  void SetUp() override {
    // The pointer is taken before the move, because openWindow receives the dice and k is empty
    // afterwards. kostky only observes them and must not be used once their owner is gone.
    auto k = std::make_unique<ScriptedDice>();
    kostky = k.get();
    openWindow(std::move(k));
  }

  // One roll of a Kroll Válečník: the dice of Síla, Odolnost, Obratnost, Inteligence and the
  // two of Charisma, then the alignment.
  void hodKrolla(int sila, int odolnost, int obratnost, int inteligence) {
    // Values count from zero, so with six sides 0 is the lowest roll and 5 the highest. The
    // Charisma dice stay at 0, so the tests differ only in the four arguments.
    for (int d : {sila, odolnost, obratnost, inteligence, 0, 0}) kostky->push(d, 6);
    kostky->push(0, 10);
  }

  ScriptedDice* kostky = nullptr;
};

TEST_F(Postava, NewCharacterShowsTheRolledSheetAndEnablesTheCommands) {
  // Člověk Kouzelník: primaries Inteligence and Charisma, then Síla's two dice, Obratnost,
  // Odolnost, and the alignment.
  for (int d : {3, 0, 2, 5, 1, 4}) kostky->push(d, 6);
  // Obratnost's 1 and Odolnost's 4 appear below as 10 and 13, both nine above the pushed value.
  kostky->push(7, 10);
  newCharacter(Clovek, Kouzelnik);

  EXPECT_TRUE(kostky->allUsed());
  EXPECT_EQ(text("show_rasa"), QStringLiteral("Člověk"));
  EXPECT_EQ(text("show_povo"), QStringLiteral("Kouzelník"));
  EXPECT_EQ(text("show_urov"), QStringLiteral("1"));
  EXPECT_EQ(text("show_sil"), QStringLiteral("13 / 1"));
  EXPECT_EQ(text("show_obr"), QStringLiteral("10 / 0"));
  EXPECT_EQ(text("show_odl"), QStringLiteral("13 / 1"));
  EXPECT_EQ(text("show_int"), QStringLiteral("17 / 3"));
  EXPECT_EQ(text("show_chr"), QStringLiteral("13 / 1"));
  EXPECT_EQ(text("show_hp"), QStringLiteral("7"));
  // The percentage is the place in the range of the tooltip, rounded down: (18 + 8) / (34 + 8) =
  // 26 / 42, which is 61 %.
  EXPECT_EQ(text("show_totrel"), QStringLiteral("VX:18 = 61%"));
  EXPECT_EQ(findControl("show_totrel")->toolTip(), QStringLiteral("Rozsah pro toto povolání: -8(0%) až 34(100%)"));
  EXPECT_EQ(findControl<QComboBox>("presved")->currentText(), QStringLiteral("ZmZ"));
  EXPECT_EQ(findControl<QComboBox>("pohlav")->currentText(), QStringLiteral("Mužské"));
  EXPECT_EQ(findControl<QLineEdit>("Edit1")->text(), QStringLiteral("Bezejmenný"));
  EXPECT_EQ(textColour("show_totrel"), QColor(Qt::yellow));

  for (const char* w : {"Edit1", "presved", "pohlav", "BitBtn1", "BitBtn2", "Button1", "Button2"})
    EXPECT_TRUE(findControl(w)->isEnabled()) << w;
  for (const char* a : {"SaveChar1", "Export1", "Reroll1", "Levelup1"}) EXPECT_TRUE(findAction(a)->isEnabled()) << a;
}

TEST_F(Postava, TabGoesThroughTheControlsInTheOrderOfTheLayout) {
  hodKrolla(0, 0, 0, 0);
  newCharacter(Kroll, Valecnik);
  findControl("Edit1")->setFocus();
  // The list ends with the control it started from, which shows that the order is a closed circle.
  for (const char* dalsi : {"presved", "pohlav", "BitBtn1", "BitBtn2", "Button2", "Memo1", "Button1", "Edit1"}) {
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), findControl(dalsi)) << dalsi;
  }
}

// How basics can end without a character; each leaves the window as it was.
enum class Konec { Zrusit, ZaviraciPolicko };

// GoogleTest finds this by the type of its argument, and the suite below names its cases with it.
// The words must therefore stay plain letters, as a test name allows no spaces or punctuation.
void PrintTo(Konec k, std::ostream* os) { *os << (k == Konec::Zrusit ? "Zrusit" : "ZaviraciPolicko"); }

class ZrusenaPostava : public Postava, public ::testing::WithParamInterface<Konec> {};

TEST_P(ZrusenaPostava, LeavesTheWindowAsItWasAndKeepsTheDialogsChoice) {
  auto* basics = dialog("basics");
  auto* rasy = basics->findChild<ui::RadioGroup*>(QStringLiteral("RasaGrp"));
  auto* povolani = basics->findChild<ui::RadioGroup*>(QStringLiteral("PovoGrp"));
  EXPECT_EQ(rasy->itemIndex(), Clovek);
  EXPECT_EQ(povolani->itemIndex(), Valecnik);

  // Set up before the click, because the click on Button2 opens a modal dialog and returns only
  // when that has closed.
  whenShown(QStringLiteral("basics"), [](QDialog& d) {
    d.findChild<ui::RadioGroup*>(QStringLiteral("RasaGrp"))->setItemIndex(Hobit);
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible()) << "Esc does nothing";
    if (GetParam() == Konec::Zrusit)
      QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
    else
      d.close();
  });
  QTest::mouseClick(findControl<QPushButton>("Button2"), Qt::LeftButton);

  // Both ways out must give the same result. A plain QDialog closed by its window button would
  // report 0, so the dialog has to set 2 itself.
  EXPECT_EQ(basics->result(), 2);
  EXPECT_FALSE(basics->isVisible());
  EXPECT_FALSE(findControl("BitBtn1")->isEnabled());
  EXPECT_FALSE(findAction("SaveChar1")->isEnabled());
  EXPECT_EQ(text("show_rasa"), QString());
  EXPECT_EQ(mainWindow->postava().rasa, 0);
  EXPECT_EQ(rasy->itemIndex(), Hobit) << "the next New character proposes the last choice";
}

INSTANTIATE_TEST_SUITE_P(, ZrusenaPostava, ::testing::Values(Konec::Zrusit, Konec::ZaviraciPolicko),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

TEST_F(Postava, ExceptionalRerollCoolsDownUntilTheTick) {
  hodKrolla(5, 5, 5, 5);
  newCharacter(Kroll, Valecnik);
  EXPECT_EQ(text("show_totrel"), QStringLiteral("VX:61 = 100%"));
  EXPECT_TRUE(findControl("BitBtn1")->isEnabled()) << "a new character is never highlighted";

  auto* secure = mainWindow->findChild<QTimer*>(QStringLiteral("Secure1"));
  // The same dice as for the new character, so only the way of rolling differs: the first sheet
  // stays yellow, this one turns green and blocks the button.
  hodKrolla(5, 5, 5, 5);
  QTest::mouseClick(findControl<QPushButton>("BitBtn1"), Qt::LeftButton);
  EXPECT_TRUE(kostky->allUsed());
  EXPECT_EQ(textColour("show_totrel"), QColor(Qt::green));
  EXPECT_FALSE(findControl("BitBtn1")->isEnabled());
  EXPECT_TRUE(secure->isActive());
  EXPECT_EQ(secure->interval(), 1500);
  const QString rozsah = findControl("show_totrel")->toolTip();
  // The colour is said in words too.
  EXPECT_EQ(findControl("show_totrel")->accessibleDescription(),
            rozsah + QStringLiteral(" Výjimečný hod: Opakuj hod je chvíli zablokováno."));
  EXPECT_EQ(findControl("show_totrel")->accessibleName(), QStringLiteral("Index VX: VX:61 = 100%"));

  // Other commands run as usual and leave the cool-down alone.
  kostky->push(0, 10);  // the Válečník's hit die
  QTest::mouseClick(findControl<QPushButton>("BitBtn2"), Qt::LeftButton);
  EXPECT_FALSE(findControl("BitBtn1")->isEnabled());

  // Starting a running QTimer again replaces its interval, which is why the 1500 is checked
  // earlier. Even with 0 the tick needs the event loop, hence the wait on the next line.
  secure->start(0);  // the tick, brought forward
  ASSERT_TRUE(QTest::qWaitFor([&] { return findControl("BitBtn1")->isEnabled(); }, WaitBoundMs));
  EXPECT_FALSE(secure->isActive()) << "one tick per start";
  EXPECT_EQ(textColour("show_totrel"), QColor(Qt::yellow));
  EXPECT_EQ(findControl("show_totrel")->accessibleDescription(), rozsah);
  // A disabled widget can't hold the focus, so the tick has to hand it back, even though BitBtn2
  // was clicked in the meantime.
  EXPECT_EQ(QApplication::focusWidget(), findControl("BitBtn1"));
}

TEST_F(Postava, UndoAndRedoEndTheCoolDownAndShowTheRollAsALoadDoes) {
  hodKrolla(0, 0, 0, 0);
  newCharacter(Kroll, Valecnik);
  auto* secure = mainWindow->findChild<QTimer*>(QStringLiteral("Secure1"));
  // The state without a cool-down: the ordinary colour, both reroll commands enabled and the timer
  // stopped. A timer left running would fire later into a state it doesn't belong to.
  const auto ukazanoJakoNacteni = [&](const char* kdy) {
    EXPECT_EQ(textColour("show_totrel"), QColor(Qt::yellow)) << kdy;
    EXPECT_TRUE(findControl("BitBtn1")->isEnabled()) << kdy;
    EXPECT_TRUE(findAction("Reroll1")->isEnabled()) << kdy;
    EXPECT_FALSE(secure->isActive()) << kdy;
  };
  hodKrolla(5, 5, 5, 5);
  QTest::mouseClick(findControl<QPushButton>("BitBtn1"), Qt::LeftButton);
  ASSERT_FALSE(findControl("BitBtn1")->isEnabled()) << "the exceptional roll starts the cool-down";

  pressKey(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(text("show_totrel"), QStringLiteral("VX:20 = 32%"));
  ukazanoJakoNacteni("undone");
  // Redo brings back the exceptional VX:61, but as a stored value and not as a fresh roll, so it
  // neither turns green nor blocks the button.
  pressKey(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(text("show_totrel"), QStringLiteral("VX:61 = 100%"));
  ukazanoJakoNacteni("redone");

  // A step chosen in the history window ends the cool-down too.
  pressKey(Qt::Key_Z, Qt::ControlModifier);
  hodKrolla(5, 5, 5, 5);
  QTest::mouseClick(findControl<QPushButton>("BitBtn1"), Qt::LeftButton);
  // Without a running timer here, the checks after the return in the history would pass without
  // proving anything.
  ASSERT_TRUE(secure->isActive());
  findAction("Historie1")->trigger();
  auto* historie = mainWindow->findChild<QUndoView*>();
  ASSERT_NE(historie, nullptr);
  // Row 0 of a QUndoView stands for the state before the first step listed, here the character
  // with VX:20. Choosing it moves the undo stack without Ctrl+Z.
  historie->setCurrentIndex(historie->model()->index(0, 0));
  EXPECT_EQ(text("show_totrel"), QStringLiteral("VX:20 = 32%"));
  ukazanoJakoNacteni("returned to in the history");
}

TEST_F(Postava, OrdinaryRerollStartsNoCoolDown) {
  hodKrolla(5, 5, 5, 5);
  newCharacter(Kroll, Valecnik);
  hodKrolla(0, 0, 0, 0);
  QTest::mouseClick(findControl<QPushButton>("BitBtn1"), Qt::LeftButton);
  EXPECT_EQ(text("show_totrel"), QStringLiteral("VX:20 = 32%"));
  EXPECT_EQ(text("show_sil"), QStringLiteral("16 / 2"));
  EXPECT_TRUE(findControl("BitBtn1")->isEnabled());
  EXPECT_FALSE(mainWindow->findChild<QTimer*>(QStringLiteral("Secure1"))->isActive());
  EXPECT_EQ(textColour("show_totrel"), QColor(Qt::yellow));
}

TEST_F(Postava, TheCoolDownEndsAlsoWhileADialogIsOpen) {
  hodKrolla(5, 5, 5, 5);
  newCharacter(Kroll, Valecnik);
  hodKrolla(5, 5, 5, 5);
  QTest::mouseClick(findControl<QPushButton>("BitBtn1"), Qt::LeftButton);
  ASSERT_FALSE(findControl("BitBtn1")->isEnabled());

  bool behemDialogu = false;
  whenShown(QStringLiteral("Form4"), [&](QDialog& d) {
    // The tick arrives through the event loop while the dialog is still open. The outcome is kept
    // in behemDialogu, since the button has to be seen enabled before the dialog closes.
    mainWindow->findChild<QTimer*>(QStringLiteral("Secure1"))->start(0);
    behemDialogu = QTest::qWaitFor([&] { return findControl("BitBtn1")->isEnabled(); }, WaitBoundMs);
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
  });
  pressKey(Qt::Key_F1);
  EXPECT_TRUE(behemDialogu);
  EXPECT_EQ(textColour("show_totrel"), QColor(Qt::yellow));
}

TEST_F(Postava, NewCharacterKeepsTheSexChosenBefore) {
  hodKrolla(0, 0, 0, 0);
  newCharacter(Kroll, Valecnik);
  auto* pohlav = findControl<QComboBox>("pohlav");
  pohlav->setFocus();
  // Down moves the list from its first entry to the second, which the record stores as 1. A new
  // character that reset the record would show up as 0 below.
  QTest::keyClick(pohlav, Qt::Key_Down);  // the user picks "Ženské"
  EXPECT_EQ(mainWindow->postava().pohlavi, 1);

  hodKrolla(0, 0, 0, 0);
  newCharacter(Kroll, Valecnik);
  EXPECT_EQ(pohlav->currentText(), QStringLiteral("Ženské"));
  EXPECT_EQ(mainWindow->postava().pohlavi, 1);
}

// A record given to the window from outside is the character, shown and ready for commands.
TEST_F(Postava, AGivenRecordIsShownAndTakesTheCommands) {
  TPostava p{};
  // This local hides the fixture's kostky: the record is made outside the window, and the window's
  // own scripted dice stay untouched.
  ConstantDice kostky(2);
  NovaPostava(p, Trpaslik, Zlodej, kostky, FixedDayClock(0));
  // Set by hand after the creation, so a 7 on the sheet can only come from the given record.
  p.uroven = 7;
  mainWindow->nastavPostavu(p);

  // Compared byte for byte, so the window may neither adjust nor recompute a field when it takes
  // the record over.
  EXPECT_EQ(std::memcmp(&mainWindow->postava(), &p, sizeof p), 0);
  EXPECT_EQ(text("show_rasa"), QStringLiteral("Trpaslík"));
  EXPECT_EQ(text("show_povo"), QStringLiteral("Zloděj"));
  EXPECT_EQ(text("show_urov"), QStringLiteral("7"));
  EXPECT_TRUE(findControl("BitBtn2")->isEnabled());
  EXPECT_TRUE(findAction("SaveChar1")->isEnabled());
}

}  // namespace
}  // namespace kex::testing
