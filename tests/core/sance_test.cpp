/*
 * Checks the exact chances of a generated character's VX and attributes by counting outcomes.
 * Selected pairs of race and class are compared with generation run on every dice outcome, and all
 * pairs through their totals and the probe's range. The same counts feed the distribution of the
 * best of several rolls, checked by brute force for two and three rolls and by powers of running
 * sums for ten. The last tests place a single record among all rolls and refuse a rank to one that
 * no roll gives.
 */
#include "engine/sance.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/generovani.h"
#include "engine/list_postavy.h"
#include "engine/predpis_hodu.h"
#include "engine/rozmezi.h"
#include "engine/uroven.h"
#include "model/konst.h"
#include "tests/support/dice.h"

namespace kex {
namespace {

using testing::ScriptedDice;

// Every outcome of the dice in turn, as the digits of a number in base 6; the alignment draw is 0.
class EveryOutcome final : public RandomSource {
 public:
  // This is the one place where reading returns to the first die; advance leaves next_ alone. The
  // enumeration therefore relies on generation reseeding before its first draw, or each pass would
  // append new digits instead of reusing the old ones.
  void reseed(std::uint32_t) override { next_ = 0; }
  int below(int n) override {
    if (n != StenyKostky) return 0;
    // The number of dice is not known beforehand: the first pass adds a digit 0 for each die that
    // generation asks for, and later passes replay the same positions.
    if (next_ == digits_.size()) digits_.push_back(0);
    return digits_[next_++];
  }
  // The next outcome; false after the last.
  bool advance() {
    // Counts like an odometer whose first die turns fastest: 5, 0 becomes 0, 1. When every die
    // shows 5 they all fall back to 0 and the loop ends, which marks the last outcome.
    for (int& d : digits_) {
      if (++d < StenyKostky) return true;
      d = 0;
    }
    return false;
  }
  std::size_t dice() const { return digits_.size(); }

