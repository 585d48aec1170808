/*
 * Checks names and folds them for comparison, both by walking the UTF-8 text with
 * forEachCodePoint. nameProblem reports the first reason for refusal, while fold refuses nothing
 * and turns each code point into one byte.
 */
#include "model/jmeno.h"

#include "model/cp1250.h"
#include "model/typy.h"

namespace kex {

namespace {

// The accented letters of the code page and the plain letters they fold to.
constexpr std::u32string_view Accented = U"ÁáÄäČčĆćĎďÉéĚěËëÍíĹĺĽľŇňŃńÓóÔôÖöŘřŔŕŠšŚśŤťÚúŮůÜüÝýŽžŹźŻż";
constexpr std::string_view Plain = "aaaaccccddeeeeeeiillllnnnnoooooorrrrssssttuuuuuuyyzzzzzz";
static_assert(Accented.size() == Plain.size());

}  // namespace

std::optional<std::string> nameProblem(const std::string& name) {
  if (name.find_first_not_of(" \t") == std::string::npos) return "the name \"" + name + "\" is blank";
  std::optional<std::string> fault;
  std::size_t length = 0;
  cp1250::forEachCodePoint(name, [&](char32_t cp) {
    ++length;
    // The walk cannot be stopped early, so later characters are still counted but the first fault
    // stays.
    if (fault) return;
    // The control test must come before the table lookup, since HorniPolovina holds 0x81 and would
    // accept it. A real '?' is exempt because bajtZnaku returns the same byte for failure.
    if (cp == 0xFFFD) {
      fault = "the name is not valid UTF-8";
    } else if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) {
      fault = "the name holds the control character " + cp1250::codePointName(cp);
    } else if (cp != cp1250::Nahradni && cp1250::bajtZnaku(cp) == cp1250::Nahradni) {
      fault = "the character " + cp1250::codePointName(cp) + " of the name has no place in Windows-1250";
    }
  });
  if (fault) return fault;
  // Each code point takes one byte in the record, so 40 letters Š fit.
  if (length > TPostava{}.jmeno.capacity)
    return "the name \"" + name + "\" is " + std::to_string(length) + " characters long, the record holds " +
           std::to_string(TPostava{}.jmeno.capacity);
  return std::nullopt;
}

std::string fold(std::string_view utf8) {
  std::string out;
  cp1250::forEachCodePoint(utf8, [&](char32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp >= 'A' && cp <= 'Z' ? cp - 'A' + 'a' : cp);
      return;
    }
    // The same position in Plain holds the folded letter, so Ž and ž both give z.
    const auto i = Accented.find(cp);
    out += i != Accented.npos ? Plain[i] : '\x7f';  // matches no name
  });
  return out;
}

}  // namespace kex
