/*
 * Checks what the character sheet shows for a record and how edits by hand change it.
 * VyhodnotPostavu derives typed values such as the index VX and its percentage, and ZobrazPostavu
 * gives the texts and list positions of the sheet. The records come from fixed rolls, from chosen
 * bonuses or from bytes filled with 0xFF, as a damaged file might hold. Codes and numbers out of
 * range must show as question marks and must neither overflow nor change the record.
 */
#include "engine/list_postavy.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/generovani.h"
#include "engine/upravy.h"
#include "model/cp1250.h"
#include "tests/support/dice.h"

namespace kex {
namespace {

std::string utf8(const std::string& bytes) { return cp1250::decode(bytes); }

// The constant dice keep the result the same on each run, so the tests can compare exact texts.
TPostava rolled(std::uint8_t rasa, std::uint8_t povolani, TRezimHodu rezim) {
  TPostava p{};
  ZalozPostavu(p);
  p.rasa = rasa;
  p.povolani = povolani;
  testing::ConstantDice dice(2);
  HodVlastnosti(p, rezim, dice, FixedDayClock());
  return p;
}

// A character with the given bonuses and Charisma value, for the index formulas.
TPostava withBonuses(std::uint8_t povolani, std::array<int, 5> b, int charisma = 14) {
  TPostava p{};
  ZalozPostavu(p);
  p.rasa = Clovek;
  p.povolani = povolani;
  p.presvedceni = 3;
  // The bonuses are set without matching values, which stay at 10. The index reads the bonuses
  // and, for warriors, the Charisma value, so each formula can be tested on its own.
  for (int a = 0; a < 5; ++a) p.vlastnosti[a] = {10, b[a]};
  p.vlastnost(Charisma).hodnota = charisma;
  return p;
}

TEST(ZobrazPostavu, ShowsAMaximalElfWarrior) {
  const ListPostavy l = ZobrazPostavu(rolled(3, 0, rmMaximum), 0, true);
  EXPECT_EQ(l.Edit1, "Bezejmenný");
  EXPECT_EQ(l.show_rasa, "Elf");
  EXPECT_EQ(l.show_povo, "Válečník");
  EXPECT_EQ(l.show_urov, "1");
  EXPECT_EQ(l.show_sil, "18 / 3");
  EXPECT_EQ(l.show_obr, "15 / 2");
  EXPECT_EQ(l.show_odl, "14 / 1");
  EXPECT_EQ(l.show_int, "17 / 3");
  EXPECT_EQ(l.show_chr, "8 / -1");
  EXPECT_EQ(l.show_hp, "11");
  EXPECT_EQ(l.show_mg, "nemá");
  EXPECT_EQ(l.pohlav, 0);
  // The bonuses are 3, 2, 1, 3 and -1 and Charisma is 8: 5 * (3 + 1) + 3 * 2 + 3 + (14 - 8) = 35.
  // In the range 0 to 61 that is 57.4 %, cut to 57.
  EXPECT_EQ(l.show_total, "Index: 35");
  EXPECT_EQ(l.show_totrel, "VX:35 = 57%");
  EXPECT_EQ(l.show_totrel_hint, "Rozsah pro toto povolání: 0(0%) až 61(100%)");
  EXPECT_FALSE(l.zvyraznit);
}

TEST(ZobrazPostavu, PercentageBelowTheRangeTruncatesTowardZero) {
  const ListPostavy l = ZobrazPostavu(rolled(6, 1, rmMinimum), 0, true);  // Kroll Hraničář
  // (-9 + 6) * 100 / 35 is -8.57, and integer division cuts it to -8 rather than rounding down to
  // -9.
  EXPECT_EQ(l.show_totrel, "VX:-9 = -8%");
  EXPECT_EQ(l.show_totrel_hint, "Rozsah pro toto povolání: -6(0%) až 29(100%)");
}

TEST(IndexVX, WeighsTheBonusesByClass) {
  struct Case {
    std::uint8_t povolani;
    std::array<int, 5> bonusy;
    int charisma;
    std::int64_t vx;
  };
  // clang-format off
  for (const Case& c : {
           // The warrior's index is 5 * (Síla + Odolnost) + 3 * Obratnost + Inteligence, plus the
           // distance of Charisma from 14. A specialisation is weighed like its basic class: the
           // druid's 30 is the ranger's 3 * 5 + 2 * 5 + 5.
           Case{Valecnik, {1, 2, 3, 4, 5}, 14, 5 * 4 + 6 + 4},  // the warrior ignores the Charisma bonus
           Case{Valecnik, {0, 0, 0, 0, 0}, 20, 6},
           Case{ValecnikSermir, {0, 0, 0, 0, 0}, 8, 6},         // either side of 14
           Case{Hranicar, {1, 2, 3, 4, 5}, 14, 3 * 5 + 2 * 5 + 5},
           Case{HranicarDruid, {1, 2, 3, 4, 5}, 14, 30},
           Case{Alchymista, {1, 2, 3, 4, 5}, 14, 4 * 5 + 1 + 4 + 5},
           Case{Kouzelnik, {1, 2, 3, 4, 5}, 14, 16 + 15 + 6 + 2 + 1},
           Case{Zlodej, {1, 2, 3, 4, 5}, 14, 4 * 7 + 6 + 4 + 1},
           Case{ZlodejSicco, {-5, -5, -5, -5, -5}, 14, -40 - 10 - 5 - 5},
       }) {
    // clang-format on
    EXPECT_EQ(IndexVX(withBonuses(c.povolani, c.bonusy, c.charisma)), c.vx) << int(c.povolani);
  }
}

TEST(VyhodnotPostavu, GivesTheRecordsValuesAndWhatTheSheetDerivesFromThem) {
  TPostava p = rolled(Elf, Valecnik, rmMaximum);
  p.jmeno.assign(cp1250::encode("Šťastný Žluťoučký"));
  // Experience passes through unchanged even when negative, and neither it nor the alignment or
  // sex moves the index from 35.
  p.zkusenost = -7;
  p.presvedceni = 4;
  p.pohlavi = 1;
  const HodnotyPostavy h = VyhodnotPostavu(p);
  EXPECT_EQ(h.jmeno, "Šťastný Žluťoučký");
  EXPECT_EQ(h.rasa, Elf);
  EXPECT_EQ(h.povolani, Valecnik);
  EXPECT_EQ(h.uroven, 1);
  EXPECT_EQ(h.zkusenost, -7);
  EXPECT_EQ(h.zivoty, 11);
  EXPECT_EQ(h.vlastnost(Sila).hodnota, 18);
  EXPECT_EQ(h.vlastnost(Charisma).hodnota, 8);
  EXPECT_EQ(h.vlastnost(Charisma).bonus, -1);
  EXPECT_EQ(h.presvedceni, 4);
  EXPECT_EQ(h.pohlavi, 1);
  EXPECT_EQ(h.magie.druh, MagickeBody::Druh::Nema);
  EXPECT_EQ(h.vx, 35);
  EXPECT_EQ(h.procento, 57);
  ASSERT_TRUE(h.rozsahVX);
  EXPECT_EQ(h.rozsahVX->min, 0);
  EXPECT_EQ(h.rozsahVX->max, 61);
}

TEST(VyhodnotPostavu, KeepsCodesWithoutANameAndGivesNoVXForAClassTheTablesDoNotCover) {
  TPostava p{};
  // With every byte 0xFF a one-byte code reads as 255. The values are handed on as they are, so a
  // caller must expect codes that no table covers.
  std::memset(&p, 0xFF, sizeof p);
  p.povolani = 7;  // between the basic classes and the specialisations
  const HodnotyPostavy h = VyhodnotPostavu(p);
  EXPECT_EQ(h.rasa, 0xFF);
  EXPECT_EQ(h.presvedceni, 0xFF);
  EXPECT_EQ(h.pohlavi, 0xFF);
  EXPECT_EQ(h.uroven, 255);
  EXPECT_FALSE(h.vx);
  EXPECT_FALSE(h.procento);
  EXPECT_FALSE(h.rozsahVX);
}

TEST(ZvyraznitHod, HighlightsOnlyAnExceptionalRerollAtLevelOne) {
  // A warrior with VX 55 reaches 90 % of 0..61; with 54 it reaches 88 %.
  const HodnotyPostavy p90 = VyhodnotPostavu(withBonuses(Valecnik, {5, 0, 5, 5, 0}, 14));
  const HodnotyPostavy p88 = VyhodnotPostavu(withBonuses(Valecnik, {5, 0, 5, 4, 0}, 14));
  ASSERT_EQ(p90.procento, 90);
  ASSERT_EQ(p88.procento, 88);
  // Each variant differs from p90 in one respect, so a failure points to the condition that broke.
  HodnotyPostavy vyssi = p90;
  vyssi.uroven = 2;
  HodnotyPostavy bezTridy = p90;  // a class the tables do not cover
  bezTridy.procento.reset();
  struct Case {
    const HodnotyPostavy* h;
    std::uint8_t zvyrazni;
    bool highlight;
  };
  // Any nonzero flag asks for the highlight, not just 1; 0x80 would fail if only the lowest bit
  // were tested.
  for (const Case& c : {Case{&p90, 1, true}, Case{&p90, 0x80, true}, Case{&p90, 0, false}, Case{&vyssi, 1, false},
                        Case{&p88, 1, false}, Case{&bezTridy, 1, false}}) {
    EXPECT_EQ(ZvyraznitHod(c.zvyrazni, *c.h), c.highlight) << int(c.zvyrazni) << " " << int(c.h->uroven);
  }
}

TEST(ZobrazPostavu, HighlightsOnlyWhileTheProbeIsAvailable) {
  const TPostava p90 = withBonuses(Valecnik, {5, 0, 5, 5, 0}, 14);
  EXPECT_EQ(ZobrazPostavu(p90, 1, true).show_totrel, "VX:55 = 90%");
  EXPECT_TRUE(ZobrazPostavu(p90, 1, true).zvyraznit);
  EXPECT_FALSE(ZobrazPostavu(p90, 1, false).zvyraznit);
  EXPECT_FALSE(ZobrazPostavu(p90, 0, true).zvyraznit);
}

TEST(ZobrazPostavu, MagicPointsByClassLevelAndInteligence) {
  struct Case {
    std::uint8_t povolani;
    std::uint8_t uroven;
    int inteligence;
    const char* text;
  };
  // clang-format off
  for (const Case& c : {
           Case{Hranicar, 1, 12, "0"},            // a number, not the absence of magic
           Case{HranicarDruid, 8, 12, "29"},      // the druid reads the ranger's table
           Case{Hranicar, 8, 12, "29"},
           Case{HranicarChodec, 8, 12, "23"},
           Case{KouzelnikMag, 6, 21, "37"},
           Case{KouzelnikCarodej, 6, 21, "37"},
           Case{Alchymista, 9, 20, "710"},
           Case{Alchymista, 10, 8, "různé"},
           Case{AlchymistaPyrofor, 15, 20, "různé"},
           Case{AlchymistaTheurg, 12, 14, "různé"},
           Case{Kouzelnik, 16, 12, "???"},
           Case{HranicarDruid, 36, 12, "???"},
           Case{ValecnikBojovnik, 8, 12, "nemá"},
           Case{Valecnik, 1, 12, "nemá"},
           Case{ZlodejSicco, 30, 12, "nemá"},
           Case{Alchymista, 3, 7, "???"},         // a Barbar or Kroll alchemist below the first column
           Case{AlchymistaTheurg, 3, 12, "???"},  // a theurg below its first row, from a file
           Case{Hranicar, 0, 12, "???"},
           Case{Kouzelnik, 5, 40, "???"},
       }) {
    // clang-format on
    TPostava p = withBonuses(c.povolani, {0, 0, 0, 0, 0});
    // Level and Inteligence pick the row and column of the class's table, so both are set after
    // the helper has filled in its defaults.
    p.uroven = c.uroven;
    p.vlastnost(Inteligence).hodnota = c.inteligence;
    EXPECT_EQ(ZobrazPostavu(p, 0, true).show_mg, c.text) << int(c.povolani) << "/" << int(c.uroven);
  }
}

TEST(ZobrazPostavu, ShowsQuestionMarksForCodesTheTablesDoNotGive) {
  TPostava p{};
  std::memset(&p, 0xFF, sizeof p);  // every code out of range, lengths above 40
  const ListPostavy l = ZobrazPostavu(p, 1, true);
  std::string jmeno;
  for (int i = 0; i < 40; ++i) jmeno += "˙";  // the byte 0xFF, 40 of them
  EXPECT_EQ(l.Edit1, jmeno);
  EXPECT_EQ(l.show_rasa, "?");
  EXPECT_EQ(l.show_povo, "?");
  EXPECT_EQ(l.show_urov, "255");
  EXPECT_EQ(l.show_sil, "-1 / -1");
  // The lists show an item one below the stored code, so -1 means that no item is selected.
  EXPECT_EQ(l.presved, -1);
  EXPECT_EQ(l.pohlav, -1);
  EXPECT_EQ(l.show_mg, "nemá");
  EXPECT_EQ(l.show_total, "Index: ?");
  EXPECT_EQ(l.show_totrel, "VX:? = ?%");
  EXPECT_EQ(l.show_totrel_hint, "Rozsah pro toto povolání: ?(0%) až ?(100%)");
  EXPECT_FALSE(l.zvyraznit);

  p.povolani = 7;  // a code between the basic classes and the specialisations
  p.rasa = Elf;
  p.presvedceni = 0;
  const ListPostavy l7 = ZobrazPostavu(p, 0, true);
  EXPECT_EQ(l7.show_povo, "?");
  EXPECT_EQ(l7.show_rasa, "Elf");
  EXPECT_EQ(l7.show_totrel, "VX:? = ?%");
}

TEST(ZobrazPostavu, ExtremeLoadedValuesDoNotOverflowTheIndex) {
  TPostava p = withBonuses(0, {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX}, INT32_MIN);
  const ListPostavy l = ZobrazPostavu(p, 1, true);
  // The distance of INT32_MIN from 14 is 2147483648 + 14, already too large for 32 bits, so the
  // sum has to be made in 64 bits from the start.
  const std::int64_t vx = 2147483648LL + 14 + 10LL * INT32_MAX + 3LL * INT32_MAX + INT32_MAX;
  EXPECT_EQ(l.show_total, "Index: " + std::to_string(vx));
}

TEST(HandEdits, NameKeepsItsFirstFortyBytesAndTheSameTextChangesNoByte) {
  TPostava p{};
  ZalozPostavu(p);
  // The limit counts bytes of the record's encoding, where each Czech letter takes one, so 40
  // bytes hold 40 letters here. In UTF-8 the same text would be longer.
  ZmenJmeno(p, cp1250::encode("Příliš dlouhé jméno, které se do záznamu nevejde celé"));
  EXPECT_EQ(p.jmeno.delka, 40);
  EXPECT_EQ(utf8(std::string(p.jmeno.text())), "Příliš dlouhé jméno, které se do záznamu");
  const TPostava before = p;
  // The new text is a view into the record that is being edited, and writing a name back unchanged
  // must leave even the bytes behind it alone.
  ZmenJmeno(p, p.jmeno.text());
  EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);

