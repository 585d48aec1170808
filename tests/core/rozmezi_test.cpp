/*
 * Tests the probe that finds the lowest and highest VX a race and class can roll and returns them
 * as a caption. Records are generated with random dice and then probed; the caption is checked
 * against known texts and against ends computed here from the race and class tables. The probe
 * works on the record itself and leaves a minimum roll in it, so later tests look at what it
 * overwrites and what it keeps.
 */
#include "engine/rozmezi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "engine/generovani.h"
#include "engine/list_postavy.h"
#include "model/konst.h"
#include "tests/support/dice.h"

namespace kex {
namespace {

// The attributes are random, so a test can rely only on results that do not depend on them.
TPostava postava(std::uint8_t rasa, std::uint8_t povolani) {
  SystemRandom random;
  TPostava p{};
  NovaPostava(p, rasa, povolani, random, FixedDayClock(77));
  return p;
}

std::string probe(TPostava& p) {
  SystemRandom random;
  return ZjistiRozmeziVX(p, random, FixedDayClock(99)).value_or("none");
}

TEST(ZjistiRozmeziVX, KnownRacesAndClasses) {
  struct Case {
    std::uint8_t rasa, povolani;
    const char* caption;
  };
  for (const Case& c :
       {Case{Hobit, Hranicar, "VX: -6 - 18"}, Case{Kroll, Valecnik, "VX: 10 - 61"}, Case{Kroll, Zlodej, "VX: -10 - 14"},
        Case{Elf, Kouzelnik, "VX: 8 - 34"}, Case{Kroll, Hranicar, "VX: -9 - 21"}}) {
    TPostava p = postava(c.rasa, c.povolani);
    EXPECT_EQ(probe(p), c.caption);
  }
}

// Weight of each attribute's bonus in the index of a basic class.
// clang-format off
constexpr std::array<std::array<int, 5>, 5> Vahy = {{
    {5, 3, 5, 1, 0}, {3, 2, 2, 3, 1}, {1, 4, 4, 1, 1}, {1, 1, 2, 4, 3}, {1, 4, 2, 1, 4},
}};
// clang-format on

// The index is a sum of one term per attribute, so its ends are the sums of each term's ends
// over every value the attribute can be rolled to.
TEST(ZjistiRozmeziVX, EveryPairAgreesWithTheEndsOfEachTerm) {
  for (std::uint8_t r = 0; r < 7; ++r) {
    for (std::uint8_t c = 0; c < 5; ++c) {
      std::int64_t lo = 0;
      std::int64_t hi = 0;
      for (int a = 1; a <= 5; ++a) {
        // A roll starts at the race's base and each die adds 0 to 5, so two dice over a base of 6
        // would reach 6 to 16.
        int od = RasoveHody[r][a - 1].zaklad;
        int po = od + 5 * RasoveHody[r][a - 1].kostky;
        // A main attribute of the class does not use the race's dice: it takes the class's base,
        // the race's correction and a single die.
        for (const auto& [number, base] : HlavniVlastnosti[c]) {
          if (number == a) {
            od = base + RasoveOpravy[r][a - 1];
            po = od + 5;
          }
        }
        std::int64_t termLo = INT64_MAX;
        std::int64_t thi = INT64_MIN;
        // Every value is tried because the distance from 14 can be smallest inside the range: from
        // 12 to 17 it runs 2, 1, 0, 1, 2, 3.
        for (int v = od; v <= po; ++v) {
          const std::int64_t term = c == 0 && a == Charisma ? std::abs(v - 14) : Vahy[c][a - 1] * Bonusy[v];
          termLo = std::min(termLo, term);
          thi = std::max(thi, term);
        }
        lo += termLo;
        hi += thi;
      }
      TPostava p = postava(r, c);
      // The caption's lower number is at most 50 and its upper number at least 0, so ends of 55
      // and 70 would read 50 - 70.
      EXPECT_EQ(probe(p), "VX: " + std::to_string(std::min<std::int64_t>(lo, 50)) + " - " +
                              std::to_string(std::max<std::int64_t>(hi, 0)))
          << int(r) << " " << int(c);
    }
  }
}

TEST(ZjistiRozmeziVX, LeavesTheMinimumCharacterAtLevelOne) {
  TPostava p = postava(Elf, Kouzelnik);
  p.povolani = KouzelnikMag;
  p.uroven = 8;
  p.zkusenost = 45000;
  p.pohlavi = 1;
  p.jmeno.assign("Zaklinac");
  p.rysy[9].assign("tichy");
  const TPostava before = p;
  ASSERT_EQ(probe(p), "VX: 8 - 34");

  // The expected attributes come from a copy that is cleared and then rolled in the minimum mode
  // with dice that give 0.
  TPostava minimum = before;
  VynulujPostavu(minimum);
  testing::ConstantDice dice(0);
  HodVlastnosti(minimum, rmMinimum, dice, FixedDayClock());
  EXPECT_EQ(p.povolani, 3);
  EXPECT_EQ(p.uroven, 1);
  EXPECT_EQ(p.zkusenost, 0);
  EXPECT_EQ(std::memcmp(&p.vlastnosti, &minimum.vlastnosti, sizeof p.vlastnosti), 0);
  EXPECT_EQ(p.zivoty, minimum.zivoty);
  EXPECT_EQ(p.pohlavi, 1);
  EXPECT_EQ(p.jmeno.text(), "Zaklinac");
  EXPECT_EQ(p.rysy[9].text(), "tichy");
  EXPECT_EQ(ZobrazPostavu(p, 0, true).show_totrel, "VX:8 = 38%");
  EXPECT_EQ(ZobrazPostavu(p, 0, true).show_mg, "8");  // level 1 of the wizard's table, Inteligence 16
}

TEST(ZjistiRozmeziVX, TwoProbesInARowGiveTheSameCaption) {
  TPostava p = postava(Barbar, Alchymista);
  // This call leaves the minimum character in p, so the second probe starts from different
  // attributes than the first.
  const std::string first = probe(p);
  EXPECT_EQ(probe(p), first);
}

TEST(ZjistiRozmeziVX, ChangesNothingOnARecordTheTablesDoNotCover) {
  TPostava p = postava(Hobit, Valecnik);
  p.rasa = 9;
  const TPostava before = p;
  testing::ScriptedDice none;
  EXPECT_EQ(ZjistiRozmeziVX(p, none, FixedDayClock()), std::nullopt);
  EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);
}

}  // namespace
}  // namespace kex
