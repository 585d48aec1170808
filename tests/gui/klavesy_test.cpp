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

class Klavesy : public Okno {
 protected:
  void SetUp() override {
    auto k = std::make_unique<ScriptedDice>();
    kostky = k.get();
    otevri(std::move(k));
  }

  // A Kroll Válečník at the top of the range: its re-roll is exceptional.
  void hodKrolla() {
    for (int d : {5, 5, 5, 5, 0, 0}) kostky->push(d, 6);
    kostky->push(0, 10);
  }

  ScriptedDice* kostky = nullptr;
};

struct Enter {
  const char* nazev;
  Qt::Key klavesa;
  Qt::KeyboardModifiers modifikatory;
};

void PrintTo(const Enter& e, std::ostream* os) { *os << e.nazev; }

class EnterNaTlacitku : public Klavesy, public ::testing::WithParamInterface<Enter> {};

TEST_P(EnterNaTlacitku, PressesTheFocusedButton) {
  ASSERT_EQ(QApplication::focusWidget(), prvek("Button2"));
  bool ukazan = false;
  kdyzSeUkaze(QStringLiteral("basics"), [&](QDialog& d) {
    ukazan = true;
    d.close();
  });
  klavesa(GetParam().klavesa, GetParam().modifikatory);
  EXPECT_TRUE(ukazan) << "Enter on Nová postava opens basics";
}

INSTANTIATE_TEST_SUITE_P(, EnterNaTlacitku,
                         ::testing::Values(Enter{"Return", Qt::Key_Return, Qt::NoModifier},
                                           Enter{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier}),
                         [](const auto& info) { return std::string(info.param.nazev); });

TEST_F(Klavesy, SpaceDuringTheCoolDownRaisesNoLevelAndTheFocusComesBackAfterIt) {
  hodKrolla();
  novaPostava(Kroll, Valecnik);
  prvek("BitBtn1")->setFocus();
  hodKrolla();
  klavesa(Qt::Key_Space);
  ASSERT_FALSE(prvek("BitBtn1")->isEnabled()) << "the exceptional roll starts the cool-down";
  EXPECT_EQ(QApplication::focusWidget(), okno->centralWidget());

  const TPostava chraneny = okno->postava();
  for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_A}) klavesa(k);
  EXPECT_EQ(std::memcmp(&okno->postava(), &chraneny, sizeof chraneny), 0);
  EXPECT_EQ(text("show_urov"), QStringLiteral("1"));

  okno->findChild<QTimer*>(QStringLiteral("Secure1"))->start(0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return prvek("BitBtn1")->isEnabled(); }, MezCekaniMs));
  EXPECT_EQ(QApplication::focusWidget(), prvek("BitBtn1"));
}

