#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <iterator>
#include <sstream>
#include <vector>

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <cmath>
#include "model/cp1250.h"

#include "print/karta.h"
#include "print/pdf.h"
#include "tests/support/folder_test.h"
#include "tests/support/poppler.h"

namespace kex::print {
namespace {

namespace fs = std::filesystem;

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
// A mage past the last row of its magic table.
const TPostava Mag = postava("Ďábelský Ůbor", Kroll, KouzelnikMag, 16, 1250000, 44,
                             {{{9, -2}, {10, -1}, {13, 0}, {21, 5}, {14, 1}}}, Neutralni, Muzske);

const std::string Verze = KEX_VERSION;
const std::vector<std::string> Zapis = {"Zbraně a zbroj", "Vybavení", "Peníze", "Poznámky"};

// A card read in the order it was written; the block has no lines to write on.
std::vector<std::string> ElfkaNaKarte(const std::string& paticka = "č. 1 · semínko 42 · Kex Generátor postav " +
                                                                   Verze) {
  std::vector<std::string> r = {"Žofie Šťastná-Řeháčková",
                                "Elf · Válečník · úroveň 1 · zkušenost 0",
                                "Zmateně zlé · Ženské",
                                "Síla",
                                "+3",
                                "18",
                                "Obratnost",
                                "+2",
                                "15",
                                "Odolnost",
                                "+1",
                                "14",
                                "Inteligence",
                                "+3",
                                "17",
                                "Charisma",
                                "−1",
                                "8",
                                "Životy",
                                "11",
                                "Magy",
                                "nemá"};
  r.insert(r.end(), Zapis.begin(), Zapis.end());
  r.insert(r.end(), {"VX:35 = 57% · lepší než 99,9 % hodů", paticka});  // 99.96 %: short of every roll
  return r;
}

std::vector<std::string> MagNaKarte() {
  std::vector<std::string> r = {"Ďábelský Ůbor",
                                "Kroll · Kouzelník-mág · úroveň 16 · zkušenost 1250000",
                                "Neutrální · Mužské",
                                "Síla",
                                "−2",
                                "9",
                                "Obratnost",
                                "−1",
                                "10",
                                "Odolnost",
                                "0",
                                "13",
                                "Inteligence",
                                "+5",
                                "21",
                                "Charisma",
                                "+1",
                                "14",
                                "Životy",
                                "44",
                                "Magy",
                                "–"};  // the sheet's "???"
  r.insert(r.end(), Zapis.begin(), Zapis.end());
  r.insert(r.end(), {"VX:20 = 66% · tyto hodnoty hod nedá", "č. 2 · Kex Generátor postav " + Verze});
  return r;
}

std::vector<std::string> bezZapisu(std::vector<std::string> radky) {
  std::erase_if(radky, [](const std::string& r) { return std::find(Zapis.begin(), Zapis.end(), r) != Zapis.end(); });
  return radky;
}

const char* nazev(Layout layout) {
  switch (layout) {
    case Layout::Card: return "card";
    case Layout::Sheet: return "sheet";
    case Layout::Block: return "block";
  }
  return "?";
}

// A thief with the widest name the record holds, a record of all 0xFF bytes, as a damaged file
// brings it, and one of the widest numbers.
std::vector<TPostava> party() {
  TPostava garbage;
  std::memset(&garbage, 0xFF, sizeof garbage);
  return {
      Elfka,
      Mag,
      postava(std::string(40, 'W'), Hobit, ZlodejSicco, 7, 21000, 19, {{{7, -2}, {20, 4}, {12, 0}, {11, 0}, {19, 4}}},
              ZmateneDobre, Muzske),
      garbage,
      postava("Krajnosti", Barbar, Zlodej, 255, INT32_MIN, 255,
              {{{INT32_MAX, INT32_MIN}, {0, INT32_MAX}, {0, 0}, {0, 0}, {INT32_MIN, INT32_MIN}}}, 0, 9),
  };
}

struct Karta {
  TPostava postava;
  CardMeta meta;
};

class Pdf : public testing::FolderTest {
 protected:
  fs::path printCards(const std::vector<TPostava>& postavy, Layout layout, const char* name = "karty.pdf") {
    fs::path path = slozka / name;
    EXPECT_EQ(ExportujPdf(postavy, {.layout = layout}, path), ioOk);
    return path;
  }

