/*
 * Tests whether a UTF-8 name fits a character's record and turns a text into a usable file name.
 * The two jobs are independent: nameProblem changes nothing and returns the reason for a refusal,
 * while safeFileStem refuses nothing and replaces what a file name cannot hold.
 */
#include "cli/names.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "formats/choice_names.h"
#include "model/cp1250.h"
#include "model/konst.h"

namespace kex::cli {

namespace {

std::string codePoint(char32_t cp) {
  std::array<char, 16> u{};
  std::snprintf(u.data(), u.size(), "U+%04X", static_cast<unsigned>(cp));
  return u.data();
}

}  // namespace

std::optional<std::string> nameProblem(const std::string& name) {
  if (name.find_first_not_of(" \t") == std::string::npos) return "the name \"" + name + "\" is blank";
  std::optional<std::string> fault;
  std::size_t length = 0;
  // The walk goes on after a fault only to count; the first fault is kept and is reported ahead of
  // a length that is too great.
  cp1250::forEachCodePoint(name, [&](char32_t cp) {
    ++length;
    if (fault) return;
    if (cp == 0xFFFD) {
      fault = "the name is not valid UTF-8";
    } else if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) {
      // A character whose byte is Nahradni has no place in the code page, except Nahradni itself,
      // which is why it is exempt.
      fault = "the name holds the control character " + codePoint(cp);
    } else if (cp != cp1250::Nahradni && cp1250::bajtZnaku(cp) == cp1250::Nahradni) {
      fault = "the character " + codePoint(cp) + " of the name has no place in Windows-1250";
    }
  });
  if (fault) return fault;
  // Code points are counted, not UTF-8 bytes, so "ž" takes one place of the capacity although it
  // is two bytes here.
  if (length > TPostava{}.jmeno.capacity)
    return "the name \"" + name + "\" is " + std::to_string(length) + " characters long, the record holds " +
           std::to_string(TPostava{}.jmeno.capacity);
  return std::nullopt;
}

std::string safeFileStem(std::string_view utf8) {
  constexpr std::string_view Forbidden = "/\\:*?\"<>|";
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    // U+0080 to U+009F are 0xC2 and a second byte below 0xA0; the pair becomes one underscore.
    const bool c1 = b == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0xA0;
    if (b < 0x20 || b == 0x7F || c1 || Forbidden.find(utf8[i]) != Forbidden.npos) {
      out += '_';
      i += c1 ? 1 : 0;
    } else {
      out += utf8[i];
    }
  }
  // Trailing dots and blanks vanish from names on some file systems.
  while (!out.empty() && (out.back() == '.' || out.back() == ' ')) out.back() = '_';
  // Only an empty input gets here empty, since the steps above replace and never remove.
  if (out.empty()) return "_";
  // Hidden files ("." and ".." among them) and names read as options.
  if (out.front() == '.' || out.front() == '-') out.front() = '_';
  // The device names of Windows, with or without an extension.
  const std::string stem = formats::fold(out.substr(0, out.find('.')));
  // The part before the first dot decides: "con.txt" gives the stem "con" and becomes "_con.txt".
  for (const std::string_view device :
       {"con",  "prn",  "aux",  "nul",  "com1", "com2", "com3", "com4", "com5", "com6", "com7",
        "com8", "com9", "lpt1", "lpt2", "lpt3", "lpt4", "lpt5", "lpt6", "lpt7", "lpt8", "lpt9"})
    if (stem == device) return "_" + out;
  return out;
}

}  // namespace kex::cli
