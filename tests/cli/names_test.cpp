/*
 * Pins down how typed or stored text is converted at the program's edges: race and class names
 * into numeric codes, character names into an accepted or refused verdict, and names into file
 * stems. The parsers and the name check report through optionals, but with opposite senses: an
 * empty result means failure from a parser and approval from nameProblem.
 */
#include "cli/names.h"

#include <gtest/gtest.h>

#include "files/file_names.h"
#include "model/jmeno.h"

namespace kex::cli {
namespace {

TEST(ParseRace, TakesNamesInAnyCaseWithOrWithoutDiacriticsAndCodes) {
  // Empty braces expect nullopt. Codes run from 0 to 6 and may carry a leading zero, while a
  // trailing space is refused, so input isn't trimmed.
  const struct {
    const char* text;
    std::optional<std::uint8_t> rasa;
  } cases[] = {
      {"Člověk", 4}, {"clovek", 4},   {"ČLOVĚK", 4}, {"CLOVEK", 4}, {"4", 4},  {"KUDUK", 1},
      {"Kudůk", 1},  {"trpaslik", 2}, {"0", 0},      {"6", 6},      {"7", {}}, {"", {}},
      {"elfa", {}},  {"Clovek ", {}}, {"-1", {}},    {"04", 4},
  };
  for (const auto& p : cases) EXPECT_EQ(parseRace(p.text), p.rasa) << p.text;
}

TEST(ParseBasicClass, TakesTheFiveBasicClassesOnly) {
  EXPECT_EQ(parseBasicClass("Válečník"), 0);
  EXPECT_EQ(parseBasicClass("hranicar"), 1);
  EXPECT_EQ(parseBasicClass("ZLODĚJ"), 4);
  EXPECT_EQ(parseBasicClass("4"), 4);
  EXPECT_EQ(parseBasicClass("5"), std::nullopt);
  EXPECT_EQ(parseBasicClass("11"), std::nullopt);
  EXPECT_EQ(parseBasicClass("Kouzelník-mág"), std::nullopt);
}

TEST(NameProblem, RefusesWhatTheRecordCannotHold) {
  const std::string forty(40, 'x');
  EXPECT_EQ(nameProblem(forty), std::nullopt);
  // ASSERT rather than EXPECT, because the next line dereferences the optional.
  ASSERT_NE(nameProblem(forty + "y"), std::nullopt);
  EXPECT_NE(nameProblem(forty + "y")->find("41"), std::string::npos);
  // 40 Czech letters are 40 bytes of Windows-1250, though 80 of UTF-8.
  std::string czech;
  for (int i = 0; i < 40; ++i) czech += "ž";
  EXPECT_EQ(nameProblem(czech), std::nullopt);

  // In the second row Ł, € and ü all exist in Windows-1250, so the message must name the fourth
  // character.
  const struct {
    const char* name;
    const char* mention;  // the offending character, as the message names it
  } bad[] = {
      {"a\xF0\x9F\x98\x80", "U+1F600"},
      {"Ł€ü中", "U+4E2D"},
      {"tab\there", "U+0009"},
      {"bad\xFFutf8", "UTF-8"},
      {"\x7F", "U+007F"},
      {"", "blank"},
      {" \t ", "blank"},
  };
  for (const auto& s : bad) {
    const auto problem = nameProblem(s.name);
    ASSERT_TRUE(problem) << s.name;
    EXPECT_NE(problem->find(s.mention), std::string::npos) << *problem;
  }
}

TEST(SafeFileStem, NeverLeadsOutOfTheFolder) {
  // Only a leading or final dot is replaced: "..\..\x" keeps its inner dots and becomes "_._.._x".
  // U+0085 is two bytes but yields one underscore. Windows reserves device names even with an
  // extension, hence "_NUL.txt".
  const struct {
    const char* name;
    const char* stem;
  } cases[] = {
      {"Strážný 1", "Strážný 1"},
      {"a/b", "a_b"},
      {"..\\..\\x", "_._.._x"},
      {".", "_"},
      {"..", "__"},
      {"", "_"},
      {"-rf", "_rf"},
      {".hidden", "_hidden"},
      {"tab\tnew\nline", "tab_new_line"},
      {"\xC2\x85x", "_x"},
      {"a:b*c?\"<>|", "a_b_c_____"},
      {"con", "_con"},
      {"NUL.txt", "_NUL.txt"},
      {"konec. ", "konec._"},
      {"Console", "Console"},
  };
  for (const auto& p : cases) EXPECT_EQ(safeFileStem(p.name), p.stem) << p.name;
}

}  // namespace
}  // namespace kex::cli
