// The PDF tools of poppler-utils, run on a document the test has written.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kex::testing {

// A rectangle of an A4 page in points (1/72 inch) from its top-left corner.
struct Area {
  int x, y, w, h;
};

// What a command printed on its standard output.
std::string commandOutput(const std::string& command);

// The text of one page (or of an area of it), a line per line of the page, every run of
// blanks in a line shortened to one space, empty lines left out.
std::vector<std::string> pageLines(const std::filesystem::path& pdf, int page);
std::vector<std::string> areaLines(const std::filesystem::path& pdf, int page, Area area);

int pageCount(const std::filesystem::path& pdf);

}  // namespace kex::testing
