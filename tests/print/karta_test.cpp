#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <iterator>
#include <sstream>
#include <vector>

#include "model/cp1250.h"
#include "print/karta.h"
#include "print/pdf.h"
#include "tests/support/folder_test.h"
#include "tests/support/poppler.h"

namespace kex::print {
namespace {

namespace fs = std::filesystem;
using testing::Area;

TPostava postava(std::string_view name, std::uint8_t rasa, std::uint8_t povolani, std::uint8_t uroven,
                 std::int32_t zkusenost, std::uint8_t zivoty, std::array<TVlastnost, PocetVlastnosti> vlastnosti,
                 std::uint8_t presvedceni, std::uint8_t pohlavi) {
  TPostava p{};
  p.jmeno.assign(cp1250::encode(name));
  p.rasa = rasa;
  p.povolani = povolani;
  p.uroven = uroven;
  p.zkusenost = zkusenost;
  p.zivoty = zivoty;
  p.vlastnosti = vlastnosti;
  p.presvedceni = presvedceni;
  p.pohlavi = pohlavi;
  return p;
}

// The Elf Válečník of the maximum roll: VX 35 of the warrior's 0 to 61.
const TPostava Elfka = postava("Žofie Šťastná-Řeháčková", Elf, Valecnik, 1, 0, 11,
                               {{{18, 3}, {15, 2}, {14, 1}, {17, 3}, {8, -1}}}, ZmateneZle, Zenske);

const std::vector<std::string> ElfkaNaKarte = {
    "Karta postavy",
    "Žofie Šťastná-Řeháčková",
    "Rasa: Elf",
    "Povolání: Válečník",
    "Úroveň: 1",
    "Zkušenost: 0",
    "Životy: 11",
    "Magy: nemá",
    "Vlastnosti:",
    "Síla: 18 / 3",
    "Obratnost: 15 / 2",
    "Odolnost: 14 / 1",
    "Inteligence: 17 / 3",
    "Charisma: 8 / -1",
    "Přesvědčení: Zmateně zlé",
    "Pohlaví: Ženské",
    "VX:35 = 57%",
    "Rozsah pro toto povolání: 0(0%) až 61(100%)",
    "lepší než 99,9 % hodů",  // 99.96 %: short of every roll, so not shown as 100
    std::string("č. 1 · Kex Generátor postav ") + KEX_VERSION,
};

// What a card of the character should read, line by line, from its texts.
std::vector<std::string> expectedLines(const TPostava& p, std::uint64_t number) {
  const CardText k = cardText(p);
  std::vector<std::string> r = {cardTitle(), k.name};
  const auto add = [&](const std::vector<CardLine>& rows) {
    for (const auto& l : rows) r.push_back(l.label + " " + l.value);
  };
  add(k.lines);
  r.emplace_back("Vlastnosti:");
  add(k.attributes);
  add(k.traits);
  r.insert(r.end(), {k.vx, k.vxRange});
  if (!k.vxPercentile.empty()) r.push_back(k.vxPercentile);
  r.push_back(cardFooter({.number = number, .seed = std::nullopt}));
  return r;
}

// A mage past the last row of its magic table, a thief with the widest name the record holds,
// and a record of all 0xFF bytes, as a damaged file brings it.
std::vector<TPostava> party() {
  TPostava garbage;
  std::memset(&garbage, 0xFF, sizeof garbage);
  return {
      Elfka,
      postava("Ďábelský Ůbor", Kroll, KouzelnikMag, 16, 1250000, 44, {{{9, -2}, {10, -1}, {13, 0}, {21, 5}, {14, 1}}},
              Neutralni, Muzske),
      postava(std::string(40, 'W'), Hobit, ZlodejSicco, 7, 21000, 19, {{{7, -2}, {20, 4}, {12, 0}, {11, 0}, {19, 4}}},
              ZmateneDobre, Muzske),
      garbage,
  };
}

// The four quarters of an A4 page in points, in the order the cards fill them.
constexpr Area Quarters[] = {{0, 0, 297, 420}, {298, 0, 297, 420}, {0, 421, 297, 420}, {298, 421, 297, 420}};

class Pdf : public testing::FolderTest {
 protected:
  fs::path printCards(const std::vector<TPostava>& postavy, Layout layout, const char* name = "karty.pdf") {
    fs::path path = slozka / name;
    EXPECT_EQ(ExportujPdf(postavy, {.layout = layout}, path), ioOk);
    return path;
  }
};

TEST_F(Pdf, ACardHoldsEveryShownValueAsText) {
  for (const Layout layout : {Layout::Card, Layout::Sheet}) {
    const fs::path pdf = printCards({Elfka}, layout);
    EXPECT_EQ(testing::pageLines(pdf, 1), ElfkaNaKarte) << (layout == Layout::Card ? "card" : "sheet");
  }
}

TEST_F(Pdf, PutsFourCardsOnAPageEachInItsQuarter) {
  auto postavy = party();
  postavy.push_back(Elfka);
  const fs::path pdf = printCards(postavy, Layout::Card);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(testing::areaLines(pdf, 1, Quarters[i]), expectedLines(postavy[i], i + 1)) << "card " << i;
  }
  auto fifth = ElfkaNaKarte;
  fifth.back() = std::string("č. 5 · Kex Generátor postav ") + KEX_VERSION;
  EXPECT_EQ(testing::areaLines(pdf, 2, Quarters[0]), fifth);
  for (int i = 1; i < 4; ++i) EXPECT_TRUE(testing::areaLines(pdf, 2, Quarters[i]).empty()) << "quarter " << i;
}

TEST_F(Pdf, ShowsTheEvaluationsTextsForUnusualRecords) {
  const auto postavy = party();
  const auto rows = [](const TPostava& p) { return expectedLines(p, 1); };
  const auto mag = rows(postavy[1]);
  EXPECT_NE(std::find(mag.begin(), mag.end(), "Magy: ???"), mag.end());
  EXPECT_NE(std::find(mag.begin(), mag.end(), "Povolání: Kouzelník-mág"), mag.end());
  EXPECT_NE(std::find(mag.begin(), mag.end(), "Zkušenost: 1250000"), mag.end());
  const auto garbage = rows(postavy[3]);
  for (const char* r : {"Rasa: ?", "Přesvědčení: ?", "Pohlaví: ?", "VX:? = ?%", "Zkušenost: -1"})
    EXPECT_NE(std::find(garbage.begin(), garbage.end(), r), garbage.end()) << r;
}

TEST_F(Pdf, CountsPagesByLayout) {
  struct Case {
    std::size_t characters;
    Layout layout;
    int pages;
  };
  const Case cases[] = {{1, Layout::Card, 1},  {4, Layout::Card, 1},  {5, Layout::Card, 2},   {8, Layout::Card, 2},
                        {1, Layout::Sheet, 1}, {5, Layout::Sheet, 5}, {10, Layout::Block, 1}, {11, Layout::Block, 2}};
  for (const Case& p : cases) {
    const fs::path pdf = printCards(std::vector<TPostava>(p.characters, Elfka), p.layout);
    EXPECT_EQ(testing::pageCount(pdf), p.pages) << p.characters << " in layout " << static_cast<int>(p.layout);
    EXPECT_EQ(pageCount(p.characters, p.layout), p.pages);
  }
}

TEST_F(Pdf, EmbedsASubsetOfTheWindowsFontAndStaysSmall) {
  const fs::path pdf = printCards(party(), Layout::Card);
  const std::string fonts = testing::commandOutput("pdffonts '" + pdf.string() + "'");
  std::istringstream rows(fonts);
  std::string line;
  int fontCount = 0;
  for (int i = 0; std::getline(rows, line); ++i) {
    if (i < 2) continue;  // the header and its rule
    ++fontCount;
    std::istringstream words(line);
    std::vector<std::string> s{std::istream_iterator<std::string>(words), {}};
    ASSERT_GE(s.size(), 6u) << line;
    const std::string& name = s[0];
    EXPECT_TRUE(name.find("LiberationSans") != std::string::npos || name.find("Arial") != std::string::npos) << line;
    const auto n = s.size();
    EXPECT_EQ(s[n - 5], "yes") << "embedded: " << line;
    EXPECT_EQ(s[n - 3], "yes") << "text maps to Unicode: " << line;
  }
  EXPECT_EQ(fontCount, 2) << fonts;  // regular and bold

  // The tools do not tell a subset by its name here: the font programs themselves are measured.
  // A whole Liberation Sans or Arial takes more than 130 kB; the glyphs of a few cards, some 13.
  const std::string document = testing::readBytes(pdf);
  std::vector<long> lengths;
  for (auto i = document.find("/Length1 "); i != std::string::npos; i = document.find("/Length1 ", i + 1))
    lengths.push_back(std::stol(document.substr(i + 9, 12)));
  ASSERT_EQ(lengths.size(), 2u);
  for (const long d : lengths) EXPECT_LT(d, 40'000) << "bytes of an embedded font program";
  EXPECT_LT(fs::file_size(pdf), 100'000u);
}

TEST_F(Pdf, AFailedExportLeavesTheOldFile) {
  const fs::path path = slozka / "stary.pdf";
  const std::string old = "%PDF- an older document";
  testing::writeBytes(path, old);
  rlimit original{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &original), 0);
  rlimit small = original;
  small.rlim_cur = 1000;  // far less than a card
  const auto originalSignal = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const IoKod code = ExportujPdf(std::vector{Elfka}, {}, path);
  ::setrlimit(RLIMIT_FSIZE, &original);
  std::signal(SIGXFSZ, originalSignal);

  EXPECT_EQ(code, ioDiskFull);
  EXPECT_EQ(testing::readBytes(path), old);
  EXPECT_EQ(testing::listFolder(slozka), "stary.pdf");

  EXPECT_NE(ExportujPdf({}, {}, path), ioOk) << "no characters, no document";
  EXPECT_EQ(testing::readBytes(path), old);

  ASSERT_EQ(ExportujPdf(std::vector{Elfka}, {}, path), ioOk);
  EXPECT_EQ(testing::pageLines(path, 1), ElfkaNaKarte);
}

}  // namespace
}  // namespace kex::print
