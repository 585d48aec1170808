/*
 * Holds one constant table of formats and answers questions about it by scanning it in order. The
 * three name lists pick rows by the writers a format has; the functions that take such a list look
 * each name up again through findFormat. A format's place in the table therefore decides where it
 * stands in the lists.
 */
#include "formats/table.h"

#include <array>
#include <cctype>

#include "formats/csv.h"
#include "formats/json.h"
#include "formats/kex.h"
#include "formats/txt.h"

namespace kex::formats {

namespace {

// txt first: the window's export offers it first and by default, kexgen writes it by default.
const std::array<Format, 7> Formats = {{
    {"txt", ".txt", "the export's sheet", false, true, txtWriter, txtProbeWriter, txtOddsWriter},
    {"csv", ".csv", "", false, true, csvWriter, csvProbeWriter, csvOddsWriter},
    {"json", ".json", "", false, true, jsonWriter, jsonProbeWriter, jsonOddsWriter},
    {"jsonl", ".jsonl", "", false, true, jsonlWriter, jsonlProbeWriter, nullptr},
    {"kex", ".kex", "the character file", true, false, kexWriter, nullptr, nullptr},
    {"pdf", ".pdf", "", true, true, nullptr, nullptr, nullptr},
    {"svg", ".svg", "the histogram", false, true, nullptr, nullptr, svgOddsWriter},
}};

}  // namespace

// The span, like the pointers from findFormat, refers to a constant of static lifetime, so callers
// may keep it.
std::span<const Format> formatTable() { return Formats; }

const Format* findFormat(std::string_view name) {
  for (const Format& f : Formats)
    if (f.name == name) return &f;
  return nullptr;
}

// pdf is listed although its writer is null, as it has no writer of any kind; svg is not, as it
// has one for odds.
std::vector<std::string> formatNames() {
  std::vector<std::string> names;
  for (const Format& f : Formats)
    if (f.writesCharacters()) names.emplace_back(f.name);
  return names;
}

std::vector<std::string> probeFormatNames() {
  std::vector<std::string> names;
  for (const Format& f : Formats)
    if (f.probeWriter != nullptr) names.emplace_back(f.name);
  return names;
}

std::vector<std::string> oddsFormatNames() {
  std::vector<std::string> names;
  for (const Format& f : Formats)
    if (f.oddsWriter != nullptr) names.emplace_back(f.name);
  return names;
}

// With two names the second is already the last, which gives "txt or csv" without a comma. A name
// that is not in the table is listed without a note.
std::string listOfFormats(const std::vector<std::string>& names, bool notes) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i != 0) text += i + 1 == names.size() ? " or " : ", ";
    text += names[i];
    const Format* f = findFormat(names[i]);
    if (notes && f != nullptr && !f->help.empty()) {
      text += " (";
      text += f->help;
      text += ')';
    }
  }
  return text;
}

std::string listOfExtensions(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) {
    if (!text.empty()) text += ' ';
    if (const Format* f = findFormat(name)) text += f->extension;
  }
  return text;
}

std::optional<std::string> formatOfExtension(std::string_view extension, const std::vector<std::string>& names) {
  std::string lower(extension);
  // std::tolower is undefined for most negative values, which a plain char above 0x7F can be.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const std::string& name : names)
    if (const Format* f = findFormat(name); f != nullptr && f->extension == lower) return name;
  return std::nullopt;
}

}  // namespace kex::formats
