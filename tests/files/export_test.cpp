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
TPostava bezejmenny() {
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
  std::vector<std::string> radky;
  std::size_t od = 0;
  for (std::size_t konec; (konec = text.find("\r\n", od)) != text.npos; od = konec + 2) {
    radky.push_back(text.substr(od, konec - od));
    EXPECT_EQ(radky.back().find_first_of("\r\n"), std::string::npos) << radky.size();
  }
  EXPECT_EQ(od, text.size()) << "text after the last CR LF";
  EXPECT_EQ(radky.size(), 13u);
  radky.resize(13);
  return radky;
}

class Export : public testing::FolderTest {};

TEST_F(Export, WritesTheWorkedExampleByteForByte) {
  const std::string vzor = testing::readBytes(fs::path(KEX_FILES_TEST_DATA) / "export_priklad.txt");
  ASSERT_FALSE(vzor.empty());
  EXPECT_EQ(TextExportu(bezejmenny()), vzor);

  const fs::path cesta = slozka / "postava.txt";
  testing::writeBytes(cesta, std::string(5000, 'x'));
  ASSERT_EQ(ExportujPostavu(bezejmenny(), cesta), ioOk);
  EXPECT_EQ(testing::readBytes(cesta), vzor);
  EXPECT_EQ(testing::listFolder(slozka), "postava.txt");
}

TEST(TextExportu, PadsEveryRaceNameTo20Characters) {
  const std::pair<const char*, std::size_t> rasy[] = {
      {"Hobit", 15}, {"Kudůk", 15}, {"Trpaslík", 12}, {"Elf", 17}, {"Člověk", 14}, {"Barbar", 14}, {"Kroll", 15},
  };
  TPostava p = bezejmenny();
  p.povolani = 18;
  for (std::uint8_t rasa = 0; rasa < 7; ++rasa) {
    p.rasa = rasa;
    const auto& [jmeno, mezery] = rasy[rasa];
    EXPECT_EQ(lines(TextExportu(p))[4],
              cp("Rasa: ") + cp(jmeno) + std::string(mezery, ' ') + cp("Povolání: Kouzelník-mág"));
  }
}

TEST(TextExportu, PadsTheLevelTo18CharactersAndWritesTheExperience) {
  struct Pripad {
    std::uint8_t uroven;
    std::int32_t zkusenost;
    const char* radek;
  };
  const Pripad pripady[] = {
      {9, 55000, "Úroveň: 9                 Zkušenost: 55000"},
      {10, 83000, "Úroveň: 10                Zkušenost: 83000"},
      {36, 1324000, "Úroveň: 36                Zkušenost: 1324000"},
      {255, -7, "Úroveň: 255               Zkušenost: -7"},
  };
  TPostava p = bezejmenny();
  for (const auto& c : pripady) {
    p.uroven = c.uroven;
    p.zkusenost = c.zkusenost;
    EXPECT_EQ(lines(TextExportu(p))[5], cp(c.radek));
  }
}

TEST(TextExportu, WritesTheNameAsItsWindows1250Bytes) {
  TPostava p = bezejmenny();
  p.jmeno.assign(cp("Žluťoučký kůň úpěl ďábelské ódy na hůrce"));
  ASSERT_EQ(p.jmeno.delka, 40);
  EXPECT_EQ(lines(TextExportu(p))[3],
            "Jm\xE9no: \x8Elu\x9Dou\xE8k\xFD k\xF9\xF2 \xFAp\xECl \xEF\xE1"
            "belsk\xE9 \xF3"
            "dy na h\xF9rce");
}

TEST(TextListu, IsTheExportInUtf8WithTheNameItIsGiven) {
  TPostava p = bezejmenny();
  p.rasa = Kuduk;
  p.povolani = HranicarDruid;
  p.presvedceni = 2;
  p.pohlavi = 1;
  p.jmeno.assign(cp("Žluťoučký kůň"));
  HodnotyPostavy h = VyhodnotPostavu(p);
  EXPECT_EQ(TextListu(h), cp1250::decode(TextExportu(p)));
  h.jmeno = "Jiný\\001";
  EXPECT_EQ(lines(TextListu(h))[3], "Jméno: Jiný\\001");
}

TEST(TextExportu, WritesAWideValueWholeAndShiftsTheRestOfTheLine) {
  TPostava p = bezejmenny();
  p.vlastnost(Sila) = {123, -45};
  p.vlastnost(Inteligence) = {-1234567, 100};
  p.vlastnost(Charisma) = {21, 5};
  EXPECT_EQ(lines(TextExportu(p))[11], "  123/-45|   15/ 2   |   14/ 1  |-1234567/100    |  21/ 5");
}

TEST(TextExportu, WritesAQuestionMarkForCodesWithoutAName) {
  TPostava p = bezejmenny();
  p.rasa = 7;
  p.povolani = 5;
  p.presvedceni = 0;
  p.pohlavi = 2;
  const auto radky = lines(TextExportu(p));
  EXPECT_EQ(radky[4], "Rasa: ?" + std::string(19, ' ') + cp("Povolání: ?"));
  EXPECT_EQ(radky[6], cp("Přesvědčení: ?"));
  EXPECT_EQ(radky[8], cp("Pohlaví: ?"));
}

}  // namespace
}  // namespace kex
