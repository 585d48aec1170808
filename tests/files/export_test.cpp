/*
 * Renders characters as the text sheet and compares it with a stored sample, with single lines
 * picked by index and with the file that ExportujPostavu leaves on disk. The tests start from
 * nameless(), change the fields they are about and mostly split the result with lines(), which
 * also checks the line endings and the count of 13. Czech text is written here in UTF-8 and taken
 * through cp() to Windows-1250, the encoding of the export.
 */
#include "files/export.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/cp1250.h"
#include "tests/support/folder_test.h"

namespace kex {
namespace {

namespace fs = std::filesystem;

std::string cp(std::string_view utf8) { return cp1250::encode(utf8); }

// The Elf warrior of the worked example.
TPostava nameless() {
  TPostava p{};
  p.jmeno.assign(cp("Bezejmenný"));
  p.rasa = 3;
  p.povolani = 0;
  p.uroven = 1;
  p.zivoty = 11;
  p.presvedceni = 3;
  p.pohlavi = 0;
  p.vlastnosti = {{{18, 3}, {15, 2}, {14, 1}, {17, 3}, {8, -1}}};
  return p;
}

// The lines of the sheet; each must end with CR LF, and neither byte may stand alone.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> split;
  std::size_t from = 0;
  for (std::size_t end; (end = text.find("\r\n", from)) != text.npos; from = end + 2) {
    split.push_back(text.substr(from, end - from));
    EXPECT_EQ(split.back().find_first_of("\r\n"), std::string::npos) << split.size();
  }
  EXPECT_EQ(from, text.size()) << "text after the last CR LF";
  EXPECT_EQ(split.size(), 13u);
  // A wrong count has already been reported; the resize keeps the callers' fixed indexes, up to
  // 11, within the vector.
  split.resize(13);
  return split;
}

class Export : public testing::FolderTest {};

TEST_F(Export, WritesTheWorkedExampleByteForByte) {
  const std::string expected = testing::readBytes(fs::path(KEX_FILES_TEST_DATA) / "export_priklad.txt");
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(TextExportu(nameless()), expected);

  const fs::path path = slozka / "postava.txt";
  // The old content is far longer than the sheet, so any of it left behind the new end would show.
  testing::writeBytes(path, std::string(5000, 'x'));
  ASSERT_EQ(ExportujPostavu(nameless(), path), ioOk);
  EXPECT_EQ(testing::readBytes(path), expected);
  EXPECT_EQ(testing::listFolder(slozka), "postava.txt");
}

// The blanks fill up characters, not UTF-8 bytes: "Kudůk" has 5 characters in 6 bytes and gets 15
// blanks, "Trpaslík" has 8 and gets 12.
TEST(TextExportu, PadsEveryRaceNameTo20Characters) {
  const std::pair<const char*, std::size_t> rasy[] = {
      {"Hobit", 15}, {"Kudůk", 15}, {"Trpaslík", 12}, {"Elf", 17}, {"Člověk", 14}, {"Barbar", 14}, {"Kroll", 15},
  };
  TPostava p = nameless();
  p.povolani = 18;
  for (std::uint8_t rasa = 0; rasa < 7; ++rasa) {
    p.rasa = rasa;
    const auto& [name, blanks] = rasy[rasa];
    EXPECT_EQ(lines(TextExportu(p))[4],
              cp("Rasa: ") + cp(name) + std::string(blanks, ' ') + cp("Povolání: Kouzelník-mág"));
  }
}

TEST(TextExportu, PadsTheLevelTo18CharactersAndWritesTheExperience) {
  struct Case {
    std::uint8_t uroven;
    std::int32_t zkusenost;
    const char* line;
  };
  const Case cases[] = {
      {9, 55000, "Úroveň: 9                 Zkušenost: 55000"},
      {10, 83000, "Úroveň: 10                Zkušenost: 83000"},
      {36, 1324000, "Úroveň: 36                Zkušenost: 1324000"},
      {255, -7, "Úroveň: 255               Zkušenost: -7"},
  };
  TPostava p = nameless();
  for (const auto& c : cases) {
    p.uroven = c.uroven;
    p.zkusenost = c.zkusenost;
    EXPECT_EQ(lines(TextExportu(p))[5], cp(c.line));
  }
}

TEST(TextExportu, WritesTheNameAsItsWindows1250Bytes) {
  TPostava p = nameless();
  p.jmeno.assign(cp("Žluťoučký kůň úpěl ďábelské ódy na hůrce"));
  // One byte for each character in Windows-1250; in UTF-8 the same name would be longer.
  ASSERT_EQ(p.jmeno.delka, 40);
  // The literal is split after \xE1 and \xF3 because the b and d that follow are hex digits and
  // would be read as part of the escape.
  EXPECT_EQ(lines(TextExportu(p))[3],
            "Jm\xE9no: \x8Elu\x9Dou\xE8k\xFD k\xF9\xF2 \xFAp\xECl \xEF\xE1"
            "belsk\xE9 \xF3"
            "dy na h\xF9rce");
}

TEST(TextListu, IsTheExportInUtf8WithTheNameItIsGiven) {
  TPostava p = nameless();
  p.rasa = Kuduk;
  p.povolani = HranicarDruid;
  p.presvedceni = 2;
  p.pohlavi = 1;
  p.jmeno.assign(cp("Žluťoučký kůň"));
  HodnotyPostavy h = VyhodnotPostavu(p);
  EXPECT_EQ(TextListu(h), cp1250::decode(TextExportu(p)));
  // Only the evaluated name is replaced; the backslash and digits must come through as plain text.
  h.jmeno = "Jiný\\001";
  EXPECT_EQ(lines(TextListu(h))[3], "Jméno: Jiný\\001");
}

TEST(TextExportu, WritesAWideValueWholeAndShiftsTheRestOfTheLine) {
  TPostava p = nameless();
  p.vlastnost(Sila) = {123, -45};
  // Eight characters where 15 and 14 are padded to five: the number is written whole and pushes
  // the rest of the line to the right.
  p.vlastnost(Inteligence) = {-1234567, 100};
  p.vlastnost(Charisma) = {21, 5};
  EXPECT_EQ(lines(TextExportu(p))[11], "  123/-45|   15/ 2   |   14/ 1  |-1234567/100    |  21/ 5");
}

TEST(TextExportu, WritesAQuestionMarkForCodesWithoutAName) {
  TPostava p = nameless();
  // 7 is the first code past the seven races. The question mark is padded like a name, with 19
  // blanks to make 20.
  p.rasa = 7;
  p.povolani = 5;
  p.presvedceni = 0;
  p.pohlavi = 2;
  const auto split = lines(TextExportu(p));
  EXPECT_EQ(split[4], "Rasa: ?" + std::string(19, ' ') + cp("Povolání: ?"));
  EXPECT_EQ(split[6], cp("Přesvědčení: ?"));
  EXPECT_EQ(split[8], cp("Pohlaví: ?"));
}

}  // namespace
}  // namespace kex