  // Cards painted one by one, each with its number and seed.
  fs::path paint(const std::vector<Karta>& karty, const CardOptions& options) {
    fs::path path = slozka / "davka.pdf";
    QPdfWriter pdf(QString::fromStdString(path.string()));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    CardPainter malir(pdf, options);
    for (const Karta& k : karty) EXPECT_TRUE(malir.add(k.postava, k.meta));
    EXPECT_TRUE(malir.finish());
    EXPECT_FALSE(malir.add(Elfka, {})) << "the document is ended";
    EXPECT_FALSE(malir.finish());
    return path;
  }
};

TEST_F(Pdf, EachLayoutReadsEveryValueInTheOrderOfTheCard) {
  const std::vector<Karta> karty = {{Elfka, {.number = 1, .seed = 42}}, {Mag, {.number = 2, .seed = std::nullopt}}};
  for (const Layout layout : {Layout::Card, Layout::Sheet, Layout::Block}) {
    std::vector<std::string> ocekavane = ElfkaNaKarte();
    const auto mag = MagNaKarte();
    ocekavane.insert(ocekavane.end(), mag.begin(), mag.end());
    if (layout == Layout::Block) ocekavane = bezZapisu(ocekavane);
    EXPECT_EQ(testing::rawLines(paint(karty, {.layout = layout, .cutLines = false})), ocekavane) << nazev(layout);
  }
}

TEST_F(Pdf, UnusualRecordsShowTheEvaluationsTexts) {
  const auto postavy = party();
  const std::vector<std::string> radky = testing::rawLines(paint({{postavy[3], {}}}, {}));
  const std::vector<std::string> ocekavane = {
      "? · ? · úroveň 255 · zkušenost -1", "? · ?", "Síla", "−1", "-1", "Obratnost", "−1", "-1"};
  ASSERT_GT(radky.size(), 1 + ocekavane.size());
  EXPECT_EQ(std::vector(radky.begin() + 1, radky.begin() + 1 + static_cast<long>(ocekavane.size())), ocekavane);
  for (const std::string& r : {std::string("255"), std::string("VX:? = ?%"), "Kex Generátor postav " + Verze})
    EXPECT_NE(std::find(radky.begin(), radky.end(), r), radky.end()) << r;

  // The longest race and class at the highest level: the line breaks between its items only.
  const std::vector<std::string> dlouhy = testing::rawLines(paint(
      {{postava("Al", Trpaslik, AlchymistaPyrofor, 36, 2147483647, 9, Elfka.vlastnosti, Neutralni, Zenske), {}}}, {}));
  ASSERT_GT(dlouhy.size(), 3u);
  EXPECT_EQ(std::vector(dlouhy.begin() + 1, dlouhy.begin() + 3),
            (std::vector<std::string>{"Trpaslík · Alchymista-pyrofor · úroveň 36", "zkušenost 2147483647"}));
}

// The longest name goes on two lines at no less than about 11 points and stays on its card.
TEST_F(Pdf, ALongNameWrapsRatherThanShrinks) {
  for (const Layout layout : {Layout::Card, Layout::Sheet}) {
    const fs::path pdf = paint({{party()[2], {}}}, {.layout = layout, .cutLines = false});
    std::string jmeno;
    int radku = 0;
    for (const testing::Word& w : testing::pageWords(pdf, 1)) {
      if (w.text.find('W') == std::string::npos) continue;
      jmeno += w.text;
      ++radku;
      EXPECT_GE(w.yMax - w.yMin, 12) << nazev(layout) << ": the type's height in points";
      EXPECT_LT(w.xMax, layout == Layout::Card ? 297.6 : 595.3) << nazev(layout);
    }
    EXPECT_EQ(jmeno, std::string(40, 'W')) << nazev(layout);
    EXPECT_EQ(radku, 2) << nazev(layout);
  }
}

// Each bonus ends where its value under it ends: the figures line up in their column.
TEST_F(Pdf, BonusesStandRightAlignedOverTheirValues) {
  const auto words = testing::pageWords(paint({{Elfka, {}}}, {}), 1);
  const auto najdi = [&](const std::vector<std::string>& texty) {
    std::vector<testing::Word> r;
    for (const std::string& t : texty)
      for (const testing::Word& w : words)
        if (w.text == t && std::none_of(r.begin(), r.end(), [&](const testing::Word& v) { return v.xMin == w.xMin; })) {
          r.push_back(w);
          break;
        }
    std::sort(r.begin(), r.end(), [](const testing::Word& a, const testing::Word& b) { return a.xMin < b.xMin; });
    return r;
  };
  const auto bonusy = najdi({"+3", "+2", "+1", "+3", "−1"});
  const auto hodnoty = najdi({"18", "15", "14", "17", "8"});
  ASSERT_EQ(bonusy.size(), 5u);
  ASSERT_EQ(hodnoty.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(bonusy[i].xMax, hodnoty[i].xMax, 0.5) << "attribute " << i;
    EXPECT_LT(bonusy[i].yMax, hodnoty[i].yMin) << "attribute " << i;
  }
}

TEST_F(Pdf, CountsPagesByLayoutAndKeepsTheOrderAcrossThem) {
  struct Case {
    std::size_t characters;
    Layout layout;
    int pages;
  };
  const Case cases[] = {{1, Layout::Card, 1},  {4, Layout::Card, 1},   {5, Layout::Card, 2},
                        {8, Layout::Card, 2},  {1, Layout::Sheet, 1},  {5, Layout::Sheet, 5},
                        {1, Layout::Block, 1}, {10, Layout::Block, 1}, {11, Layout::Block, 2}};
  for (const Case& p : cases) {
    const fs::path pdf = printCards(std::vector<TPostava>(p.characters, Elfka), p.layout);
    EXPECT_EQ(testing::pageCount(pdf), p.pages) << p.characters << " in layout " << nazev(p.layout);
    EXPECT_EQ(pageCount(p.characters, p.layout), p.pages);
  }
  // The fifth card opens the second page, in its top-left quarter.
  const fs::path pdf = printCards(std::vector<TPostava>(5, Elfka), Layout::Card);
  EXPECT_EQ(testing::areaLines(pdf, 2, {0, 0, 297, 420}).back(), "č. 5 · Kex Generátor postav " + Verze);
  EXPECT_EQ(testing::areaLines(pdf, 2, {298, 0, 297, 420}), std::vector<std::string>{});
}

// Cut marks as a home printer prints them: it leaves the outer 5 mm of the paper blank, so a mark
// from the paper's edge must reach 6 mm past that, and at the corners inside the page the marks
// cross at least 10 mm long. Between the marks the cut stays clear of every card's print; with
// the cut lines chosen, a dashed line runs the whole length of each cut.
TEST_F(Pdf, CutMarksPrintWithinAHomePrintersMarginsAndNothingCrossesTheCuts) {
  constexpr int Dpi = 150;
  struct Case {
    Layout layout;
    int rows;  // the cuts: the vertical one at the middle, the horizontal ones between the rows
  };
  for (const Case c : {Case{Layout::Card, 2}, Case{Layout::Block, 5}}) {
    std::vector<Karta> karty;
    const auto postavy = party();
    for (std::size_t i = 0; i < 10; ++i)
      karty.push_back({postavy[postavy.size() - 1 - i % postavy.size()], {.number = 1000000u + i, .seed = ~0ULL}});
    for (const bool cary : {false, true}) {
      SCOPED_TRACE(std::string(nazev(c.layout)) + (cary ? ", lines" : ", marks"));
      const testing::Raster r = testing::pageRaster(paint(karty, {.layout = c.layout, .cutLines = cary}), 1, Dpi);
      ASSERT_FALSE(r.pixels.empty());
      const auto px = [](double mm) { return static_cast<int>(std::lround(mm * Dpi / 25.4)); };
      // Ink within a pixel of the point.
      const auto ink = [&](double x, double y) {
        for (int dx = -1; dx <= 1; ++dx)
          for (int dy = -1; dy <= 1; ++dy)
            if (r.at(px(x) + dx, px(y) + dy) < 128) return true;
        return false;
      };
      // The share of inked points along a cut, every 0.1 mm from `od` to `po` millimetres.
      const auto podil = [&](bool svisle, double poloha, double od, double po) {
        int inked = 0;
        int all = 0;
        for (double t = od; t <= po; t += 0.1, ++all) inked += ink(svisle ? poloha : t, svisle ? t : poloha) ? 1 : 0;
        return static_cast<double>(inked) / all;
      };
      const double stred = 105;
      const double vyska = 297.0 / c.rows;
      if (!cary) {
        EXPECT_EQ(podil(true, stred, 0.5, 11), 1.0) << "top edge";
        EXPECT_EQ(podil(true, stred, 286, 296.5), 1.0) << "bottom edge";
        EXPECT_EQ(podil(true, stred, 13, vyska - 7), 0.0) << "the middle cut of the first row";
        for (int k = 1; k < c.rows; ++k) {
          const double y = k * vyska;
          EXPECT_EQ(podil(false, y, 0.5, 11), 1.0) << "left edge, cut " << k;
          EXPECT_EQ(podil(false, y, 199, 209.5), 1.0) << "right edge, cut " << k;
          EXPECT_EQ(podil(false, y, stred - 5, stred + 5), 1.0) << "cross, cut " << k;
          EXPECT_EQ(podil(true, stred, y - 5, y + 5), 1.0) << "cross, cut " << k;
          EXPECT_EQ(podil(false, y, 13, stred - 7), 0.0) << "between the marks, cut " << k;
          EXPECT_EQ(podil(true, stred, y + 7, std::min(y + vyska - 7, 297.0 - 13)), 0.0)
              << "between the marks below cut " << k;
        }
      } else {
        EXPECT_GT(podil(true, stred, 0.5, 296.5), 0.3);
        EXPECT_LT(podil(true, stred, 0.5, 296.5), 0.8) << "dashed";
        for (int k = 1; k < c.rows; ++k) {
          EXPECT_GT(podil(false, k * vyska, 0.5, 209.5), 0.3) << "cut " << k;
          EXPECT_LT(podil(false, k * vyska, 0.5, 209.5), 0.8) << "cut " << k;
        }
      }
    }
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
  EXPECT_EQ(testing::rawLines(path), ElfkaNaKarte("č. 1 · Kex Generátor postav " + Verze));
}

}  // namespace
}  // namespace kex::print
