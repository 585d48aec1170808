// kexgen's PDF format: one document of cards for a whole batch, from the module beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <sstream>

#include <nlohmann/json.hpp>

#include "run_kexgen.h"
#include "tests/support/folder_test.h"
#include "tests/support/poppler.h"
#include "tests/support/temp_folder.h"

namespace kex {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;
using testing::Area;
using testing::with;

// The four areas of an A4 page of 595 by 842 points, in the order the cards fill them. The second
// starts at 298 and is 297 wide, which ends at 595; the lower two start at 421. Card i of a batch
// is looked for in entry i % 4.
constexpr Area Quarters[] = {{0, 0, 297, 420}, {298, 0, 297, 420}, {0, 421, 297, 420}, {298, 421, 297, 420}};

// The sign is part of the text: 3 gives "+3", 0 gives "0" and -2 gives U+2212 followed by 2. The
// negative branch negates first, or to_string would add a hyphen of its own.
std::string bonus(int b) {
  if (b > 0) return "+" + std::to_string(b);
  return b < 0 ? "\u2212" + std::to_string(-b) : "0";
}

// The lines of a card that carry the character's values, in the order it is read, from kexgen's
// own JSON of it; then the line of its VX.
std::vector<std::string> cardLines(const nlohmann::json& p) {
  std::vector<std::string> r = {
      p["name"].get<std::string>(),
      p["race"]["name"].get<std::string>() + " · " + p["class"]["name"].get<std::string>() + " · úroveň " +
          std::to_string(p["level"].get<int>()) + " · zkušenost " + std::to_string(p["experience"].get<int>()),
      p["alignment"]["name"].get<std::string>() + " · " + p["sex"]["name"].get<std::string>(),
  };
  const std::pair<const char*, const char*> attributes[] = {{"Síla", "strength"},
                                                            {"Obratnost", "dexterity"},
                                                            {"Odolnost", "constitution"},
                                                            {"Inteligence", "intelligence"},
                                                            {"Charisma", "charisma"}};
  for (const auto& [label, key] : attributes) {
    const auto& a = p["attributes"][key];
    r.insert(r.end(), {label, bonus(a["bonus"].get<int>()), std::to_string(a["value"].get<int>())});
  }
  const std::string magic = p["magic"]["text"].get<std::string>();
  // The last four labels follow one another with no value between them. Since the whole list is
  // looked for as one unbroken run, any text printed in those sections would break the match. A
  // card gives 26 lines: 3 of heading, 15 of attributes and 8 here.
  r.insert(r.end(), {"Životy", std::to_string(p["hit_points"].get<int>()), "Magy", magic == "???" ? "–" : magic,
                     "Zbraně a zbroj", "Vybavení", "Peníze", "Poznámky"});
  return r;
}

// Each character's card after the one before it, and its VX.
void expectCards(const std::vector<std::string>& lines, const nlohmann::json& json) {
  // Moves past each card that is found, so the cards must come in the JSON's order and one card
  // cannot serve for two characters.
  auto from = lines.begin();
  for (std::size_t i = 0; i < json.size(); ++i) {
    const auto expected = cardLines(json[i]);
    const auto card = std::search(from, lines.end(), expected.begin(), expected.end());
    ASSERT_NE(card, lines.end()) << i << ": " << json[i]["name"];
    from = card + static_cast<long>(expected.size());
    // A card may end the text, and the VX line is read through this iterator below. A failed
    // ASSERT leaves this helper only, not the test that called it.
    ASSERT_NE(from, lines.end());
    const std::string vx = "VX:" + std::to_string(json[i]["vx"].get<int>()) + " = " +
                           std::to_string(json[i]["vx_percent"].get<int>()) + "% · ";
    EXPECT_TRUE(from->starts_with(vx)) << i << ": " << *from;
  }
}

class KexgenPdf : public testing::FolderTest {
 protected:
  testing::Run run(const Args& args) { return testing::runKexgen(args, slozka); }
};

#ifdef KEX_PDF_MODULE

// Five Hraničář characters raised to level 7, with Czech names.
const Args Party = {"new",     "--race", "Trpaslík", "--class", "Hraničář", "--count",    "5",
                    "--level", "7",      "--seed",   "77",      "--name",   "Řeřicha {n}"};

TEST_F(KexgenPdf, ABatchBecomesOneDocumentOfCardsWithEveryShownValue) {
  // The same arguments and seed make the same characters in either format, so the JSON serves as
  // the expected content of the PDF.
  const auto json = nlohmann::json::parse(run(with(Party, {"-f", "json"})).out);
  ASSERT_EQ(json.size(), 5u);
  const fs::path pdf = slozka / "druzina.pdf";
  const auto r = run(with(Party, {"-f", "pdf", "-o", pdf.string()}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // Four cards fill a page, so the fifth opens a second one.
  ASSERT_EQ(testing::pageCount(pdf), 2);
  expectCards(testing::rawLines(pdf), json);
  for (std::size_t i = 0; i < json.size(); ++i) {
    // For i = 4 this is page 4 / 4 + 1 = 2 and quarter 4 % 4 = 0.
    const auto card = testing::areaLines(pdf, static_cast<int>(i / 4) + 1, Quarters[i % 4]);
    EXPECT_EQ(card.front(), json[i]["name"].get<std::string>()) << "in its quarter of the page";
  }

  // Without --format the extension of --output names it, in any case.
  const fs::path byExtension = slozka / "druzina.PDF";
  ASSERT_EQ(run(with(Party, {"-o", byExtension.string()})).status, 0);
  EXPECT_EQ(testing::pageCount(byExtension), 2);

  // The same characters read back from their files, one sheet each.
  ASSERT_EQ(run(with(Party, {"-f", "kex", "-o", (slozka / "kex/").string()})).status, 0);
  Args show = {"show", "-f", "pdf", "--layout", "sheet", "-o", (slozka / "listy.pdf").string()};
  // The files are named after the characters, whose template "Řeřicha {n}" numbers them from 1.
  // They are listed in that order, as the cards are compared with the JSON in order.
  for (int n = 1; n <= 5; ++n) show.push_back((slozka / "kex" / ("Řeřicha " + std::to_string(n) + ".kex")).string());
  const auto s = run(show);
  ASSERT_EQ(s.status, 0) << s.err;
  ASSERT_EQ(testing::pageCount(slozka / "listy.pdf"), 5);
  expectCards(testing::rawLines(slozka / "listy.pdf"), json);
}

TEST_F(KexgenPdf, NeedsAnOutputFileAndTheLayoutBelongsToPdf) {
  const struct {
    Args args;
    const char* message;
  } cases[] = {
      {with(Party, {"-f", "pdf"}), "kexgen: --format pdf: needs --output FILE or DIR/ (see 'kexgen new --help')\n"},
      {with(Party, {"-f", "txt", "--layout", "sheet"}),
       "kexgen: --layout: applies to --format pdf only (see 'kexgen new --help')\n"},
      {with(Party, {"-o", (slozka / "x.csv").string(), "--cut-lines"}),
       "kexgen: --cut-lines: applies to --format pdf only (the format csv comes from the extension of --output) "
       "(see 'kexgen new --help')\n"},
  };
  // The message is compared with the whole of standard error, so a second line or a usage text
  // after it would fail the case.
  for (const auto& p : cases) {
    const auto r = run(p.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, p.message);
    EXPECT_EQ(r.out, "");
  }
}

// What a poppler or qpdf tool says of a document: its standard output and error.
std::string tool(const std::string& command, const fs::path& pdf) {
  // The exit status is appended as text, because what comes back is the output alone. The path
  // goes to a shell in single quotes, so it must not contain one itself.
  return testing::commandOutput(command + " '" + pdf.string() + "' 2>&1; echo status $?");
}

std::string infoLine(const fs::path& pdf, const std::string& field) {
  // The line break put in front lets the first line match like any other, as a field is looked for
  // only at the start of a line. For "Title" found at 0 the value is sought from 0 + 5 + 2 = 7,
  // past the break, the name and the colon, and then past the padding. A missing field gives an
  // empty string.
  const std::string info = "\n" + tool("pdfinfo -isodates", pdf);
  const auto at = info.find("\n" + field + ":");
  if (at == std::string::npos) return "";
  const auto start = info.find_first_not_of(' ', at + field.size() + 2);
  return info.substr(start, info.find('\n', start) - start);
}

TEST_F(KexgenPdf, TheSameSeedGivesTheSameBytesInAValidDocumentWithTaggedSubsets) {
  const fs::path first = slozka / "a.pdf";
  const fs::path again = slozka / "b.pdf";
  ASSERT_EQ(run(with(Party, {"-o", first.string()})).status, 0);
  // Other processes, each with a hash seed of its own, in another time zone.
  ::setenv("TZ", "Pacific/Chatham", 1);
  for (int i = 0; i < 5; ++i) {
    const auto r = run(with(Party, {"-o", again.string(), "--force"}));
    ASSERT_EQ(r.status, 0) << r.err;
    // Compared inside EXPECT_TRUE, so that a failure does not print two whole documents.
    EXPECT_TRUE(testing::readBytes(first) == testing::readBytes(again)) << "run " << i;
  }
  ::unsetenv("TZ");

  const std::string check = tool("qpdf --check", first);
  EXPECT_NE(check.find("No syntax or stream encoding errors found"), std::string::npos) << check;
  EXPECT_EQ(check.find("WARNING"), std::string::npos) << check;
  EXPECT_NE(check.find("status 0"), std::string::npos) << check;

  // Each font a subset, tagged as such: six capitals and "+" before its name.
  std::istringstream fonts(tool("pdffonts", first));
  std::string line;
  int subsets = 0;
  for (int i = 0; std::getline(fonts, line); ++i) {
    if (i < 2 || line.starts_with("status")) continue;  // the header and its rule
    std::istringstream words(line);
    const std::vector<std::string> s{std::istream_iterator<std::string>(words), {}};
    ASSERT_GE(s.size(), 7u) << line;
    EXPECT_TRUE(s[0].size() > 7 && s[0][6] == '+' &&
                std::all_of(s[0].begin(), s[0].begin() + 6, [](char c) { return c >= 'A' && c <= 'Z'; }))
        << line;
    // Counted from the end, because a font's type may be two words, such as "CID TrueType", and
    // would shift a count from the front. The last four words are the subset flag, the Unicode
    // flag and the two numbers of the object.
    EXPECT_EQ(s[s.size() - 4], "yes") << "a subset: " << line;
    ++subsets;
  }
  // Without this a document that lists no fonts would pass the loop unchecked.
  EXPECT_GT(subsets, 0);
}

TEST_F(KexgenPdf, IsDatedBySourceDateEpochElseBySeedElseByTheClock) {
  const Args seeded = {"new", "-r", "Elf", "-c", "0", "--seed", "5", "-f", "pdf"};
  const Args unseeded = {"new", "-r", "Elf", "-c", "0", "-f", "pdf"};
  const auto dated = [&](const Args& args, const char* epoch) {
    const fs::path pdf = slozka / "d.pdf";
    if (epoch != nullptr) ::setenv("SOURCE_DATE_EPOCH", epoch, 1);
    // Each call writes the same d.pdf, hence --force. The variable is removed right after the run,
    // so that the next case does not inherit it.
    const auto r = run(with(args, {"-o", pdf.string(), "--force"}));
    ::unsetenv("SOURCE_DATE_EPOCH");
    EXPECT_EQ(r.status, 0) << r.err;
    return infoLine(pdf, "CreationDate");
  };
  EXPECT_EQ(dated(seeded, "1700000000"), "2023-11-14T22:13:20Z");
  EXPECT_EQ(dated(unseeded, "1700000000"), "2023-11-14T22:13:20Z");
  // A value that is no number counts as not set, so the seeded document falls back to its fixed
  // date.
  EXPECT_EQ(dated(seeded, "not a number"), "2000-01-01T00:00:00Z");
  EXPECT_EQ(dated(seeded, nullptr), "2000-01-01T00:00:00Z");
  const std::time_t now = std::time(nullptr);
  char today[16];
  // In UTC, as the document's date is; the local day may be another one.
  std::strftime(today, sizeof today, "%Y-%m-%d", std::gmtime(&now));
  EXPECT_EQ(dated(unseeded, nullptr).substr(0, 10), today);
}

TEST_F(KexgenPdf, IsTitledByItsCharacterItsBatchsNameOrAsAParty) {
  // A batch is titled by its template as written, with {n} left in; a batch without a name gets
  // "Družina".
  const struct {
    Args args;
    const char* title;
  } cases[] = {
      {{"new", "-r", "Elf", "-c", "0", "--name", "Řeřicha"}, "Řeřicha"},
      {{"new", "-r", "Elf", "-c", "0"}, "Bezejmenný"},
      {Party, "Řeřicha {n}"},
      {{"new", "-r", "Elf", "-c", "0", "-n", "3"}, "Družina"},
  };
  for (const auto& c : cases) {
    const fs::path pdf = slozka / "t.pdf";
    ASSERT_EQ(run(with(c.args, {"-o", pdf.string(), "--force"})).status, 0);
    EXPECT_EQ(infoLine(pdf, "Title"), c.title);
  }
}

TEST_F(KexgenPdf, AFolderGetsOneDocumentOfTheWholeBatchInTheLayoutAsked) {
  const fs::path folder = slozka / "karty";
  const Args eleven = {
      "new", "-r", "Elf", "-c", "0", "-n", "11", "--seed", "3", "-f", "pdf", "-o", folder.string() + "/"};
  ASSERT_EQ(run(eleven).status, 0);
  EXPECT_EQ(testing::listFolder(folder), "karty.pdf");
  // Eleven cards by four make 4 + 4 + 3, three pages; the block layout below takes two.
  EXPECT_EQ(testing::pageCount(folder / "karty.pdf"), 3);
  const std::string marks = testing::readBytes(folder / "karty.pdf");

  const auto again = run(eleven);
  EXPECT_EQ(again.status, 1);
  EXPECT_NE(again.err.find("karty.pdf"), std::string::npos) << again.err;

  ASSERT_EQ(run(with(eleven, {"--force", "--layout", "block"})).status, 0);
  EXPECT_EQ(testing::pageCount(folder / "karty.pdf"), 2);
  ASSERT_EQ(run(with(eleven, {"--force", "--cut-lines"})).status, 0);
  EXPECT_EQ(testing::pageCount(folder / "karty.pdf"), 3);
  // Seed and characters are the same in both runs, so the difference in the bytes comes from the
  // option.
  EXPECT_FALSE(testing::readBytes(folder / "karty.pdf") == marks) << "cut lines in place of the marks";
}

#endif

// Without the module (a build without Qt, or kexgen copied away from it) PDF is a clear error,
// and the other formats work as ever.
TEST_F(KexgenPdf, WithoutTheModulePdfIsAClearError) {
  // The copy stands in a folder of its own, with no module beside it, so this case holds also in a
  // build that has one.
  const fs::path alone = slozka / "bin" / "kexgen";
  fs::create_directories(alone.parent_path());
  fs::copy_file(KEXGEN_PATH, alone);
  const auto start = [&](const Args& args) { return testing::runKexgenAt(alone, args, slozka); };
  const auto r = start({"new", "-r", "Elf", "-c", "0", "-f", "pdf", "-o", (slozka / "x.pdf").string()});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("kexgen: --format pdf: the pdf format needs the module kexgen-pdf.so"), std::string::npos)
      << r.err;
  EXPECT_FALSE(fs::exists(slozka / "x.pdf"));
  EXPECT_EQ(start({"new", "-r", "Elf", "-c", "0", "-f", "csv"}).status, 0);
}

}  // namespace
}  // namespace kex
