// A party's recipe file read and written, and the party it makes.
#include "formats/recipe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "engine/nazvy.h"

namespace kex {
namespace {

using formats::readRecipe;
using formats::writeRecipe;

// Every field, in a file as a user writes it: a byte order mark, comments, blanks, CR LF, any spacing.
constexpr std::string_view Watch =
    "\xEF\xBB\xBF# my town watch\r\n"
    "kex-recipe 1\r\n"
    "\n"
    "[row]\n"
    "count = 12\n"
    "race=Člověk\n"
    "  class =  valecnik  \n"
    "level = 36\n"
    "specialisation = 2\n"
    "mode = max\n"
    "sex = f\n"
    "name = Stráž {n}\n"
    "[row]\n"
    "count = 3\n"
    "race = elf, KROLL ,0\n"
    "class = any\n"
    "specialisation = 1\n"
    "mode = roll\n"
    "best-of = 4\n"
    "sex = random\n"
    "[row]\n"
    "race = any\n"
    "class = 4\n"
    "mode = min\n"
    "[names]\n"
    "Adam {n}\n"
    "  \n"
    "Bára Nová\n";

// Reads the three rows of Watch, then checks the writer by a second round. The written text cannot
// be compared with Watch itself, whose comments and spacing are not kept, so it has to read back
// and be written again to the same bytes.
TEST(Recipe, ReadsEveryFieldAndWritesWhatItReadsBack) {
  const formats::RecipeRead read = readRecipe(Watch);
  ASSERT_TRUE(read.recipe) << read.line << ": " << read.error;
  const Druzina& d = *read.recipe;
  ASSERT_EQ(d.radky.size(), 3U);
  const RadekDruziny& watch = d.radky[0];
  EXPECT_EQ(watch.pocet, 12U);
  // Names are matched without regard to case, and "valecnik" without its accents still gives class
  // 0.
  EXPECT_EQ(watch.rasy, std::vector<std::uint8_t>{4});
  EXPECT_EQ(watch.povolani, std::vector<std::uint8_t>{0});
  EXPECT_EQ(watch.uroven, 36);
  EXPECT_EQ(watch.specializace, Specializace::Druha);
  EXPECT_EQ(watch.rezim, rmMaximum);
  EXPECT_EQ(watch.pohlavi, VolbaPohlavi::Zenske);
  EXPECT_EQ(watch.jmeno, "Stráž {n}");
  const RadekDruziny& mixed = d.radky[1];
  // The list keeps the file's order and may mix names with numbers: elf is 3, KROLL is 6 and 0
  // stands for itself. The writer later spells all three as names, "Elf, Kroll, Hobit".
  EXPECT_EQ(mixed.rasy, (std::vector<std::uint8_t>{3, 6, 0}));
  // "any" is stored as the full list of five classes, not as a mark of its own; the writer turns
  // the full list back into "any".
  EXPECT_EQ(mixed.povolani, (std::vector<std::uint8_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(mixed.specializace, Specializace::Prvni);
  EXPECT_EQ(mixed.rezim, rmHod);
  EXPECT_EQ(mixed.nejlepsiZ, 4U);
  EXPECT_EQ(mixed.pohlavi, VolbaPohlavi::Nahodne);
  // What a row leaves out.
  const RadekDruziny& plain = d.radky[2];
  // The third row gives only race, class and mode, so the count of 1, level 1, best of 1, the
  // empty name and the unset specialisation are the defaults.
  EXPECT_EQ(plain.pocet, 1U);
  EXPECT_EQ(plain.rasy.size(), 7U);
  EXPECT_EQ(plain.uroven, 1);
  EXPECT_EQ(plain.specializace, std::nullopt);
  EXPECT_EQ(plain.rezim, rmMinimum);
  EXPECT_EQ(plain.nejlepsiZ, 1U);
  EXPECT_EQ(plain.pohlavi, VolbaPohlavi::Nove);
  EXPECT_EQ(plain.jmeno, "");
  // The line of two spaces between the names is skipped and does not become an empty name.
  EXPECT_EQ(d.jmena, (std::vector<std::string>{"Adam {n}", "Bára Nová"}));

  const std::string written = writeRecipe(d);
  const formats::RecipeRead again = readRecipe(written);
  ASSERT_TRUE(again.recipe) << again.line << ": " << again.error << "\n" << written;
  EXPECT_EQ(writeRecipe(*again.recipe), written);
  EXPECT_NE(written.find("race = Elf, Kroll, Hobit\n"), std::string::npos) << written;
  EXPECT_NE(written.find("class = any\n"), std::string::npos) << written;
}

TEST(Recipe, ABadFileIsRefusedNamingTheLine) {
  const struct {
    std::string text;
    std::size_t line;
    const char* mention;
  } cases[] = {
      {"", 1, "empty"},
      {"[row]\nrace = elf\n", 1, "does not start with \"kex-recipe 1\""},
      {"kex-recipe 2\n", 1, "kex-recipe 1"},
      {"kex-recipe 1\n", 1, "no [row]"},
      {"kex-recipe 1\nrace = elf\n", 2, "before the first [row]"},
      {"kex-recipe 1\n[row]\nrace elf\n", 3, "key = value"},
      {"kex-recipe 1\n[row]\nrasa = elf\n", 3, "unknown key \"rasa\""},
      {"kex-recipe 1\n[row]\nrace = elf, ork\nclass = 0\n", 3, "race: \"elf, ork\""},
      {"kex-recipe 1\n[row]\nrace = elf\nclass = mág\n", 4, "class: \"mág\""},
      {"kex-recipe 1\n[row]\nrace = elf\nclass = 0\ncount = 0\n", 5, "count"},
      {"kex-recipe 1\n[row]\nrace = elf\nclass = 0\ncount = 1x\n", 5, "count"},
      {"kex-recipe 1\n[row]\nlevel = 37\nrace = elf\nclass = 0\n", 3, "level: \"37\""},
      {"kex-recipe 1\n[row]\nrace = elf\nclass = 0\nlevel = 0\n", 5, "level"},
      {"kex-recipe 1\n[row]\nrace = elf\nclass = 0\nspecialisation = 3\n", 5, "specialisation"},
      {"kex-recipe 1\n[row]\nrace = elf\nclass = 0\nmode = best\n", 5, "mode"},
      {"kex-recipe 1\n[row]\nrace = elf\nclass = 0\nbest-of = 0\n", 5, "best-of"},
      {"kex-recipe 1\n[row]\nrace = elf\nclass = 0\nsex = x\n", 5, "sex"},
      {"kex-recipe 1\n\n[row]\nclass = 0\n[row]\nrace = 1\nclass = 1\n", 3, "no race"},
      {"kex-recipe 1\n[row]\nrace = 1\nclass = 1\n[row]\nrace = 1\n", 5, "no class"},
      {"kex-recipe 1\n[row]\nrace = 1\nclass = 1\nmode = max\nbest-of = 2\n", 2, "needs mode roll"},
      {"kex-recipe 1\n[row]\nrace = 1\nclass = 1\ncount = 18446744073709551615\n[row]\nrace = 1\nclass = 1\n", 6,
       "64-bit"},
      {"kex-recipe 1\n[row]\nrace = 1\nclass = 1\n[names]\nA\n[names]\nB\n", 7, "a second [names]"},
      // The messages quote the file: nothing of it may reach a terminal as a control.
      {std::string("kex-recipe 1\n[row]\nrace = elf\0\n", 31), 3, "control character U+0000"},
      {"kex-recipe 1\n[row]\nname = \x1b]0;x\x07\n", 3, "U+001B"},
      {"kex-recipe 1\n[row]\nname = \xC2\x9B\n", 3, "U+009B"},
      {"kex-recipe 1\n[row]\nname = \xFF\n", 3, "not valid UTF-8"},
  };
  for (const auto& c : cases) {
    const formats::RecipeRead read = readRecipe(c.text);
    EXPECT_FALSE(read.recipe) << c.text;
    EXPECT_EQ(read.line, c.line) << c.text << read.error;
    EXPECT_NE(read.error.find(c.mention), std::string::npos) << read.error;
  }
}

// Collects the members one by one until Dalsi returns nothing, so the result holds the sum of the
// rows' counts, in row order.
std::vector<TPostava> party(const Druzina& d, std::uint64_t seed) {
  std::vector<TPostava> out;
  ClenoveDruziny members(d, seed);
  while (const auto p = members.Dalsi()) out.push_back(*p);
  return out;
}

// Compares the records byte for byte, so a difference in any field shows, even one that no test
// names.
bool same(const TPostava& a, const TPostava& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The seed is fixed, so the draws below come out alike on every run and the checks of the sets
// cannot fail by chance.
TEST(Party, OneSeedMakesTheSamePartyAndListsDrawWithinTheirChoices) {
  const formats::RecipeRead read = readRecipe(
      "kex-recipe 1\n[row]\ncount = 200\nrace = elf, kroll\nclass = 1, 3\nsex = random\n"
      "[row]\ncount = 100\nrace = any\nclass = any\n");
  ASSERT_TRUE(read.recipe);
  const std::vector<TPostava> a = party(*read.recipe, 7);
  const std::vector<TPostava> b = party(*read.recipe, 7);
  ASSERT_EQ(a.size(), 300U);
  ASSERT_EQ(b.size(), a.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(same(a[i], b[i])) << i;
  // Without this, a generator that ignored its seed would pass the comparison above.
  EXPECT_FALSE(same(a[0], party(*read.recipe, 8)[0]));

  std::set<int> races, classes, sexes, anyRaces, anyClasses;
  // Members 0 to 199 come from the first row and 200 to 299 from the second, so each range is held
  // against its own row's choices.
  for (std::size_t i = 0; i < 200; ++i) {
    races.insert(a[i].rasa);
    classes.insert(a[i].povolani);
    sexes.insert(a[i].pohlavi);
  }
  for (std::size_t i = 200; i < 300; ++i) {
    anyRaces.insert(a[i].rasa);
    anyClasses.insert(a[i].povolani);
  }
  // Equality of the sets checks both ways: nothing outside the row's list was drawn, and each
  // choice in it was drawn at least once.
  EXPECT_EQ(races, (std::set<int>{3, 6}));
  EXPECT_EQ(classes, (std::set<int>{1, 3}));
  EXPECT_EQ(sexes, (std::set<int>{Muzske, Zenske}));
  // "any" must reach all seven races and all five classes within its 100 members.
  EXPECT_EQ(anyRaces.size(), 7U);
  EXPECT_EQ(anyClasses.size(), 5U);
}

// The rows make 9 + 3 = 12 members, so each number is padded to two digits. The list names members
// 1 and 2 in place of the first row's pattern, which then goes on at 03 without starting over. The
// second row has no pattern and its members keep the name of a new character.
TEST(Party, NamesComeFromTheListInOrderThenFromTheRowsPadded) {
  Druzina d;
  d.radky.resize(2);
  d.radky[0].pocet = 9;
  d.radky[0].rasy = d.radky[0].povolani = {0};
  d.radky[0].jmeno = "Stráž {n}";
  d.radky[1].pocet = 3;
  d.radky[1].rasy = d.radky[1].povolani = {1};
  d.jmena = {"Velitel", "Pobočník {n}"};
  std::vector<std::string> names;
  for (const TPostava& p : party(d, 1)) names.push_back(utf8::JmenoPostavy(p));
  // Taken from the last member, as the test does not fix the text; the comparison then requires
  // the same name of all three members of the second row, and the check below that it is not
  // empty.
  const std::string fresh = names.back();  // the name a new character gets
  EXPECT_EQ(names, (std::vector<std::string>{"Velitel", "Pobočník 02", "Stráž 03", "Stráž 04", "Stráž 05", "Stráž 06",
                                             "Stráž 07", "Stráž 08", "Stráž 09", fresh, fresh, fresh}));
  EXPECT_NE(fresh, "");
  // Each {n} is replaced, not just the first, and the last argument is the width: 7 in three
  // digits is 007.
  EXPECT_EQ(RozvinJmeno("{n}/{n}", 7, 3), "007/007");
}

}  // namespace
}  // namespace kex
