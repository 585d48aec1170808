// The keyboard on the main window's buttons: Enter presses them, and a button that becomes
// disabled under the focus hands it to no control that would change the character.
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <cstring>

#include "tests/support/dice.h"
#include "tests/support/okno.h"
#include "ui/radiogroup.h"

namespace kex::testing {
namespace {

// Plays with scripted dice: a test queues the draws before the command that takes them.
class Klavesy : public WindowTest {
 protected:
  void SetUp() override {
    auto k = std::make_unique<ScriptedDice>();
    // The pointer must be taken before the move, which leaves k empty.
    kostky = k.get();
    openWindow(std::move(k));
  }

  // A Kroll Válečník at the top of the range: its re-roll is exceptional.
  void hodKrolla() {
    // Queues seven draws and rolls nothing itself, so it goes before each new character or
    // re-roll. Draws count from 0: 5 of 6 is the highest face, 0 of 6 the lowest.
    for (int d : {5, 5, 5, 5, 0, 0}) kostky->push(d, 6);
    kostky->push(0, 10);
  }

  // Not owned: the dice were handed over to openWindow.
  ScriptedDice* kostky = nullptr;
};

// A way of pressing Enter. Qt has separate codes for the main key and the keypad's, and the latter
// also carries a modifier.
struct Enter {
  const char* nazev;
  Qt::Key pressKey;
  Qt::KeyboardModifiers modifikatory;
};

// Makes GoogleTest print the key's name in place of the struct's bytes.
void PrintTo(const Enter& e, std::ostream* os) { *os << e.nazev; }

class EnterNaTlacitku : public Klavesy, public ::testing::WithParamInterface<Enter> {};

TEST_P(EnterNaTlacitku, PressesTheFocusedButton) {
  // Nothing sets the focus beforehand: a freshly opened window must have it on this button.
  ASSERT_EQ(QApplication::focusWidget(), findControl("Button2"));
  bool ukazan = false;
  // Registered before the key press that opens the dialog. Closing it there ends the test without
  // a new character.
  whenShown(QStringLiteral("basics"), [&](QDialog& d) {
    ukazan = true;
    d.close();
  });
  pressKey(GetParam().pressKey, GetParam().modifikatory);
  // The flag is set only inside the callback, so a dialog that did not appear fails here.
  EXPECT_TRUE(ukazan) << "Enter on Nová postava opens basics";
}

INSTANTIATE_TEST_SUITE_P(, EnterNaTlacitku,
                         ::testing::Values(Enter{"Return", Qt::Key_Return, Qt::NoModifier},
                                           Enter{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier}),
                         [](const auto& info) { return std::string(info.param.nazev); });

TEST_F(Klavesy, SpaceDuringTheCoolDownRaisesNoLevelAndTheFocusComesBackAfterIt) {
  hodKrolla();
  newCharacter(Kroll, Valecnik);
  findControl("BitBtn1")->setFocus();
  // A second set of draws for the re-roll; newCharacter has used the first.
  hodKrolla();
  pressKey(Qt::Key_Space);
  ASSERT_FALSE(findControl("BitBtn1")->isEnabled()) << "the exceptional roll starts the cool-down";
  // Qt by itself moves the focus of a disabled widget to the next one in the tab order, where
  // another Space could press a button. The central widget takes it instead.
  EXPECT_EQ(QApplication::focusWidget(), mainWindow->centralWidget());

  // A copy, since postava() refers to the window's live record.
  const TPostava chraneny = mainWindow->postava();
  // Space and Return would press a focused button, and the letter would end up in a focused name
  // box.
  for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_A}) pressKey(k);
  EXPECT_EQ(std::memcmp(&mainWindow->postava(), &chraneny, sizeof chraneny), 0);
  EXPECT_EQ(text("show_urov"), QStringLiteral("1"));

