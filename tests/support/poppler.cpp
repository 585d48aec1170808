#include "tests/support/poppler.h"

#include <array>
#include <cstdio>
#include <memory>
#include <sstream>

namespace kex::testing {

namespace {

std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::string clean;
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
  return lines(commandOutput("pdftotext -layout -enc UTF-8 -r 72 -f " + p + " -l " + p + " -x " + std::to_string(a.x) +
                             " -y " + std::to_string(a.y) + " -W " + std::to_string(a.w) + " -H " +
                             std::to_string(a.h) + " " + quoted(pdf) + " -"));
}

int pageCount(const std::filesystem::path& pdf) {
  std::istringstream in(commandOutput("pdfinfo " + quoted(pdf)));
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("Pages:", 0) == 0) return std::stoi(line.substr(6));
  }
  return -1;
}

}  // namespace kex::testing
