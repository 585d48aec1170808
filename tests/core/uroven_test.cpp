/*
 * Tests raising a character by one level at a time: experience, hit points, and the choice of a
 * specialisation on the step into level 6. Records are generated at random, then given the level,
 * class or Odolnost a test needs. Fixed dice make the hit point gains exact, and a scripted answer
 * both chooses the specialisation and records each question, so the tests can also see when none
 * was asked.
 */
#include "engine/uroven.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "engine/generovani.h"
#include "model/cp1250.h"
#include "model/konst.h"
#include "tests/support/dice.h"

namespace kex {
namespace {

using testing::ConstantDice;

// Attributes and hit points vary between runs, so tests with exact expectations overwrite them
// first.
TPostava postava(std::uint8_t rasa, std::uint8_t povolani) {
  SystemRandom random;
  TPostava p{};
  NovaPostava(p, rasa, povolani, random, FixedDayClock(1000));
  return p;
}

// Answers the specialisation question and remembers what it was asked.
struct ScriptedAnswer {
  Specializace choice;
  std::vector<std::pair<std::string, std::string>> asked;
  OtazkaSpecializace question() {
    // The callback keeps a pointer to this object, which must outlive it. Names arrive in code
    // page 1250 and are decoded so that they can be compared with the literals in this file.
    return [this](std::string_view first, std::string_view second) {
      asked.emplace_back(cp1250::decode(first), cp1250::decode(second));
      return choice;
    };
  }
};

// The experience of some levels by basic class, as the rules give it: the table's values up to
// level 16, then 25000 more per level.
struct ZkusenostUrovne {
  int uroven;
  std::array<std::int32_t, 5> zkusenost;
};
// clang-format off
constexpr ZkusenostUrovne Zkusenost[] = {
    {2,  {450, 525, 575, 610, 325}},
    {6,  {7400, 8225, 9325, 10750, 7450}},
    {16, {324000, 326500, 331500, 339000, 329000}},
    {17, {349000, 351500, 356500, 364000, 354000}},
    {18, {374000, 376500, 381500, 389000, 379000}},
    {36, {824000, 826500, 831500, 839000, 829000}},
};
// clang-format on

TEST(ZvysUroven, RaisesEveryClassAndSpecialisationToLevel36) {
  for (std::uint8_t b = 0; b < 5; ++b) {
    for (const Specializace choice : {Specializace::Prvni, Specializace::Druha, Specializace::Zadna}) {
      TPostava p = postava(Clovek, b);
      SystemRandom random;
      random.reseed(b);
      ScriptedAnswer answer{choice, {}};
      // Read once before the climb, as the bounds below use the same bonus on every level.
      const int odolnost = p.vlastnost(Odolnost).bonus;
      const ZivotyTridy z = ZivotyPovolani[b];
      for (int l = 2; l <= 36; ++l) {
        const int hpBefore = p.zivoty;
        ZvysUroven(p, random, answer.question());
        ASSERT_EQ(p.uroven, l);
        EXPECT_EQ(ZakladniPovolani(p.povolani), b);
        for (const ZkusenostUrovne& u : Zkusenost) {
          if (u.uroven != l) continue;
          EXPECT_EQ(p.zkusenost, u.zkusenost[b]) << int(b) << " level " << l;
        }
        const int gain = p.zivoty - hpBefore;
        if (l <= 9) {
          // Up to level 9 the gain is one die plus the class's addition and the Odolnost bonus,
          // but at least 1. With a die of 6, no addition and a bonus of −2 it would lie between 1
          // and 4.
          EXPECT_GE(gain, std::max(1, 1 + z.pridavek + odolnost));
          EXPECT_LE(gain, std::max(1, z.kostka + z.pridavek + odolnost));
        } else {
          // From level 10 the gain is fixed by the current class code, not the basic class: an
          // Alchymista gets 2 as code 15 but 1 as code 16. One who refused keeps a code from 0 to
          // 4 and gets 2.
          EXPECT_EQ(gain, p.povolani <= 15 ? 2 : 1) << int(p.povolani);
        }
      }
      // A Kouzelník, basic class 3, becomes 17 or 18, or stays 3 when the choice is refused.
      const std::uint8_t expected = choice == Specializace::Prvni   ? 2 * b + 11
                                    : choice == Specializace::Druha ? 2 * b + 12
                                                                    : b;
      EXPECT_EQ(p.povolani, expected);
      EXPECT_EQ(answer.asked.size(), 1u);  // asked once, on the step into level 6
    }
  }
}

TEST(ZvysUroven, OffersTheTwoSpecialisationsOfTheBasicClass) {
  // clang-format off
  const std::vector<std::pair<std::string, std::string>> names = {
      {"Válečník-bojovník", "Válečník-šermíř"}, {"Hraničář-chodec", "Hraničář-druid"},
      {"Alchymista-pyrofor", "Alchymista-theurg"}, {"Kouzelník-čaroděj", "Kouzelník-mág"},
      {"Zloděj-lupič", "Zloděj-sicco"}};
  // clang-format on
  for (std::uint8_t b = 0; b < 5; ++b) {
    TPostava p = postava(Hobit, b);
    // Set directly so that the single step below is the one into level 6.
    p.uroven = 5;
    ScriptedAnswer answer{Specializace::Druha, {}};
    ConstantDice dice(0);
    ZvysUroven(p, dice, answer.question());
    ASSERT_EQ(answer.asked.size(), 1u);
    EXPECT_EQ(answer.asked[0], names[b]);
    EXPECT_EQ(p.povolani, 2 * b + 12);
    EXPECT_EQ(p.zkusenost, Zkusenost[1].zkusenost[b]);  // the basic class's column after the change
  }
}

TEST(ZvysUroven, AddsAtLeastOneHitPointWhenTheGainIsNotPositive) {
  TPostava p = postava(Elf, Kouzelnik);
  // The bonus is low enough to make the sum negative on every rolled level, 2 to 9.
  p.vlastnost(Odolnost) = {6, -2};
  p.zivoty = 4;
  ConstantDice ones(0);  // the die shows 1: gain 1 + 0 − 2 = −1
  ScriptedAnswer answer{Specializace::Prvni, {}};
  for (int l = 2; l <= 9; ++l) {
    const int hpBefore = p.zivoty;
    ZvysUroven(p, ones, answer.question());
    EXPECT_EQ(p.zivoty, hpBefore + 1) << l;
  }
  EXPECT_EQ(p.povolani, 17);
}

TEST(ZvysUroven, AWarriorWithTheBestEnduranceReaches189HitPoints) {
  TPostava p = postava(Kroll, Valecnik);
  p.vlastnost(Odolnost) = {21, 5};
  p.zivoty = 15;
  ConstantDice tens(9);
  ScriptedAnswer answer{Specializace::Prvni, {}};
  for (int l = 2; l <= 36; ++l) ZvysUroven(p, tens, answer.question());
  EXPECT_EQ(p.zivoty, 189);  // 15, then 8 rolled levels of 15 and 27 fixed ones of 2
}

TEST(ZvysUroven, ChangesNothingAtLevel36) {
  TPostava p = postava(Kuduk, Zlodej);
  p.uroven = 36;
  p.zkusenost = 829000;
  const TPostava before = p;
  testing::ScriptedDice none;
  ScriptedAnswer answer{Specializace::Prvni, {}};
  ZvysUroven(p, none, answer.question());
  EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);
}

// The question belongs to the step into level 6, not to still having a basic class: the steps from
// 7 to 12 find class 1 and must not ask again.
TEST(ZvysUroven, AskAgainNeverAfterTheSpecialisationWasRefused) {
  TPostava p = postava(Trpaslik, Hranicar);
  p.uroven = 5;
  ConstantDice dice(0);
  ScriptedAnswer answer{Specializace::Zadna, {}};
  for (int l = 6; l <= 12; ++l) ZvysUroven(p, dice, answer.question());
  EXPECT_EQ(p.povolani, 1);
  EXPECT_EQ(answer.asked.size(), 1u);
}

TEST(ZvysUroven, RecordsOnlyAFileCanBring) {
  ConstantDice dice(0);
  ScriptedAnswer answer{Specializace::Prvni, {}};
  // 5 and 10 are the edges of the gap between basic classes and specialisations, and 21 is the
  // first code above them. Such a record stays as it was, level included.
  for (const std::uint8_t povolani : {5, 10, 21, 100, 255}) {
    TPostava p = postava(Hobit, Valecnik);
    p.povolani = povolani;
    const TPostava before = p;
    ZvysUroven(p, dice, answer.question());
    EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0) << int(povolani);
  }
  // A specialisation below level 6 keeps its class and is not asked.
  TPostava p = postava(Hobit, Valecnik);
  // Code 18 maps to basic class 3, whose column gives the experience expected below.
  p.povolani = KouzelnikMag;
  p.uroven = 5;
  ZvysUroven(p, dice, answer.question());
  EXPECT_EQ(p.povolani, 18);
  EXPECT_EQ(p.zkusenost, 10750);  // a Kouzelník's level 6
  EXPECT_TRUE(answer.asked.empty());
  // Level 0 steps to 1; large counters wrap as bytes and 32-bit integers do.
  p.uroven = 0;
  ZvysUroven(p, dice, answer.question());
  EXPECT_EQ(p.uroven, 1);
  p.uroven = 20;
  // Level 21 adds 25000, which wraps to INT32_MIN + 24999. Code 18 gains 1 hit point at this
  // level, so 255 wraps to 0.
  p.zkusenost = INT32_MAX;
  p.zivoty = 255;
  ZvysUroven(p, dice, answer.question());
  EXPECT_EQ(p.zkusenost, INT32_MIN + 24999);
  EXPECT_EQ(p.zivoty, 0);
  p.uroven = 3;
  p.zivoty = 255;
  // The die's 1 on top of this bonus no longer fits in 32 bits. Only the new level is checked
  // here, so the resulting hit points are not pinned.
  p.vlastnost(Odolnost).bonus = INT32_MAX;
  ZvysUroven(p, dice, answer.question());
  EXPECT_EQ(p.uroven, 4);
}

}  // namespace
}  // namespace kex
