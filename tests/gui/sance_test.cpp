// The window "Šance hodu": the share of rolls the character's VX beats, its bar marked in the
// histogram, for one roll and the best of K, and the character followed as it changes.
#include <QAccessible>
#include <QComboBox>
#include <QImage>
#include <QLabel>

#include "engine/generovani.h"
#include "model/konst.h"
#include "tests/support/dice.h"
#include "tests/support/okno.h"
#include "ui/sance.h"

namespace kex::testing {
namespace {

class Sance : public WindowTest {
 protected:
  void SetUp() override {
    auto k = std::make_unique<ScriptedDice>();
    kostky = k.get();
    openWindow(std::move(k));
  }

  // A Člověk Kouzelník: the primaries Inteligence and Charisma, Síla's two dice, Obratnost,
  // Odolnost, then the alignment.
  void hodKouzelnika(std::initializer_list<int> kostkyHodu) {
    for (int d : kostkyHodu) kostky->push(d, 6);
    kostky->push(7, 10);
  }
  // The worked example of the rules: VX 18.
  void priklad() { hodKouzelnika({3, 0, 2, 5, 1, 4}); }

  ui::OddsWindow* oknoSance() {
    findAction("Sance1")->trigger();
    auto* o = mainWindow->findChild<ui::OddsWindow*>(QStringLiteral("Sance"));
    EXPECT_NE(o, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(o, WaitBoundMs));
    return o;
  }
  static std::string radek(ui::OddsWindow* o) {
    return o->findChild<QLabel*>(QStringLiteral("SanceRadek"))->text().toStdString();
  }
  static ui::Histogram* graf(ui::OddsWindow* o) { return o->findChild<ui::Histogram*>(QStringLiteral("SanceGraf")); }

  // The colour painted just above the base line in the middle of the value's column.
  static QColor barvaSloupce(ui::Histogram* g, std::int64_t vx) {
    const QRectF c = g->column(vx);
    EXPECT_FALSE(c.isEmpty()) << vx;
    return g->grab().toImage().pixelColor(QPoint(static_cast<int>(c.left() + 1), static_cast<int>(c.bottom()) - 2));
  }

