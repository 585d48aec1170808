// "Zvyš úroveň" with the specialisation question, and the VX range probe.
#include <QPushButton>

#include "tests/support/dice.h"
#include "tests/support/okno.h"

namespace kex::testing {
namespace {

// Raises a character's level by clicking the button, answers the specialisation dialog and runs
// the range probe, then reads the results from the sheet and the record. Constant dice make the
// expected numbers exact. The dialog opens during the click that reaches level six, so its answer
// has to be registered with whenShown before that click. The four clicks before it only lead from
// level 1 to 5.
class Uroven : public WindowTest {
 protected:
  void SetUp() override { openWindow(std::make_unique<ConstantDice>(0)); }

  void zvys() { QTest::mouseClick(findControl<QPushButton>("BitBtn2"), Qt::LeftButton); }
};

struct Odpoved {
  const char* pripad;  // the test's name
  const char* jak;     // the button that answers, or nothing: the system closes the window
  std::uint8_t povolani;
  const char* nazev;
};

void PrintTo(const Odpoved& o, std::ostream* os) { *os << o.pripad; }

class Specializace : public Uroven, public ::testing::WithParamInterface<Odpoved> {};

TEST_P(Specializace, IsAskedOnTheStepIntoLevelSix) {
  newCharacter(Hobit, Hranicar);
  for (int i = 0; i < 4; ++i) zvys();
  ASSERT_EQ(text("show_urov"), QStringLiteral("5"));

  QString prvni, druha;
  // The captions are copied out here, since they are compared after the dialog has closed.
  whenShown(QStringLiteral("Form3"), [&](QDialog& d) {
    prvni = d.findChild<QPushButton*>(QStringLiteral("Button1"))->text();
    druha = d.findChild<QPushButton*>(QStringLiteral("Button2"))->text();
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible()) << "Esc does nothing";
    if (GetParam().jak)
      QTest::mouseClick(d.findChild<QPushButton*>(QString::fromLatin1(GetParam().jak)), Qt::LeftButton);
    else
      d.close();
  });
  zvys();

  EXPECT_EQ(prvni, QStringLiteral("Hraničář-chodec"));
  EXPECT_EQ(druha, QStringLiteral("Hraničář-druid"));
  // Closing the window without an answer still grants the level but keeps profession 1, while the
  // buttons give 13 and 14. The experience is the same in all three cases.
  EXPECT_EQ(mainWindow->postava().povolani, GetParam().povolani);
  EXPECT_EQ(text("show_urov"), QStringLiteral("6"));
  EXPECT_EQ(text("show_povo"), QString::fromUtf8(GetParam().nazev));
  EXPECT_EQ(mainWindow->postava().zkusenost, 8225);
}

INSTANTIATE_TEST_SUITE_P(, Specializace,
                         ::testing::Values(Odpoved{"Prvni", "Button1", 13, "Hraničář-chodec"},
                                           Odpoved{"Druha", "Button2", 14, "Hraničář-druid"},
                                           Odpoved{"ZavrenaSystemem", nullptr, 1, "Hraničář"}),
                         [](const auto& info) { return std::string(info.param.pripad); });

struct Rozmezi {
  const char* nazev;
  int rasa;
  const char* popisek;
  const char* list;
};

void PrintTo(const Rozmezi& r, std::ostream* os) { *os << r.nazev; }

class Sonda : public Uroven, public ::testing::WithParamInterface<Rozmezi> {};

TEST_P(Sonda, WritesTheRangeOnItsButtonAndLeavesTheMinimumCharacter) {
  newCharacter(GetParam().rasa, Hranicar);
  // The character is first brought to level six and specialised, so that level 1 and the plain
  // profession found later can only come from the probe.
  for (int i = 0; i < 4; ++i) zvys();
  whenShown(QStringLiteral("Form3"), [](QDialog& d) {
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
  });
  zvys();
  ASSERT_EQ(mainWindow->postava().povolani, 13);
  // The dialog has a Button1 of its own. This one is looked up in the main window, the other among
  // the dialog's children.
  auto* sonda = findControl<QPushButton>("Button1");
  QTest::mouseClick(sonda, Qt::LeftButton);

  EXPECT_EQ(sonda->text(), QString::fromUtf8(GetParam().popisek));
  EXPECT_TRUE(sonda->isEnabled());
  // The rating on the sheet equals the lower end of the caption: for the Hobit "VX: -6 - 18" on
  // the button and -6 here.
  EXPECT_EQ(text("show_totrel"), QString::fromUtf8(GetParam().list));
  EXPECT_EQ(text("show_urov"), QStringLiteral("1"));
  EXPECT_EQ(text("show_povo"), QStringLiteral("Hraničář"));
  EXPECT_TRUE(findControl("BitBtn1")->isEnabled()) << "the probe never starts the cool-down";

  // The character is back at level 1, so this step leads to level 2 and no dialog needs an answer.
  zvys();  // the caption stays through later commands
  EXPECT_EQ(sonda->text(), QString::fromUtf8(GetParam().popisek));
}

INSTANTIATE_TEST_SUITE_P(, Sonda,
                         ::testing::Values(Rozmezi{"Hobit", Hobit, "VX: -6 - 18", "VX:-6 = 0%"},
                                           Rozmezi{"Kroll", Kroll, "VX: -9 - 21", "VX:-9 = -8%"}),
                         [](const auto& info) { return std::string(info.param.nazev); });

}  // namespace
}  // namespace kex::testing