TEST_F(Klavesy, TheMenuPostavaHasTheThreeButtonsCommandsEnabledWithTheirButtons) {
  auto* menu = okno->findChild<QMenu*>(QStringLiteral("Postava1"));
  ASSERT_NE(menu, nullptr);
  struct Prikaz {
    const char* polozka;
    const char* tlacitko;
    QKeySequence klavesa;
  };
  const Prikaz prikazy[] = {{"NewChar1", "Button2", QKeySequence(Qt::CTRL | Qt::Key_N)},
                            {"Reroll1", "BitBtn1", QKeySequence(Qt::CTRL | Qt::Key_R)},
                            {"Levelup1", "BitBtn2", QKeySequence(Qt::CTRL | Qt::Key_L)}};
  const auto jakoTlacitka = [&](const char* kdy) {
    for (const Prikaz& p : prikazy) EXPECT_EQ(akce(p.polozka)->isEnabled(), prvek(p.tlacitko)->isEnabled()) << kdy;
  };
  for (const Prikaz& p : prikazy) {
    EXPECT_TRUE(menu->actions().contains(akce(p.polozka))) << p.polozka;
    EXPECT_TRUE(akce(p.polozka)->isVisible()) << p.polozka;
    EXPECT_EQ(akce(p.polozka)->shortcut(), p.klavesa) << p.polozka;
  }
  jakoTlacitka("at start");
  EXPECT_FALSE(akce("Reroll1")->isEnabled());

  hodKrolla();
  kdyzSeUkaze(QStringLiteral("basics"), [](QDialog& d) {
    d.findChild<ui::RadioGroup*>(QStringLiteral("RasaGrp"))->setItemIndex(Kroll);
    d.done(1);
  });
  klavesa(Qt::Key_N, Qt::ControlModifier);
  ASSERT_EQ(text("show_rasa"), QStringLiteral("Kroll"));
  jakoTlacitka("with a character");
  EXPECT_TRUE(akce("Reroll1")->isEnabled());

  // From the name box and the note too, which keep their text.
  auto* edit = prvek<QLineEdit>("Edit1");
  edit->setFocus();
  kostky->push(0, 10);  // the Válečník's hit die
  klavesa(Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(text("show_urov"), QStringLiteral("2"));
  EXPECT_EQ(edit->text(), QStringLiteral("Bezejmenný"));
  prvek("Memo1")->setFocus();
  hodKrolla();
  klavesa(Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(text("show_urov"), QStringLiteral("1"));
  EXPECT_TRUE(kostky->allUsed());

  ASSERT_FALSE(prvek("BitBtn1")->isEnabled()) << "the exceptional roll starts the cool-down";
  jakoTlacitka("in the cool-down");
  const TPostava chraneny = okno->postava();
  klavesa(Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(std::memcmp(&okno->postava(), &chraneny, sizeof chraneny), 0);
}

// Every command of the menus has a key, and the keys that are not the program's own standard
// commands mean nothing to a text box or any other part of the toolkit.
TEST_F(Klavesy, EveryCommandHasAKeyThatClashesWithNoStandardKey) {
  struct Prikaz {
    const char* polozka;
    QKeySequence::StandardKey jeStandardni;  // the standard command the key is, or UnknownKey
  };
  for (const Prikaz p :
       {Prikaz{"NewChar1", QKeySequence::New}, Prikaz{"Reroll1", QKeySequence::UnknownKey},
        Prikaz{"Levelup1", QKeySequence::UnknownKey}, Prikaz{"Historie1", QKeySequence::UnknownKey},
        Prikaz{"Sance1", QKeySequence::UnknownKey}, Prikaz{"Tisk1", QKeySequence::Print},
        Prikaz{"ExportPdf1", QKeySequence::UnknownKey}, Prikaz{"TiskSouboru1", QKeySequence::UnknownKey}}) {
    const QKeySequence k = akce(p.polozka)->shortcut();
    EXPECT_FALSE(k.isEmpty()) << p.polozka;
    for (int s = QKeySequence::HelpContents; s <= QKeySequence::Cancel; ++s) {
      if (s == p.jeStandardni) continue;
      EXPECT_FALSE(QKeySequence::keyBindings(QKeySequence::StandardKey(s)).contains(k))
          << p.polozka << " " << k.toString().toStdString() << " is standard key " << s;
    }
  }
  for (const char* a : {"SaveChar1", "LoadChar1", "Zpet1", "Znovu1", "Export1", "Help1", "Konec1"})
    EXPECT_FALSE(akce(a)->shortcut().isEmpty()) << a;
}

// The history's keys work in its own window too.
TEST_F(Klavesy, UndoAndRedoFromTheHistoryWindow) {
  hodKrolla();
  novaPostava(Kroll, Valecnik);
  auto* pohlav = prvek<QComboBox>("pohlav");
  pohlav->setFocus();
  QTest::keyClick(pohlav, Qt::Key_Down);
  ASSERT_EQ(okno->postava().pohlavi, 1);
  akce("Historie1")->trigger();
  auto* historie = okno->findChild<QDialog*>(QStringLiteral("Historie"));
  ASSERT_NE(historie, nullptr);
  historie->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == historie; }, MezCekaniMs));

  QWidget* cil = QApplication::focusWidget();
  QTest::keyClick(cil ? cil : historie, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(okno->postava().pohlavi, 0);
  QTest::keyClick(cil ? cil : historie, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(okno->postava().pohlavi, 1);
}

TEST_F(Klavesy, TheProbeKeepsTheFocusOnItsButton) {
  hodKrolla();
  novaPostava(Kroll, Valecnik);
  for (int i = 0; i < 2; ++i) kostky->push(0, 10);  // the alignments of the probe's two passes
  prvek("Button1")->setFocus();
  klavesa(Qt::Key_Space);
  EXPECT_TRUE(prvek<QPushButton>("Button1")->text().startsWith(QStringLiteral("VX: ")));
  EXPECT_EQ(QApplication::focusWidget(), prvek("Button1"));
  klavesa(Qt::Key_A);
  EXPECT_EQ(prvek<QLineEdit>("Edit1")->text(), QStringLiteral("Bezejmenný"));
}

}  // namespace
}  // namespace kex::testing
