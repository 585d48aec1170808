/*
 * Checks the constant tables of the rules: bonuses, names, alignments by race and magic points.
 * Some tests compare single entries, others recompute a rule or go through a whole row or column.
 * Lookups outside a table must give a visible answer, an empty optional for magic points and a
 * question mark for names, because loaded records can hold any code.
 */
#include "model/konst.h"

#include <gtest/gtest.h>

#include "model/cp1250.h"

namespace kex {
namespace {

std::string utf8(std::string_view bytes) { return cp1250::decode(bytes); }

TEST(Bonusy, FollowTheRuleBehindTheTable) {
  for (int v = 0; v <= 45; ++v) {
    // Two formulas meet at 11: 10 gives 10 / 2 - 5 = 0, 11 also gives 0, and 13 gives (13 - 11) /
    // 2 = 1. Integer division makes each bonus cover two values.
    const int expected = v <= 11 ? v / 2 - 5 : (v - 11) / 2;
    EXPECT_EQ(Bonusy[v], expected) << v;
  }
}

TEST(NameTables, HoldTheNamesInCodeOrder) {
  EXPECT_EQ(utf8(JmenaRas[1].text()), "Kudůk");
  EXPECT_EQ(utf8(JmenaRas[4].text()), "Člověk");
  EXPECT_EQ(utf8(JmenaPovolani[18].text()), "Kouzelník-mág");
  EXPECT_EQ(utf8(JmenaPovolani[15].text()), "Alchymista-pyrofor");
  // The table holds blanks for these codes, while NazevPovolani turns such a code into a question
  // mark.
  for (int c = 5; c <= 10; ++c) EXPECT_EQ(JmenaPovolani[c].text(), "        ") << c;
  EXPECT_EQ(utf8(JmenaPohlavi[1].text()), "Ženské");
  EXPECT_EQ(utf8(JmenaPresvedceni[1].view()), "Zákonně dobré");
  EXPECT_EQ(utf8(JmenaPresvedceni[4].view()), "Zmateně zlé");
}

TEST(PresvedceniRas, ElvesAreNeverZkZAndKrollsNeverZkD) {
  EXPECT_EQ(PresvedceniRas[9][Elf], 4);
  EXPECT_EQ(PresvedceniRas[0][Kroll], 2);
  for (const auto& row : PresvedceniRas) {
    EXPECT_NE(row[Elf], 5);
    EXPECT_NE(row[Kroll], 1);
  }
}

TEST(MagicTables, SpecialisationsReadTheirOwnTableAtTheirLevel) {
  EXPECT_EQ(TabulkaMaguPovolani(14)->at(8, 12), 29);  // Hraničář-druid
  EXPECT_EQ(TabulkaMaguPovolani(13)->at(8, 12), 23);  // Hraničář-chodec
  EXPECT_EQ(TabulkaMaguPovolani(18)->at(6, 21), 37);  // Kouzelník-mág
  EXPECT_EQ(TabulkaMaguPovolani(17)->at(6, 21), 37);
  EXPECT_EQ(TabulkaMaguPovolani(0), nullptr);
  EXPECT_EQ(TabulkaMaguPovolani(19), nullptr);
  // A stored 0 is a real entry and differs from std::nullopt, which means the table has none.
  for (int i = 6; i <= 19; ++i) EXPECT_EQ(MagyHranicar.at(1, i), 0);
}

TEST(MagicTables, TheurgAndMagStartAtLevelSix) {
  EXPECT_EQ(MagyTheurg.at(6, 8), 184);
  EXPECT_EQ(MagyTheurg.at(9, 20), 710);
  EXPECT_EQ(MagyMag.at(15, 21), 91);
  EXPECT_EQ(MagyTheurg.at(5, 10), std::nullopt);
  EXPECT_EQ(MagyMag.at(5, 10), std::nullopt);
}

TEST(MagicTables, GiveNoEntryOutsideTheirRowsAndColumns) {
  // These are the class codes that have a magic table; for other codes the pointer may be null and
  // must not be dereferenced.
  for (int c : {1, 2, 3, 13, 14, 15, 16, 17, 18}) {
    const TabulkaMagu& t = *TabulkaMaguPovolani(static_cast<std::uint8_t>(c));
    EXPECT_EQ(t.at(16, 12), std::nullopt);
    EXPECT_EQ(t.at(0, 12), std::nullopt);
    EXPECT_EQ(t.at(10, t.prvniInteligence - 1), std::nullopt);
    EXPECT_EQ(t.at(10, t.posledniInteligence + 1), std::nullopt);
    // The last Inteligence column belongs to the table; the one after it does not.
    EXPECT_TRUE(t.at(10, t.posledniInteligence).has_value());
  }
  // The character sheet shows entries from these levels as "různé" instead of a number.
  for (int l = 10; l <= 15; ++l)
    for (int i = 8; i <= 20; ++i) EXPECT_EQ(MagyAlchymista.at(l, i), 999);
}

TEST(Names, CodesWithoutANameShowAQuestionMark) {
  EXPECT_EQ(NazevRasy(7), "?");
  EXPECT_EQ(NazevPovolani(7), "?");
  EXPECT_EQ(NazevPovolani(21), "?");
  EXPECT_EQ(NazevPresvedceni(0), "?");
  EXPECT_EQ(NazevPresvedceni(6), "?");
  EXPECT_EQ(NazevPohlavi(2), "?");
  EXPECT_EQ(utf8(NazevPovolani(20)), "Zloděj-sicco");
}

}  // namespace
}  // namespace kex
