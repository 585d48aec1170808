/*
 * Runs the poppler-utils programs through the shell and turns what they print, or the image they
 * write, into values a test can compare. The text queries share one path: a command string is
 * built, commandOutput collects its standard output, and lines or a small parser takes it apart.
 * Exit codes are not looked at, so a tool that prints nothing gives no lines, no words or a page
 * count of -1.
 */
#include "tests/support/poppler.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

namespace kex::testing {

namespace {

// Single quotes keep the shell from splitting a path at its spaces or expanding a $; the path must
// hold no single quote of its own.
std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::string clean;
    // "  a \t b " becomes "a b": leading blanks find clean empty and are dropped, a run adds one
    // space, and the last space is popped below. A form feed counts as blank, so a page break
    // leaves no line of its own.
    for (const char c : line) {
      const bool blank = c == ' ' || c == '\t' || c == '\f' || c == '\r';
      if (!blank)
        clean += c;
      else if (!clean.empty() && clean.back() != ' ')
        clean += ' ';
    }
    if (!clean.empty() && clean.back() == ' ') clean.pop_back();
    if (!clean.empty()) out.push_back(clean);
  }
  return out;
}

}  // namespace

std::string commandOutput(const std::string& command) {
  std::string out;
  // The deleter closes the pipe on return, and unique_ptr does not call it for a null pipe.
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  if (!pipe) return out;
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0) out.append(buffer.data(), n);
  return out;
}

std::vector<std::string> pageLines(const std::filesystem::path& pdf, int page) {
  const std::string p = std::to_string(page);
  return lines(commandOutput("pdftotext -layout -enc UTF-8 -f " + p + " -l " + p + " " + quoted(pdf) + " -"));
}

std::vector<std::string> areaLines(const std::filesystem::path& pdf, int page, Area a) {
  const std::string p = std::to_string(page);
  // At 72 dots per inch one pixel is one point, so the Area goes to the tool unscaled.
  return lines(commandOutput("pdftotext -layout -enc UTF-8 -r 72 -f " + p + " -l " + p + " -x " + std::to_string(a.x) +
                             " -y " + std::to_string(a.y) + " -W " + std::to_string(a.w) + " -H " +
                             std::to_string(a.h) + " " + quoted(pdf) + " -"));
}

std::vector<std::string> rawLines(const std::filesystem::path& pdf) {
  return lines(commandOutput("pdftotext -raw -enc UTF-8 " + quoted(pdf) + " -"));
}

std::vector<Word> pageWords(const std::filesystem::path& pdf, int page) {
  const std::string p = std::to_string(page);
  std::istringstream in(commandOutput("pdftotext -bbox -enc UTF-8 -f " + p + " -l " + p + " " + quoted(pdf) + " -"));
  std::vector<Word> words;
  std::string line;
  while (std::getline(in, line)) {
    const auto start = line.find("<word ");
    if (start == std::string::npos) continue;
    // For xMin="56.8" the offset skips the name and the two characters =" and stod stops at the
    // closing quote. An attribute that is not found reads as 0.
    const auto attribute = [&](const char* name) {
      const auto at = line.find(std::string(name) + "=\"", start);
      return at == std::string::npos ? 0.0 : std::stod(line.substr(at + std::strlen(name) + 2));
    };
    Word w{"", attribute("xMin"), attribute("yMin"), attribute("xMax"), attribute("yMax")};
    const auto open = line.find('>', start) + 1;
    w.text = line.substr(open, line.find("</word>", open) - open);
    words.push_back(w);
  }
  return words;
}

Raster pageRaster(const std::filesystem::path& pdf, int page, int dpi) {
  const std::string p = std::to_string(page);
  // For v1.2.pdf and page 3 the root is v1.2-3. The tool adds .pgm itself, and -singlefile keeps
  // it from adding a page number as well.
  std::filesystem::path root = pdf;
  root.replace_extension();
  root += "-" + p;
  commandOutput("pdftoppm -gray -singlefile -r " + std::to_string(dpi) + " -f " + p + " -l " + p + " " + quoted(pdf) +
                " " + quoted(root));
  // Appended, since replace_extension would take ".2-3" of v1.2-3 for the extension.
  root += ".pgm";
  Raster r;
  std::ifstream in(root, std::ios::binary);
  std::string magic;
  int depth = 0;
  // P5 is the binary grey format, and a depth of 255 means one byte per pixel, which the size
  // below relies on.
  if (!(in >> magic >> r.width >> r.height >> depth) || magic != "P5" || depth != 255) return {};
  in.get();  // the one blank before the pixels
  r.pixels.resize(static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height));
  if (!in.read(reinterpret_cast<char*>(r.pixels.data()), static_cast<std::streamsize>(r.pixels.size()))) return {};
  return r;
}

int pageCount(const std::filesystem::path& pdf) {
  std::istringstream in(commandOutput("pdfinfo " + quoted(pdf)));
  std::string line;
  while (std::getline(in, line)) {
    // stoi skips the padding between the label and the number.
    if (line.rfind("Pages:", 0) == 0) return std::stoi(line.substr(6));
  }
  return -1;
}

}  // namespace kex::testing
