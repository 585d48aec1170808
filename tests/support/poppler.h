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

// The text of the whole document in the order it was written (pdftotext -raw), cleaned as above.
std::vector<std::string> rawLines(const std::filesystem::path& pdf);

// The words of a page with their boxes in points from the page's top-left corner.
struct Word {
  std::string text;
  double xMin, yMin, xMax, yMax;
};
std::vector<Word> pageWords(const std::filesystem::path& pdf, int page);

// A page rendered in grey, 0 black to 255 white, `dpi` pixels to the inch; empty when it could not be.
struct Raster {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;  // row by row from the top
  unsigned char at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};
Raster pageRaster(const std::filesystem::path& pdf, int page, int dpi);

int pageCount(const std::filesystem::path& pdf);

}  // namespace kex::testing