  p.jmeno.delka = 200;  // as a file may bring it: reads as 40 bytes
  const TPostava loaded = p;
  // Cut to 40 bytes, this text equals the name as it already reads. The edit therefore counts as
  // no change, and even the odd length 200 stays as it was loaded.
  ZmenJmeno(p, std::string(p.jmeno.text()) + "and more");
  EXPECT_EQ(std::memcmp(&p, &loaded, sizeof p), 0);
}

TEST(HandEdits, AlignmentKeepsTheRacesLimits) {
  struct Case {
    std::uint8_t rasa;
    int polozka;
    int stored;
  };
  // An item stands for the code one above it, moved to the nearest one the race allows: item 4
  // would be 5, but an Elf gets 4, and item 0 would be 1, but a Kroll gets 2.
  for (const Case& c : {Case{Elf, 4, 4}, Case{Elf, 0, 1}, Case{Kroll, 0, 2}, Case{Kroll, 4, 5}, Case{Clovek, 4, 5},
                        Case{Clovek, 0, 1}, Case{Hobit, 2, 3}}) {
    TPostava p = withBonuses(0, {0, 0, 0, 0, 0});
    p.rasa = c.rasa;
    ZmenPresvedceni(p, c.polozka);
    EXPECT_EQ(p.presvedceni, c.stored) << int(c.rasa) << " " << c.polozka;
    // The sheet is read back from the record, so it shows the corrected alignment and not the item
    // that was chosen.
    EXPECT_EQ(ZobrazPostavu(p, 0, true).presved, c.stored - 1);
  }
}

TEST(HandEdits, AnIndexOutsideTheListsChangesNothing) {
  TPostava p = withBonuses(0, {0, 0, 0, 0, 0});
  // 9 is no valid alignment, yet a refused edit must keep it and not repair it on the way.
  p.presvedceni = 9;
  p.pohlavi = 1;
  const TPostava before = p;
  ZmenPresvedceni(p, -1);
  ZmenPresvedceni(p, 5);
  ZmenPohlavi(p, -1);
  ZmenPohlavi(p, 2);
  EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);
  ZmenPohlavi(p, 0);
  EXPECT_EQ(p.pohlavi, 0);
  // Putting the old sex back by hand makes the comparison reveal any other byte the edit touched.
  p.pohlavi = 1;
  EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);  // the sex is the only field it writes
}

}  // namespace
}  // namespace kex
