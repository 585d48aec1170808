/*
 * Checks how a character is rolled, created and rolled again. Scripted or constant dice and a
 * fixed clock make a roll repeatable, so exact draws and results can be compared, while real
 * random rolls are checked against ranges. Those ranges are worked out here from the race and
 * class tables, apart from the engine's own calculation. Tests that compare whole records byte for
 * byte fill them with a known pattern or copy them first.
 */
#include "engine/generovani.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <ostream>
#include <string>

#include "model/cp1250.h"
#include "model/konst.h"
#include "tests/support/dice.h"

namespace kex {
namespace {

using testing::ScriptedDice;

std::array<int, 5> hodnoty(const TPostava& p) {
  std::array<int, 5> h{};
  for (int a = 0; a < 5; ++a) h[a] = p.vlastnosti[a].hodnota;
  return h;
}
std::array<int, 5> bonusy(const TPostava& p) {
  std::array<int, 5> b{};
  for (int a = 0; a < 5; ++a) b[a] = p.vlastnosti[a].bonus;
  return b;
}

// ZalozPostavu writes placeholder codes for race and class, so the real ones must be set after it.
TPostava cleared(std::uint8_t rasa, std::uint8_t povolani) {
  TPostava p{};
  ZalozPostavu(p);
  p.rasa = rasa;
  p.povolani = povolani;
  return p;
}

TEST(HodVlastnosti, ReplaysTheDrawsInTheirOrder) {
  // Člověk Kouzelník: primaries 3, 0; Síla 2, 5; Obratnost 1; Odolnost 4; alignment 7.
  ScriptedDice dice({{3, 6}, {0, 6}, {2, 6}, {5, 6}, {1, 6}, {4, 6}, {7, 10}});
  TPostava p = cleared(Clovek, Kouzelnik);
  // Each value is the lower end of its range plus its draws: Síla 6 + 2 + 5 = 13, Inteligence 14 +
  // 3 = 17. The hit points are the class's starting 6 plus the bonus 1 of Odolnost 13.
  HodVlastnosti(p, rmHod, dice, FixedDayClock(12345));
  EXPECT_TRUE(dice.allUsed());
  EXPECT_EQ(dice.seeds, std::vector<std::uint32_t>{12345});
  EXPECT_EQ(hodnoty(p), (std::array{13, 10, 13, 17, 13}));
  EXPECT_EQ(bonusy(p), (std::array{1, 0, 1, 3, 1}));
  EXPECT_EQ(p.presvedceni, 4);
  EXPECT_EQ(p.zivoty, 7);
  EXPECT_EQ(p.uroven, 1);
  EXPECT_EQ(p.zkusenost, 0);
}

TEST(HodVlastnosti, WarriorRollsCharismaLikeAnyAttributeInARandomRoll) {
  // Hobit Válečník: primaries Síla, Odolnost; Obratnost, Inteligence one die; Charisma two.
  ScriptedDice dice({{0, 6}, {0, 6}, {0, 6}, {0, 6}, {5, 6}, {5, 6}, {0, 10}});
  TPostava p = cleared(Hobit, Valecnik);
  HodVlastnosti(p, rmHod, dice, FixedDayClock());
  // The draws 5 and 5 on top of 8 give 18. The maximum mode would give 8 here, since 8 lies
  // farther from 14 than 18 does, so this shows that a random roll ignores that rule.
  EXPECT_EQ(p.vlastnost(Charisma).hodnota, 18);
}

// One roll without attribute dice and its expected outcome. The arrays run in the order Síla,
// Obratnost, Odolnost, Inteligence, Charisma, and nazev also becomes part of the test's name, so
// it may hold only letters and digits.
struct Extreme {
  const char* nazev;
  std::uint8_t rasa, povolani;
  TRezimHodu rezim;
  std::array<int, 5> hodnoty, bonusy;
  int zivoty;
};

// GoogleTest finds this overload by argument lookup and prints the name rather than the raw bytes
// of the struct.
void PrintTo(const Extreme& e, std::ostream* os) { *os << e.nazev; }

class ExtremeModes : public ::testing::TestWithParam<Extreme> {};

TEST_P(ExtremeModes, GiveTheEndsOfTheRanges) {
  const Extreme& e = GetParam();
  ScriptedDice dice({{9, 10}});  // the alignment draw is the only one
  TPostava p = cleared(e.rasa, e.povolani);
  HodVlastnosti(p, e.rezim, dice, FixedDayClock());
  EXPECT_TRUE(dice.allUsed());
  EXPECT_EQ(hodnoty(p), e.hodnoty);
  EXPECT_EQ(bonusy(p), e.bonusy);
  EXPECT_EQ(p.zivoty, e.zivoty);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Examples, ExtremeModes, ::testing::Values(
    Extreme{"KrollValecnikMaximum", Kroll, Valecnik, rmMaximum, {21, 10, 21, 7, 1}, {5, 0, 5, -2, -5}, 15},
    Extreme{"KrollValecnikMinimum", Kroll, Valecnik, rmMinimum, {16, 5, 16, 2, 11}, {2, -3, 2, -4, 0}, 12},
    Extreme{"HobitValecnikMinimum", Hobit, Valecnik, rmMinimum, {8, 11, 13, 10, 14}, {-1, 0, 1, 0, 1}, 11},
    Extreme{"ElfValecnikMaximum", Elf, Valecnik, rmMaximum, {18, 15, 14, 17, 8}, {3, 2, 1, 3, -1}, 11},
    Extreme{"ElfKouzelnikMinimum", Elf, Kouzelnik, rmMinimum, {6, 10, 6, 16, 15}, {-2, 0, -2, 2, 2}, 4}),
    [](const ::testing::TestParamInfo<Extreme>& info) { return std::string(info.param.nazev); });
// clang-format on

// The range of one attribute by the rules, computed here from the tables' meaning.
struct Meze {
  // Both ends belong to the range.
  int od, po;
};
// An attribute that is primary for the class takes the class's base and the race's correction,
// with one die on top, so it spans 5: a Kroll warrior's Síla runs from 16 to 21. Any other
// attribute takes the race's own base and number of dice. Attributes count from 1, the table
// columns from 0.
Meze attributeRange(int rasa, int povolani, int a) {
  for (const auto& [number, base] : HlavniVlastnosti[povolani]) {
    if (number == a) return {base + RasoveOpravy[rasa][a - 1], base + 5 + RasoveOpravy[rasa][a - 1]};
  }
  const auto [base, kostky] = RasoveHody[rasa][a - 1];
  return {base, base + 5 * kostky};
}

// A warrior's Charisma in the extreme modes: within the race's range, the value nearest to 14
// for the minimum mode and the value farthest from 14 for the maximum.
int charismaValecnika(const Meze& m, TRezimHodu rezim) {
  // For a Kroll warrior the range is 1 to 11. The minimum mode clamps 14 down to 11, and the
  // maximum mode picks 1, because 14 - 1 = 13 is more than 11 - 14 = -3.
  if (rezim == rmMinimum) return std::clamp(14, m.od, m.po);
  return 14 - m.od > m.po - 14 ? m.od : m.po;
}

TEST(HodVlastnosti, EveryRaceAndClassReachesExactlyTheEndsOfItsRanges) {
  for (std::uint8_t r = 0; r < 7; ++r) {
    for (std::uint8_t c = 0; c < 5; ++c) {
      for (const TRezimHodu rezim : {rmMaximum, rmMinimum}) {
        testing::ConstantDice dice(0);
        TPostava p = cleared(r, c);
        HodVlastnosti(p, rezim, dice, FixedDayClock());
        for (int a = 1; a <= 5; ++a) {
          const Meze m = attributeRange(r, c, a);
          int expected = rezim == rmMaximum ? m.po : m.od;
          if (c == Valecnik && a == Charisma) expected = charismaValecnika(m, rezim);
          const TVlastnost& v = p.vlastnost(static_cast<Vlastnost>(a));
          EXPECT_EQ(v.hodnota, expected) << int(r) << " " << int(c) << " attribute " << a;
          EXPECT_GE(v.hodnota, 1);
          EXPECT_LE(v.hodnota, 21);
          EXPECT_EQ(v.bonus, Bonusy[v.hodnota]);
        }
        EXPECT_EQ(p.zivoty, ZivotyPovolani[c].pocatecni + p.vlastnost(Odolnost).bonus);
        EXPECT_GE(p.zivoty, 4);
        EXPECT_LE(p.zivoty, 15);
      }
    }
  }
}

TEST(HodVlastnosti, RandomRollsStayWithinTheRanges) {
  SystemRandom random;
  // The remainder walks the races and the quotient the classes, so 400 rolls pass through the 35
  // pairs at least 11 times each.
  for (std::uint32_t ms = 0; ms < 400; ++ms) {
    const auto r = static_cast<std::uint8_t>(ms % 7);
    const auto c = static_cast<std::uint8_t>(ms / 7 % 5);
    TPostava p = cleared(r, c);
    HodVlastnosti(p, rmHod, random, FixedDayClock(ms * 7919));
    for (int a = 1; a <= 5; ++a) {
      const Meze m = attributeRange(r, c, a);
      EXPECT_GE(p.vlastnost(static_cast<Vlastnost>(a)).hodnota, m.od);
      EXPECT_LE(p.vlastnost(static_cast<Vlastnost>(a)).hodnota, m.po);
    }
    EXPECT_TRUE(JePresvedceni(p.presvedceni));
    // An Elf may not become ZakonneZle, nor a Kroll ZakonneDobre. For other races the comparison
    // is with 0, which is no alignment code.
    EXPECT_NE(p.presvedceni, r == Elf ? ZakonneZle : 0);
    EXPECT_NE(p.presvedceni, r == Kroll ? ZakonneDobre : 0);
  }
}

TEST(HodVlastnosti, TheSameMillisecondGivesTheSameCharacter) {
  SystemRandom random;
  TPostava a = cleared(Clovek, Hranicar);
  TPostava b = a;
  HodVlastnosti(a, rmHod, random, FixedDayClock(43'200'000));
  // The roll reseeds from the clock, so draws made in between must not affect the second
  // character.
  random.below(100);  // whatever was drawn in between
  HodVlastnosti(b, rmHod, random, FixedDayClock(43'200'000));
  EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
}

TEST(SystemRandom, DrawsEveryFaceOfADie) {
  SystemRandom random;
  random.reseed(1);
  std::array<int, 6> counts{};
  for (int i = 0; i < 6000; ++i) ++counts[random.below(6)];
  // 1000 of each face are expected from 6000 draws; 800 leaves room for chance.
  for (const int n : counts) EXPECT_GT(n, 800);
}

TEST(ZalozPostavu, FillsAFreshRecordAndKeepsSexAndHitPoints) {
  TPostava p{};
  // The pattern makes a field that ZalozPostavu fails to set show up, as its old value matches
  // none of those expected below.
  std::memset(&p, 0x77, sizeof p);
  p.pohlavi = 1;
  p.zivoty = 9;
  p.povolani = HranicarDruid;
  ZalozPostavu(p);
  EXPECT_EQ(cp1250::decode(p.jmeno.text()), "Bezejmenný");
  EXPECT_EQ(p.rasa, 100);
  EXPECT_EQ(p.povolani, 44);
  EXPECT_EQ(p.uroven, 1);
  EXPECT_EQ(p.zkusenost, 0);
  EXPECT_EQ(p.presvedceni, 100);
  EXPECT_EQ(p.pohlavi, 1);
  EXPECT_EQ(p.zivoty, 9);
  for (const auto& v : p.vlastnosti) {
    EXPECT_EQ(v.hodnota, 0);
    EXPECT_EQ(v.bonus, -50);
  }
  for (const auto& rys : p.rysy) EXPECT_EQ(cp1250::decode(rys.text()), "Žádný povahový rys nebyl zadán");
}

TEST(NovaPostava, KeepsTheSexAndResetsTheTraits) {
  SystemRandom random;
  TPostava p{};
  NovaPostava(p, 3, 2, random, FixedDayClock(5));
  EXPECT_EQ(p.pohlavi, 0);
  p.pohlavi = 1;
  p.rysy[3].assign("loaded trait");
  p.uroven = 12;
  NovaPostava(p, 6, 4, random, FixedDayClock(6));
  EXPECT_EQ(p.pohlavi, 1);
  EXPECT_EQ(cp1250::decode(p.rysy[3].text()), "Žádný povahový rys nebyl zadán");
  EXPECT_EQ(p.rasa, 6);
  EXPECT_EQ(p.povolani, 4);
  EXPECT_EQ(p.uroven, 1);
  // The -50 that ZalozPostavu leaves as a bonus must be gone once the attributes are rolled.
  for (const auto& v : p.vlastnosti) EXPECT_NE(v.bonus, -50);
}

TEST(OpakujHod, TakesASpecialistBackToItsBasicClassAtLevelOne) {
  SystemRandom random;
  TPostava p{};
  NovaPostava(p, 5, 1, random, FixedDayClock(1));
  p.jmeno.assign("Drsoň");
  // The druid's code has to be taken back to its basic class, 1, before the roll, since the class
  // tables cover only the codes 0 to 4.
  p.povolani = HranicarDruid;
  p.uroven = 8;
  p.zkusenost = 32500;
  p.zivoty = 200;
  ASSERT_TRUE(OpakujHod(p, random, FixedDayClock(2)));
  EXPECT_EQ(p.povolani, 1);
  EXPECT_EQ(p.uroven, 1);
  EXPECT_EQ(p.zkusenost, 0);
  EXPECT_LE(p.zivoty, 15);
  EXPECT_EQ(p.jmeno.text(), "Drsoň");
  EXPECT_EQ(p.rasa, 5);
}

TEST(OpakujHod, ChangesNothingOnARecordTheTablesDoNotCover) {
  struct Case {
    std::uint8_t rasa, povolani;
  };
  // Races end at 6 and basic classes at 4. The codes 5 and 10 lie in the gap before the
  // specialisations, and 21 is past the last one.
  for (const Case c : {Case{7, 0}, Case{255, 1}, Case{2, 5}, Case{2, 10}, Case{2, 21}, Case{0, 100}}) {
    TPostava p{};
    std::memset(&p, 0x5A, sizeof p);
    p.rasa = c.rasa;
    p.povolani = c.povolani;
    const TPostava before = p;
    ScriptedDice dice;
    EXPECT_FALSE(OpakujHod(p, dice, FixedDayClock()));
    EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0) << int(c.rasa) << " " << int(c.povolani);
  }
}

}  // namespace
}  // namespace kex