  ScriptedDice* kostky = nullptr;
};

TEST_F(Sance, TheWorkedExampleBeatsFiftySevenPointSixPercentOfRollsAndItsBarIsMarked) {
  priklad();
  newCharacter(Clovek, Kouzelnik);
  ui::OddsWindow* o = oknoSance();
  EXPECT_EQ(radek(o), "VX 18: lepší než 57,6 % hodů, stejné 7,4 %");
  ui::Histogram* g = graf(o);
  EXPECT_EQ(g->marked(), 18);
  // A screen reader reads the chart's description: its range and the line.
  QAccessibleInterface* graf = QAccessible::queryAccessibleInterface(g);
  ASSERT_NE(graf, nullptr);
  EXPECT_EQ(graf->role(), QAccessible::Chart);
  EXPECT_EQ(graf->text(QAccessible::Description).toStdString(), "VX od 2 do 30. " + radek(o));
  EXPECT_EQ(barvaSloupce(g, 18), ui::Histogram::MarkColour);
  for (const std::int64_t jiny : {17, 19}) EXPECT_EQ(barvaSloupce(g, jiny), ui::Histogram::BarColour) << jiny;
  // The columns run from the lowest VX to the highest, left to right.
  EXPECT_LT(g->column(17).left(), g->column(18).left());
  EXPECT_TRUE(g->column(1).isEmpty());
  EXPECT_TRUE(g->column(31).isEmpty());
}

// The list is worked by the keyboard: each key down takes the next K, and the line and the marked
// bar are those of the best of K rolls.
TEST_F(Sance, EachChoiceOfKGivesTheSharesOfTheBestOfKRolls) {
  priklad();
  newCharacter(Clovek, Kouzelnik);
  ui::OddsWindow* o = oknoSance();
  auto* hody = o->findChild<QComboBox*>(QStringLiteral("SanceHody"));
  ASSERT_NE(hody, nullptr);
  hody->setFocus();
  for (const char* ocekavany : {"VX 18: lepší než 19,1 % nejlepších ze 3 hodů, stejné 8,3 %",
                                "VX 18: lepší než 6,3 % nejlepších z 5 hodů, stejné 5,2 %",
                                "VX 18: lepší než 0,4 % nejlepších z 10 hodů, stejné 0,9 %"}) {
    QTest::keyClick(hody, Qt::Key_Down);
    EXPECT_EQ(radek(o), ocekavany);
    EXPECT_EQ(graf(o)->marked(), 18);
    EXPECT_EQ(barvaSloupce(graf(o), 18), ui::Histogram::MarkColour);
  }
  // Home goes back to one roll.
  QTest::keyClick(hody, Qt::Key_Home);
  EXPECT_EQ(radek(o), "VX 18: lepší než 57,6 % hodů, stejné 7,4 %");
}

// A share that is neither none nor all never reads as 0 % or 100 %: it takes the decimals it needs.
TEST_F(Sance, AShareShowsAsNoneOrAllOnlyWhenItIsSo) {
  ui::OddsWindow* o = oknoSance();
  auto* hody = o->findChild<QComboBox*>(QStringLiteral("SanceHody"));
  struct Hod {
    std::uint8_t povolani;
    int kostka;  // every die
    int volba;   // of the list: 0 one roll, 3 the best of ten
    const char* radek;
  };
  // clang-format off
  const Hod hody10[] = {
      {Kouzelnik, 0, 0, "VX 2: lepší než 0,0 % hodů, stejné 0,01 %"},
      {Kouzelnik, 0, 3, "VX 2: lepší než 0,0 % nejlepších z 10 hodů, stejné < 0,000001 %"},
      {Kouzelnik, 5, 3, "VX 30: lepší než 99,5 % nejlepších z 10 hodů, stejné 0,5 %"},
      {Alchymista, 5, 0, "VX 31: lepší než 99,9996 % hodů, stejné 0,0004 %"},
  };
  // clang-format on
  for (const Hod& h : hody10) {
    TPostava p{};
    ConstantDice kostka(h.kostka);
    NovaPostava(p, Clovek, h.povolani, kostka, FixedDayClock());
    mainWindow->nastavPostavu(p);
    hody->setCurrentIndex(h.volba);
    EXPECT_EQ(radek(o), h.radek);
  }
}

// No share is made up for what is not a roll.
TEST_F(Sance, SaysPlainlyWhenThereIsNoShare) {
  ui::OddsWindow* o = oknoSance();
  EXPECT_EQ(radek(o), "Zatím tu není žádná postava: vytvořte novou nebo ji načtěte.");
  EXPECT_FALSE(graf(o)->marked());

  priklad();
  TPostava p{};
  NovaPostava(p, Clovek, Kouzelnik, *kostky, FixedDayClock());
  struct Zaznam {
    const char* co;
    std::function<void(TPostava&)> zmen;
    std::string radek;
    bool histogram;  // the race and class still have their distribution
  };
  const Zaznam zaznamy[] = {
      {"Inteligence above its dice",
       [](TPostava& z) {
         z.vlastnost(Inteligence) = {20, Bonusy[20]};
       },
       "VX 22: tyto hodnoty hod nedá.", true},
      {"a bonus the value does not give",
       [](TPostava& z) {
         z.vlastnost(Charisma) = {13, 2};
       },
       "VX 21: tyto hodnoty hod nedá.", true},
      {"a class the tables do not cover", [](TPostava& z) { z.povolani = 7; },
       "Povolání této postavy nemá rozsah VX, šance hodu nejsou.", false},
  };
  for (const Zaznam& z : zaznamy) {
    SCOPED_TRACE(z.co);
    TPostava zmeneny = p;
    z.zmen(zmeneny);
    mainWindow->nastavPostavu(zmeneny);
    EXPECT_EQ(radek(o), z.radek);
    EXPECT_FALSE(graf(o)->marked());
    EXPECT_EQ(graf(o)->column(18).isEmpty(), !z.histogram);
  }
  mainWindow->nastavPostavu(p);
  EXPECT_EQ(radek(o), "VX 18: lepší než 57,6 % hodů, stejné 7,4 %");
}

TEST_F(Sance, FollowsTheCharacterThroughNewRerollUndoAndLevelUp) {
  ui::OddsWindow* o = oknoSance();
  priklad();
  newCharacter(Clovek, Kouzelnik);
  const std::string priklad18 = "VX 18: lepší než 57,6 % hodů, stejné 7,4 %";
  EXPECT_EQ(radek(o), priklad18);

  hodKouzelnika({0, 0, 0, 0, 0, 0});
  findAction("Reroll1")->trigger();
  ASSERT_TRUE(kostky->allUsed());
  EXPECT_EQ(radek(o), "VX 2: lepší než 0,0 % hodů, stejné 0,01 %");
  EXPECT_EQ(graf(o)->marked(), 2);

  findAction("Zpet1")->trigger();
  EXPECT_EQ(radek(o), priklad18);
  EXPECT_EQ(graf(o)->marked(), 18);

  // A level up keeps the roll and its share.
  kostky->push(2, 6);
  findAction("Levelup1")->trigger();
  ASSERT_EQ(mainWindow->postava().uroven, 2);
  EXPECT_EQ(radek(o), priklad18);
}

}  // namespace
}  // namespace kex::testing