  // Restarts the cool-down's timer with no delay, so that it fires as soon as events are processed
  // in the wait below.
  mainWindow->findChild<QTimer*>(QStringLiteral("Secure1"))->start(0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return findControl("BitBtn1")->isEnabled(); }, WaitBoundMs));
  EXPECT_EQ(QApplication::focusWidget(), findControl("BitBtn1"));
}

TEST_F(Klavesy, TheMenuPostavaHasTheThreeButtonsCommandsEnabledWithTheirButtons) {
  auto* menu = mainWindow->findChild<QMenu*>(QStringLiteral("Postava1"));
  ASSERT_NE(menu, nullptr);
  // A menu command, the button that does the same, and the command's key.
  struct Prikaz {
    const char* polozka;
    const char* tlacitko;
    QKeySequence pressKey;
  };
  const Prikaz prikazy[] = {{"NewChar1", "Button2", QKeySequence(Qt::CTRL | Qt::Key_N)},
                            {"Reroll1", "BitBtn1", QKeySequence(Qt::CTRL | Qt::Key_R)},
                            {"Levelup1", "BitBtn2", QKeySequence(Qt::CTRL | Qt::Key_L)}};
  // Compares the two enabled states for all three pairs; kdy tells in a failure at which stage
  // they parted.
  const auto jakoTlacitka = [&](const char* kdy) {
    for (const Prikaz& p : prikazy)
      EXPECT_EQ(findAction(p.polozka)->isEnabled(), findControl(p.tlacitko)->isEnabled()) << kdy;
  };
  for (const Prikaz& p : prikazy) {
    EXPECT_TRUE(menu->actions().contains(findAction(p.polozka))) << p.polozka;
    EXPECT_TRUE(findAction(p.polozka)->isVisible()) << p.polozka;
    EXPECT_EQ(findAction(p.polozka)->shortcut(), p.pressKey) << p.polozka;
  }
  jakoTlacitka("at start");
  // Equality alone would also hold with both enabled; before there is a character the re-roll must
  // be off.
  EXPECT_FALSE(findAction("Reroll1")->isEnabled());

  hodKrolla();
  // Answers the dialog that Ctrl+N opens: chooses the race and closes it with 1, the value of
  // QDialog::Accepted.
  whenShown(QStringLiteral("basics"), [](QDialog& d) {
    d.findChild<ui::RadioGroup*>(QStringLiteral("RasaGrp"))->setItemIndex(Kroll);
    d.done(1);
  });
  pressKey(Qt::Key_N, Qt::ControlModifier);
  ASSERT_EQ(text("show_rasa"), QStringLiteral("Kroll"));
  jakoTlacitka("with a character");
  EXPECT_TRUE(findAction("Reroll1")->isEnabled());

  // From the name box and the note too, which keep their text.
  auto* edit = findControl<QLineEdit>("Edit1");
  edit->setFocus();
  kostky->push(0, 10);  // the Válečník's hit die
  // The box has the focus, so the key must reach the command without altering the name.
  pressKey(Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(text("show_urov"), QStringLiteral("2"));
  EXPECT_EQ(edit->text(), QStringLiteral("Bezejmenný"));
  findControl("Memo1")->setFocus();
  hodKrolla();
  pressKey(Qt::Key_R, Qt::ControlModifier);
  // The re-roll starts the character again at level 1.
  EXPECT_EQ(text("show_urov"), QStringLiteral("1"));
  // No queued draw is left over, so the new character, the level-up and the re-roll all really
  // rolled.
  EXPECT_TRUE(kostky->allUsed());

  ASSERT_FALSE(findControl("BitBtn1")->isEnabled()) << "the exceptional roll starts the cool-down";
  jakoTlacitka("in the cool-down");
  const TPostava chraneny = mainWindow->postava();
  // The action is disabled with its button, and its key must then do nothing.
  pressKey(Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(std::memcmp(&mainWindow->postava(), &chraneny, sizeof chraneny), 0);
}

// Every command of the menus has a key, and the keys that are not the program's own standard
// commands mean nothing to a text box or any other part of the toolkit.
TEST_F(Klavesy, EveryCommandHasAKeyThatClashesWithNoStandardKey) {
  struct Prikaz {
    const char* polozka;
    QKeySequence::StandardKey jeStandardni;  // the standard command the key is, or UnknownKey
  };
  // For a command with UnknownKey the loop below skips nothing, because that value lies outside
  // its range.
  for (const Prikaz p :
       {Prikaz{"NewChar1", QKeySequence::New}, Prikaz{"Reroll1", QKeySequence::UnknownKey},
        Prikaz{"Levelup1", QKeySequence::UnknownKey}, Prikaz{"Historie1", QKeySequence::UnknownKey},
        Prikaz{"Sance1", QKeySequence::UnknownKey}, Prikaz{"Tisk1", QKeySequence::Print},
        Prikaz{"ExportPdf1", QKeySequence::UnknownKey}, Prikaz{"TiskSouboru1", QKeySequence::UnknownKey}}) {
    const QKeySequence k = findAction(p.polozka)->shortcut();
    EXPECT_FALSE(k.isEmpty()) << p.polozka;
    // Goes through the enum by number, from its first named command to Cancel, and asks for the
    // bindings of the platform the test runs on.
    for (int s = QKeySequence::HelpContents; s <= QKeySequence::Cancel; ++s) {
      // Ctrl+N, for instance, is allowed to be the standard key of New but of no other command.
      if (s == p.jeStandardni) continue;
      EXPECT_FALSE(QKeySequence::keyBindings(QKeySequence::StandardKey(s)).contains(k))
          << p.polozka << " " << k.toString().toStdString() << " is standard key " << s;
    }
  }
  // These need only have a key. Clashes are not checked for them, as Ctrl+Z, for one, is meant to
  // be the standard undo.
  for (const char* a : {"SaveChar1", "LoadChar1", "Zpet1", "Znovu1", "Export1", "Help1", "Konec1"})
    EXPECT_FALSE(findAction(a)->shortcut().isEmpty()) << a;
}

// The history's keys work in its own window too.
TEST_F(Klavesy, UndoAndRedoFromTheHistoryWindow) {
  hodKrolla();
  newCharacter(Kroll, Valecnik);
  auto* pohlav = findControl<QComboBox>("pohlav");
  pohlav->setFocus();
  // Makes the one step to undo, from 0 to 1.
  QTest::keyClick(pohlav, Qt::Key_Down);
  ASSERT_EQ(mainWindow->postava().pohlavi, 1);
  findAction("Historie1")->trigger();
  auto* historie = mainWindow->findChild<QDialog*>(QStringLiteral("Historie"));
  ASSERT_NE(historie, nullptr);
  historie->activateWindow();
  // Activation is asynchronous, and the focus widget read next must belong to the history window.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == historie; }, WaitBoundMs));

  // Null when no widget has the focus; the keys then go to the history window itself. Either way
  // they do not start in the main window.
  QWidget* cil = QApplication::focusWidget();
  QTest::keyClick(cil ? cil : historie, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(mainWindow->postava().pohlavi, 0);
  QTest::keyClick(cil ? cil : historie, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(mainWindow->postava().pohlavi, 1);
}

TEST_F(Klavesy, TheProbeKeepsTheFocusOnItsButton) {
  hodKrolla();
  newCharacter(Kroll, Valecnik);
  for (int i = 0; i < 2; ++i) kostky->push(0, 10);  // the alignments of the probe's two passes
  findControl("Button1")->setFocus();
  pressKey(Qt::Key_Space);
  // The result appears on the button's own face, which shows that Space ran the probe.
  EXPECT_TRUE(findControl<QPushButton>("Button1")->text().startsWith(QStringLiteral("VX: ")));
  EXPECT_EQ(QApplication::focusWidget(), findControl("Button1"));
  pressKey(Qt::Key_A);
  // The letter had the button as its target, so the name must still be the default one.
  EXPECT_EQ(findControl<QLineEdit>("Edit1")->text(), QStringLiteral("Bezejmenný"));
}

}  // namespace
}  // namespace kex::testing
