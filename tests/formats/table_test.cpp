// The table of formats against what names them outside the program: kexgen's manual page, and the
// extensions that choose a format.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "formats/table.h"

namespace kex {
namespace {

std::string manPage() {
  std::ifstream f(KEXGEN_MAN_PAGE);
  std::stringstream text;
  text << f.rdbuf();
  return text.str();
}

// The page's part from the line that starts with `start` to the next option or heading.
std::string section(const std::string& page, const std::string& start) {
  const std::size_t od = page.find("\n" + start);
  if (od == std::string::npos) return "";
  std::size_t konec = od + 1;
  while ((konec = page.find('\n', konec)) != std::string::npos && konec + 1 < page.size() && page[konec + 1] != '*' &&
         page[konec + 1] != '#')
    ++konec;
  return page.substr(od + 1, konec == std::string::npos ? std::string::npos : konec - od - 1);
}

// The first line of a text, and its lines indented once (the items of an option).
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }
std::string items(const std::string& text) {
  std::string vysledek;
  std::istringstream radky(text);
  for (std::string radek; std::getline(radky, radek);)
    if (radek.size() > 1 && radek[0] == '\t' && radek[1] != '\t') vysledek += radek + "\n";
  return vysledek;
}

// The words a pattern's first group matches, in order.
std::vector<std::string> matches(const std::string& text, const std::string& pattern) {
  std::vector<std::string> words;
  const std::regex re(pattern);
  for (auto i = std::sregex_iterator(text.begin(), text.end(), re); i != std::sregex_iterator(); ++i)
    words.push_back((*i)[1]);
  return words;
}

TEST(FormatTable, TheManualPageNamesExactlyTheTablesFormats) {
  const std::string page = manPage();
  ASSERT_FALSE(page.empty()) << KEXGEN_MAN_PAGE;
  std::vector<std::string> extensions;
  for (const std::string& name : formats::formatNames()) extensions.emplace_back(formats::findFormat(name)->extension);

  // Each format of new and show is an item of its own (json and jsonl share one).
  const std::string formaty = items(section(page, "*-f*, *--format* _FORMAT_"));
  EXPECT_EQ(matches(formaty, "\\*([a-z]+)\\*"), formats::formatNames()) << formaty;
  EXPECT_EQ(matches(section(page, "*-o*, *--output* _PATH_"), "\\*(\\.[a-z]+)\\*"), extensions);
  const std::string probe = firstLine(section(page, "*-f*, *--format* *"));
  EXPECT_EQ(matches(probe, "\\*([a-z]+)\\*"), formats::probeFormatNames()) << probe;
  const std::string odds = firstLine(section(page.substr(page.find("# OPTIONS OF ODDS")), "*-f*, *--format* *"));
  EXPECT_EQ(matches(odds, "\\*([a-z]+)\\*"), formats::oddsFormatNames()) << odds;
}

}  // namespace
}  // namespace kex
