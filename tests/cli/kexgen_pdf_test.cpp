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

constexpr Area Quarters[] = {{0, 0, 297, 420}, {298, 0, 297, 420}, {0, 421, 297, 420}, {298, 421, 297, 420}};

bool holds(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string value(const nlohmann::json& v) {
  return std::to_string(v["value"].get<int>()) + " / " + std::to_string(v["bonus"].get<int>());
}

// The lines of a card that carry the character's values, from kexgen's own JSON of it.
std::vector<std::string> cardLines(const nlohmann::json& p) {
  return {
      p["name"].get<std::string>(),
      "Rasa: " + p["race"]["name"].get<std::string>(),
      "Povolání: " + p["class"]["name"].get<std::string>(),
      "Úroveň: " + std::to_string(p["level"].get<int>()),
      "Zkušenost: " + std::to_string(p["experience"].get<int>()),
      "Životy: " + std::to_string(p["hit_points"].get<int>()),
      "Magy: " + p["magic"]["text"].get<std::string>(),
      "Síla: " + value(p["attributes"]["strength"]),
      "Obratnost: " + value(p["attributes"]["dexterity"]),
      "Odolnost: " + value(p["attributes"]["constitution"]),
      "Inteligence: " + value(p["attributes"]["intelligence"]),
      "Charisma: " + value(p["attributes"]["charisma"]),
      "Přesvědčení: " + p["alignment"]["name"].get<std::string>(),
      "Pohlaví: " + p["sex"]["name"].get<std::string>(),
      "VX:" + std::to_string(p["vx"].get<int>()) + " = " + std::to_string(p["vx_percent"].get<int>()) + "%",
  };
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
  const auto json = nlohmann::json::parse(run(with(Party, {"-f", "json"})).out);
  ASSERT_EQ(json.size(), 5u);
  const fs::path pdf = slozka / "druzina.pdf";
  const auto r = run(with(Party, {"-f", "pdf", "-o", pdf.string()}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  ASSERT_EQ(testing::pageCount(pdf), 2);
  for (std::size_t i = 0; i < json.size(); ++i) {
    const auto card = testing::areaLines(pdf, static_cast<int>(i / 4) + 1, Quarters[i % 4]);
    for (const std::string& line : cardLines(json[i])) EXPECT_TRUE(holds(card, line)) << i << ": " << line;
  }

  // Without --format the extension of --output names it, in any case.
  const fs::path byExtension = slozka / "druzina.PDF";
  ASSERT_EQ(run(with(Party, {"-o", byExtension.string()})).status, 0);
  EXPECT_EQ(testing::pageCount(byExtension), 2);

  // The same characters read back from their files, one sheet each.
  ASSERT_EQ(run(with(Party, {"-f", "kex", "-o", (slozka / "kex/").string()})).status, 0);
  Args show = {"show", "-f", "pdf", "--layout", "sheet", "-o", (slozka / "listy.pdf").string()};
  for (int n = 1; n <= 5; ++n) show.push_back((slozka / "kex" / ("Řeřicha " + std::to_string(n) + ".kex")).string());
  const auto s = run(show);
  ASSERT_EQ(s.status, 0) << s.err;
  ASSERT_EQ(testing::pageCount(slozka / "listy.pdf"), 5);
  for (int page = 1; page <= 5; ++page) {
    const auto list = testing::pageLines(slozka / "listy.pdf", page);
    for (const std::string& line : cardLines(json[page - 1])) EXPECT_TRUE(holds(list, line)) << line;
  }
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
  for (const auto& p : cases) {
    const auto r = run(p.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, p.message);
    EXPECT_EQ(r.out, "");
  }
}

// What a poppler or qpdf tool says of a document: its standard output and error.
std::string tool(const std::string& command, const fs::path& pdf) {
  return testing::commandOutput(command + " '" + pdf.string() + "' 2>&1; echo status $?");
}

std::string infoLine(const fs::path& pdf, const std::string& field) {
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
    EXPECT_EQ(s[s.size() - 4], "yes") << "a subset: " << line;
    ++subsets;
  }
  EXPECT_GT(subsets, 0);
}

TEST_F(KexgenPdf, IsDatedBySourceDateEpochElseBySeedElseByTheClock) {
  const Args seeded = {"new", "-r", "Elf", "-c", "0", "--seed", "5", "-f", "pdf"};
  const Args unseeded = {"new", "-r", "Elf", "-c", "0", "-f", "pdf"};
  const auto dated = [&](const Args& args, const char* epoch) {
    const fs::path pdf = slozka / "d.pdf";
    if (epoch != nullptr) ::setenv("SOURCE_DATE_EPOCH", epoch, 1);
    const auto r = run(with(args, {"-o", pdf.string(), "--force"}));
    ::unsetenv("SOURCE_DATE_EPOCH");
    EXPECT_EQ(r.status, 0) << r.err;
    return infoLine(pdf, "CreationDate");
  };
  EXPECT_EQ(dated(seeded, "1700000000"), "2023-11-14T22:13:20Z");
  EXPECT_EQ(dated(unseeded, "1700000000"), "2023-11-14T22:13:20Z");
  EXPECT_EQ(dated(seeded, "not a number"), "2000-01-01T00:00:00Z");
  EXPECT_EQ(dated(seeded, nullptr), "2000-01-01T00:00:00Z");
  const std::time_t now = std::time(nullptr);
  char today[16];
  std::strftime(today, sizeof today, "%Y-%m-%d", std::gmtime(&now));
  EXPECT_EQ(dated(unseeded, nullptr).substr(0, 10), today);
}

TEST_F(KexgenPdf, IsTitledByItsCharacterItsBatchsNameOrAsAParty) {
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
  EXPECT_EQ(testing::pageCount(folder / "karty.pdf"), 3);

  const auto again = run(eleven);
  EXPECT_EQ(again.status, 1);
  EXPECT_NE(again.err.find("karty.pdf"), std::string::npos) << again.err;

  ASSERT_EQ(run(with(eleven, {"--force", "--layout", "block"})).status, 0);
  EXPECT_EQ(testing::pageCount(folder / "karty.pdf"), 2);
  ASSERT_EQ(run(with(eleven, {"--force", "--cut-lines"})).status, 0);
  EXPECT_EQ(testing::pageCount(folder / "karty.pdf"), 3);
}

#endif

// Without the module (a build without Qt, or kexgen copied away from it) PDF is a clear error,
// and the other formats work as ever.
TEST_F(KexgenPdf, WithoutTheModulePdfIsAClearError) {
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
