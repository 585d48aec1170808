#include "engine/uroven.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dice.h"
#include "engine/generovani.h"
#include "model/cp1250.h"
#include "model/konst.h"

namespace kex {
namespace {

using testing::ConstantDice;

TPostava postava(std::uint8_t rasa, std::uint8_t povolani) {
  SystemRandom nahoda;
  TPostava p{};
  NovaPostava(p, rasa, povolani, nahoda, FixedDayClock(1000));
  return p;
}

// Answers the specialisation question and remembers what it was asked.
struct Odpoved {
  Specializace volba;
  std::vector<std::pair<std::string, std::string>> otazky;
  OtazkaSpecializace otazka() {
    return [this](std::string_view prvni, std::string_view druha) {
      otazky.emplace_back(cp1250::decode(prvni), cp1250::decode(druha));
      return volba;
    };
  }
};

std::int32_t ocekavanaZkusenost(int uroven, int zakladni) {
  if (uroven <= 16) return Zkusenosti[uroven - 1][zakladni];
  return Zkusenosti[15][zakladni] + (uroven - 16) * 25000;
}

TEST(ZvysUroven, RaisesEveryClassAndSpecialisationToLevel36) {
  for (std::uint8_t b = 0; b < 5; ++b) {
    for (const Specializace volba : {Specializace::Prvni, Specializace::Druha, Specializace::Zadna}) {
      TPostava p = postava(4, b);
      SystemRandom nahoda;
      nahoda.reseed(b);
      Odpoved odpoved{volba, {}};
      const int odolnost = p.vlastnost(Odolnost).bonus;
      const ZivotyTridy z = ZivotyPovolani[b];
      for (int l = 2; l <= 36; ++l) {
        const int pred = p.zivoty;
        ZvysUroven(p, nahoda, odpoved.otazka());
        ASSERT_EQ(p.uroven, l);
        EXPECT_EQ(ZakladniPovolani(p.povolani), b);
        EXPECT_EQ(p.zkusenost, ocekavanaZkusenost(l, b)) << int(b) << " level " << l;
        const int zisk = p.zivoty - pred;
        if (l <= 9) {
          EXPECT_GE(zisk, std::max(1, 1 + z.pridavek + odolnost));
          EXPECT_LE(zisk, std::max(1, z.kostka + z.pridavek + odolnost));
        } else {
          EXPECT_EQ(zisk, p.povolani <= 15 ? 2 : 1) << int(p.povolani);
        }
      }
      const std::uint8_t expected = volba == Specializace::Prvni   ? 2 * b + 11
                                    : volba == Specializace::Druha ? 2 * b + 12
                                                                   : b;
      EXPECT_EQ(p.povolani, expected);
      EXPECT_EQ(odpoved.otazky.size(), 1u);  // asked once, on the step into level 6
    }
  }
}

TEST(ZvysUroven, OffersTheTwoSpecialisationsOfTheBasicClass) {
  // clang-format off
  const std::vector<std::pair<std::string, std::string>> nazvy = {
      {"Válečník-bojovník", "Válečník-šermíř"}, {"Hraničář-chodec", "Hraničář-druid"},
      {"Alchymista-pyrofor", "Alchymista-theurg"}, {"Kouzelník-čaroděj", "Kouzelník-mág"},
      {"Zloděj-lupič", "Zloděj-sicco"}};
  // clang-format on
  for (std::uint8_t b = 0; b < 5; ++b) {
    TPostava p = postava(0, b);
    p.uroven = 5;
    Odpoved odpoved{Specializace::Druha, {}};
    ConstantDice dice(0);
    ZvysUroven(p, dice, odpoved.otazka());
    ASSERT_EQ(odpoved.otazky.size(), 1u);
    EXPECT_EQ(odpoved.otazky[0], nazvy[b]);
    EXPECT_EQ(p.povolani, 2 * b + 12);
    EXPECT_EQ(p.zkusenost, Zkusenosti[5][b]);  // the basic class's column after the change
  }
}

TEST(ZvysUroven, AddsAtLeastOneHitPointWhenTheGainIsNotPositive) {
  TPostava p = postava(3, 3);  // Elf Kouzelník
  p.vlastnost(Odolnost) = {6, -2};
  p.zivoty = 4;
  ConstantDice jednicka(0);  // the die shows 1: gain 1 + 0 − 2 = −1
  Odpoved odpoved{Specializace::Prvni, {}};
  for (int l = 2; l <= 9; ++l) {
    const int pred = p.zivoty;
    ZvysUroven(p, jednicka, odpoved.otazka());
    EXPECT_EQ(p.zivoty, pred + 1) << l;
  }
  EXPECT_EQ(p.povolani, 17);
}

TEST(ZvysUroven, AWarriorWithTheBestEnduranceReaches189HitPoints) {
  TPostava p = postava(6, 0);
  p.vlastnost(Odolnost) = {21, 5};
  p.zivoty = 15;
  ConstantDice desitka(9);
  Odpoved odpoved{Specializace::Prvni, {}};
  for (int l = 2; l <= 36; ++l) ZvysUroven(p, desitka, odpoved.otazka());
  EXPECT_EQ(p.zivoty, 15 + 8 * 15 + 27 * 2);
  EXPECT_EQ(p.zivoty, 189);
}

TEST(ZvysUroven, ChangesNothingAtLevel36) {
  TPostava p = postava(1, 4);
  p.uroven = 36;
  p.zkusenost = 829000;
  const TPostava before = p;
  testing::ScriptedDice none;
  Odpoved odpoved{Specializace::Prvni, {}};
  ZvysUroven(p, none, odpoved.otazka());
  EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);
}

TEST(ZvysUroven, AskAgainNeverAfterTheSpecialisationWasRefused) {
  TPostava p = postava(2, 1);
  p.uroven = 5;
  ConstantDice dice(0);
  Odpoved odpoved{Specializace::Zadna, {}};
  for (int l = 6; l <= 12; ++l) ZvysUroven(p, dice, odpoved.otazka());
  EXPECT_EQ(p.povolani, 1);
  EXPECT_EQ(odpoved.otazky.size(), 1u);
}

TEST(ZvysUroven, RecordsOnlyAFileCanBring) {
  ConstantDice dice(0);
  Odpoved odpoved{Specializace::Prvni, {}};
  for (const std::uint8_t povolani : {5, 10, 21, 100, 255}) {
    TPostava p = postava(0, 0);
    p.povolani = povolani;
    const TPostava before = p;
    ZvysUroven(p, dice, odpoved.otazka());
    EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0) << int(povolani);
  }
  // A specialisation below level 6 keeps its class and is not asked.
  TPostava p = postava(0, 0);
  p.povolani = 18;
  p.uroven = 5;
  ZvysUroven(p, dice, odpoved.otazka());
  EXPECT_EQ(p.povolani, 18);
  EXPECT_EQ(p.zkusenost, Zkusenosti[5][3]);
  EXPECT_TRUE(odpoved.otazky.empty());
  // Level 0 steps to 1; large counters wrap as bytes and 32-bit integers do.
  p.uroven = 0;
  ZvysUroven(p, dice, odpoved.otazka());
  EXPECT_EQ(p.uroven, 1);
  p.uroven = 20;
  p.zkusenost = INT32_MAX;
  p.zivoty = 255;
  ZvysUroven(p, dice, odpoved.otazka());
  EXPECT_EQ(p.zkusenost, INT32_MIN + 24999);
  EXPECT_EQ(p.zivoty, 0);
  p.uroven = 3;
  p.zivoty = 255;
  p.vlastnost(Odolnost).bonus = INT32_MAX;
  ZvysUroven(p, dice, odpoved.otazka());
  EXPECT_EQ(p.uroven, 4);
}

}  // namespace
}  // namespace kex