 private:
  std::vector<int> digits_;
  std::size_t next_ = 0;
};

// Counts gathered over all passes: how many there were, how often each VX came up, and how often
// each attribute took each value.
struct Enumeration {
  std::uint64_t celkem = 0;
  std::map<std::int64_t, std::uint64_t> vx;
  std::array<std::map<std::int64_t, std::uint64_t>, PocetVlastnosti> vlastnosti;
};

// Generation itself, run once for every outcome of the dice.
Enumeration enumerate(std::uint8_t rasa, std::uint8_t povolani) {
  Enumeration v;
  EveryOutcome dice;
  do {
    TPostava p{};
    NovaPostava(p, rasa, povolani, dice, FixedDayClock());
    ++v.celkem;
    // The index is dereferenced unchecked, so this works only for pairs whose generated record has
    // one.
    ++v.vx[*IndexVX(p)];
    for (int a = 0; a < PocetVlastnosti; ++a) ++v.vlastnosti[a][p.vlastnosti[a].hodnota];
  } while (dice.advance());
  // Eight dice must give 6^8 = 1679616 passes. Another count would mean that generation did not
  // ask for the same number of dice in every pass.
  std::uint64_t power = 1;
  for (std::size_t k = 0; k < dice.dice(); ++k) power *= StenyKostky;
  EXPECT_EQ(v.celkem, power);
  return v;
}

// The enumeration holds only values that occurred, so zero counts inside the range are left out to
// let the two maps compare equal.
std::map<std::int64_t, std::uint64_t> nonZero(const RozlozeniHodu& r) {
  std::map<std::int64_t, std::uint64_t> m;
  for (std::int64_t v = r.min(); v <= r.max(); ++v)
    if (r.pocet(v) != 0) m[v] = r.pocet(v);
  return m;
}

// Adds the counts themselves instead of reading celkem, so the stored total can be checked against
// them.
std::uint64_t sum(const RozlozeniHodu& r) {
  std::uint64_t s = 0;
  for (const std::uint64_t c : r.pocty) s += c;
  return s;
}

// The small pairs, a warrior's Charisma by its distance from 14 among them, and the largest roll:
// a Člověk Alchymista's eight dice.
TEST(SpoctiSance, EqualsEveryOutcomeOfGeneration) {
  struct RaceClass {
    std::uint8_t rasa, povolani;
  };
  for (const RaceClass rc :
       {RaceClass{Hobit, Kouzelnik}, RaceClass{Kroll, Valecnik}, RaceClass{Hobit, Valecnik}, RaceClass{Elf, Zlodej},
        RaceClass{Trpaslik, Hranicar}, RaceClass{Kuduk, Alchymista}, RaceClass{Clovek, Alchymista}}) {
    SCOPED_TRACE(std::string(NazevRasy(rc.rasa)) + " " + std::string(NazevPovolani(rc.povolani)));
    const Enumeration v = enumerate(rc.rasa, rc.povolani);
    const auto s = SpoctiSance(rc.rasa, rc.povolani);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->vx.celkem, v.celkem);
    EXPECT_EQ(sum(s->vx), v.celkem);
    EXPECT_EQ(nonZero(s->vx), v.vx);
    EXPECT_EQ(s->vx.min(), v.vx.begin()->first);
    EXPECT_EQ(s->vx.max(), v.vx.rbegin()->first);
    for (int a = 0; a < PocetVlastnosti; ++a) {
      const RozlozeniHodu& r = s->vlastnosti[a];
      // Over the attribute's own dice: each of its outcomes comes with every outcome of the other dice.
      EXPECT_EQ(sum(r), r.celkem);
      // An attribute with one die has 6 outcomes. In an enumeration of 46656 each of them appears
      // 7776 times, so the counts are divided by 7776 before the comparison. The division must
      // leave no remainder.
      ASSERT_EQ(v.celkem % r.celkem, 0U);
      std::map<std::int64_t, std::uint64_t> own;
      for (const auto& [hodnota, pocet] : v.vlastnosti[a]) own[hodnota] = pocet / (v.celkem / r.celkem);
      EXPECT_EQ(nonZero(r), own) << "attribute " << a + 1;
    }
  }
}

TEST(SpoctiSance, CountsEveryOutcomeOfEveryPairOnce) {
  for (std::uint8_t r = 0; r < PocetRas; ++r) {
    for (std::uint8_t c = 0; c < PocetZakladnichPovolani; ++c) {
      const auto s = SpoctiSance(r, c);
      ASSERT_TRUE(s);
      std::uint64_t celkem = 1;
      // The attributes use separate dice, so the outcomes of the whole roll are the product of the
      // outcomes of each attribute.
      for (const RozlozeniHodu& v : s->vlastnosti) celkem *= v.celkem;
      EXPECT_EQ(s->vx.celkem, celkem);
      EXPECT_EQ(sum(s->vx), celkem);
      // Nonzero counts at both ends make min and max values that can really be rolled.
      EXPECT_NE(s->vx.pocty.front(), 0U);
      EXPECT_NE(s->vx.pocty.back(), 0U);
    }
  }
}

TEST(SpoctiSance, ASpecialisationRollsAsItsBasicClassAndOtherCodesHaveNone) {
  const auto basic = SpoctiSance(Elf, Kouzelnik);
  const auto mag = SpoctiSance(Elf, KouzelnikMag);
  ASSERT_TRUE(basic && mag);
  EXPECT_EQ(mag->vx.od, basic->vx.od);
  EXPECT_EQ(mag->vx.pocty, basic->vx.pocty);
  // Code 7 lies in the gap between the basic classes 0 to 4 and the specialisations 11 to 20, and
  // 21 is the first code after them. PocetRas is the first race past the table.
  EXPECT_FALSE(SpoctiSance(Elf, 7));
  EXPECT_FALSE(SpoctiSance(Elf, 21));
  EXPECT_FALSE(SpoctiSance(PocetRas, Kouzelnik));
}

// The probe's two extreme passes reach both ends of every pair's distribution.
TEST(SpoctiSance, EndsAreTheProbesRangeForEveryPair) {
  for (std::uint8_t r = 0; r < PocetRas; ++r) {
    for (std::uint8_t c = 0; c < PocetZakladnichPovolani; ++c) {
      TPostava p{};
      SystemRandom random;
      NovaPostava(p, r, c, random, FixedDayClock());
      // The numbers are compared directly here, not read from the caption.
      const auto meze = ZmerRozmeziVX(p, random, FixedDayClock());
      const auto s = SpoctiSance(r, c);
      ASSERT_TRUE(meze && s);
      EXPECT_EQ(s->vx.min(), meze->min) << int(r) << " " << int(c);
      EXPECT_EQ(s->vx.max(), meze->max) << int(r) << " " << int(c);
    }
  }
}

TEST(NejlepsiZ, OneRollIsTheRollItself) {
  const auto s = SpoctiSance(Barbar, Hranicar);
  const RozlozeniNejlepsiho oneRoll = NejlepsiZ(s->vx, 1);
  EXPECT_EQ(oneRoll.od, s->vx.od);
  // Equal sizes are asserted first because the loop indexes both vectors with the same i.
  ASSERT_EQ(oneRoll.pocty.size(), s->vx.pocty.size());
  for (std::size_t i = 0; i < oneRoll.pocty.size(); ++i) EXPECT_EQ(oneRoll.pocty[i], Natural(s->vx.pocty[i]));
  EXPECT_EQ(oneRoll.celkem, Natural(s->vx.celkem));
}

// Two and three rolls counted pair by pair and triple by triple of their values.
TEST(NejlepsiZ, EqualsEveryCombinationOfTwoAndThreeRolls) {
  const RozlozeniHodu vx = SpoctiSance(Kroll, Valecnik)->vx;
  std::map<std::int64_t, Natural> twoRolls;
  std::map<std::int64_t, Natural> threeRolls;
  for (std::int64_t a = vx.min(); a <= vx.max(); ++a) {
    for (std::int64_t b = vx.min(); b <= vx.max(); ++b) {
      const Natural ab = Natural(vx.pocet(a)) * Natural(vx.pocet(b));
      // A pair occurs as often as the product of its two counts and belongs to its higher value.
      // Products of zero are stored too, so every value in the range gets a key and the later
      // at(v) finds it.
      twoRolls[std::max(a, b)] += ab;
      for (std::int64_t c = vx.min(); c <= vx.max(); ++c) threeRolls[std::max({a, b, c})] += ab * Natural(vx.pocet(c));
    }
  }
  for (const auto& [k, expected] : {std::pair{2, twoRolls}, std::pair{3, threeRolls}}) {
    const RozlozeniNejlepsiho n = NejlepsiZ(vx, k);
    EXPECT_EQ(n.celkem, Natural(vx.celkem).pow(k));
    for (std::int64_t v = vx.min(); v <= vx.max(); ++v)
      EXPECT_EQ(n.pocet(v), expected.at(v)) << k << " rolls, VX " << v;
  }
}

// The highest of ten rolls is at most v exactly when each roll is: P(VX <= v)^10.
TEST(NejlepsiZ, TenRollsFollowTheClosedForm) {
  const RozlozeniHodu vx = SpoctiSance(Clovek, Alchymista)->vx;
  const RozlozeniNejlepsiho n = NejlepsiZ(vx, 10);
  EXPECT_EQ(n.celkem.toString(), "178689910246017054531432477289437798228285773001601743140683776");  // 6^80
  // Both distributions are summed as v rises, which turns counts of exactly v into counts of at
  // most v. If one roll has 3 outcomes up to v, ten rolls must have 3^10 = 59049.
  std::uint64_t oneRoll = 0;
  Natural tenRolls(0);
  for (std::int64_t v = vx.min(); v <= vx.max(); ++v) {
    oneRoll += vx.pocet(v);
    tenRolls += n.pocet(v);
    Natural power(1);
    // The power is multiplied out step by step, so the check does not depend on Natural's own pow.
    for (int k = 0; k < 10; ++k) power = power * Natural(oneRoll);
    EXPECT_EQ(tenRolls, power) << "VX " << v;
  }
  EXPECT_EQ(tenRolls, n.celkem);
}

TEST(PodilyVX, SplitTheOutcomesAroundAValue) {
  const RozlozeniHodu vx = SpoctiSance(Hobit, Zlodej)->vx;
  // A value below the whole distribution is accepted and puts every outcome above it.
  const Podily<std::uint64_t> pod = PodilyVX(vx, vx.min() - 1);
  EXPECT_EQ(pod.pod, 0U);
  EXPECT_EQ(pod.rovno, 0U);
  EXPECT_EQ(pod.nad, vx.celkem);
  const Podily<std::uint64_t> highest = PodilyVX(vx, vx.max());
  EXPECT_EQ(highest.rovno, vx.pocty.back());
  EXPECT_EQ(highest.pod + highest.rovno, vx.celkem);
  EXPECT_EQ(highest.nad, 0U);
}

// Člověk Kouzelník: primaries 3, 0; Síla 2, 5; Obratnost 1; Odolnost 4; alignment 7.
TPostava rulesExample() {
  // Each entry pairs the drawn number, counted from 0, with the size of the draw, in the order
  // generation asks. The six dice make 6^6 = 46656 possible rolls; the final draw of ten does not
  // count among them.
  ScriptedDice dice({{3, 6}, {0, 6}, {2, 6}, {5, 6}, {1, 6}, {4, 6}, {7, 10}});
  TPostava p{};
  NovaPostava(p, Clovek, Kouzelnik, dice, FixedDayClock());
  return p;
}

TEST(PercentilPostavy, TheWorkedExampleBeatsFiftySevenPointSixPercentOfRolls) {
  const TPostava p = rulesExample();
  ASSERT_EQ(IndexVX(p), 18);
  const auto rank = PercentilPostavy(p);
  ASSERT_TRUE(rank);
  // The three parts add up to the total: 26858 + 3438 + 16360 = 46656. Rolls equal to this one are
  // kept apart, so the 57.6 % covers strictly lower ones.
  EXPECT_EQ(rank->pod, 26858U);
  EXPECT_EQ(rank->rovno, 3438U);
  EXPECT_EQ(rank->nad, 16360U);
  EXPECT_EQ(rank->celkem, 46656U);                                                 // 6^6
  EXPECT_EQ(roundedShare(Natural(rank->pod), Natural(rank->celkem), 1000), 576U);  // 57.6 %

  // Among the best of ten rolls it is a poor one: 26858^10 of 46656^10 fall below it.
  const Podily<Natural> tenRolls = PodilyVX(NejlepsiZ(SpoctiSance(Clovek, Kouzelnik)->vx, 10), 18);
  EXPECT_EQ(tenRolls.pod.toString(), "195315493329688704166831181939904298952909824");
  EXPECT_EQ(tenRolls.celkem.toString(), "48873677980689257489322752273774603865660850176");
}

TEST(PercentilPostavy, AClimbKeepsTheRollsAttributesAndItsShare) {
  TPostava p = rulesExample();
  SystemRandom random;
  // The climb to level 8 passes the step into level 6, where this answer turns the Kouzelník into
  // the second specialisation. The rank must still be taken from the basic class's rolls.
  const OtazkaSpecializace alwaysSecond = [](std::string_view, std::string_view) { return Specializace::Druha; };
  while (p.uroven < 8) ZvysUroven(p, random, alwaysSecond);
  ASSERT_EQ(p.povolani, KouzelnikMag);
  EXPECT_TRUE(HodDa(p));
  EXPECT_EQ(PercentilPostavy(p)->pod, 26858U);
}

TEST(HodDa, TheExtremeModesGiveRolls) {
  for (std::uint8_t r = 0; r < PocetRas; ++r) {
    for (std::uint8_t c = 0; c < PocetZakladnichPovolani; ++c) {
      for (const TRezimHodu rezim : {rmMaximum, rmMinimum}) {
        TPostava p{};
        SystemRandom random;
        NovaPostava(p, r, c, random, FixedDayClock(), rezim);
        EXPECT_TRUE(HodDa(p)) << int(r) << " " << int(c) << " " << rezim;
      }
    }
  }
}

// A loaded record that no roll gives has no share of the rolls.
TEST(HodDa, ALoadedRecordOutsideEveryRollHasNoPercentile) {
  // Race and class default to those of the worked example, so most rows change one attribute only
  // and the last two also move the race or the class out of the tables.
  struct Change {
    const char* what;
    Vlastnost vlastnost;
    TVlastnost to;
    std::uint8_t rasa = Clovek;
    std::uint8_t povolani = Kouzelnik;
  };
  // clang-format off
  const Change changes[] = {
      {"Inteligence above its dice", Inteligence, {20, Bonusy[20]}},
      {"Síla below its dice", Sila, {5, Bonusy[5]}},
      {"a bonus the value does not give", Charisma, {13, 2}},
      {"a negative value", Odolnost, {-3, -5}},
      {"a value beyond the bonus table", Obratnost, {4000, 0}},
      {"a race the tables do not cover", Sila, {13, 1}, 9},
      {"a class the tables do not cover", Sila, {13, 1}, Clovek, 7},
  };
  // clang-format on
  for (const Change& z : changes) {
    TPostava p = rulesExample();
    // Confirms that the untouched example is a roll, so the refusal below comes from the change.
    ASSERT_TRUE(HodDa(p));
    p.vlastnost(z.vlastnost) = z.to;
    p.rasa = z.rasa;
    p.povolani = z.povolani;
    EXPECT_FALSE(HodDa(p)) << z.what;
    EXPECT_FALSE(PercentilPostavy(p)) << z.what;
  }
}

TEST(DesetinyProcenta, RoundsButNeverShowsNoneOrAllForAShareBetween) {
  constexpr std::uint64_t N = 46656;
  const struct {
    std::uint64_t pod;
    std::uint32_t desetiny;
  } cases[] = {
      {0, 0}, {1, 1} /* 0.002 % */, {N / 2, 500}, {N * 576 / 1000, 576} /* 57.598 % */, {N - 1, 999}, {N, 1000},
  };
  // One outcome of 46656 is 0.02 tenths of a percent and would round to 0, yet it shows as 1; all
  // but one would round to 1000 and shows as 999. Only the exact ends give 0 and 1000.
  for (const auto& c : cases) EXPECT_EQ(DesetinyProcenta(c.pod, N), c.desetiny) << c.pod;
}

}  // namespace
}  // namespace kex
