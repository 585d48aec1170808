#include "cli/names.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "engine/nazvy.h"
#include "model/cp1250.h"
#include "model/konst.h"

namespace kex::cli {

namespace {

// The accented letters of the code page and the plain letters they fold to.
constexpr std::u32string_view Accented = U"ÁáÄäČčĆćĎďÉéĚěËëÍíĹĺĽľŇňŃńÓóÔôÖöŘřŔŕŠšŚśŤťÚúŮůÜüÝýŽžŹźŻż";
constexpr std::string_view Plain = "aaaaccccddeeeeeeiillllnnnnoooooorrrrssssttuuuuuuyyzzzzzz";
static_assert(Accented.size() == Plain.size());

// Lower case without diacritics, for comparing names.
std::string fold(std::string_view utf8) {
  std::string out;
  cp1250::forEachCodePoint(utf8, [&](char32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp >= 'A' && cp <= 'Z' ? cp - 'A' + 'a' : cp);
      return;
    }
    const auto i = Accented.find(cp);
    out += i != Accented.npos ? Plain[i] : '\x7f';  // matches no name
  });
  return out;
}

using Names = std::string_view (*)(std::uint8_t);

std::optional<std::uint8_t> parseName(std::string_view utf8, Names names, std::size_t count) {
  unsigned code = 0;
  const auto [end, ec] = std::from_chars(utf8.data(), utf8.data() + utf8.size(), code);
  if (ec == std::errc{} && end == utf8.data() + utf8.size() && !utf8.empty())
    return code < count ? std::optional<std::uint8_t>(static_cast<std::uint8_t>(code)) : std::nullopt;
  const std::string wanted = fold(utf8);
  for (std::size_t i = 0; i < count; ++i)
    if (fold(names(static_cast<std::uint8_t>(i))) == wanted) return static_cast<std::uint8_t>(i);
  return std::nullopt;
}

std::string choices(Names names, std::size_t count) {
  std::string out;
  for (std::size_t i = 0; i < count; ++i) {
    if (i != 0) out += ", ";
    out += names(static_cast<std::uint8_t>(i));
  }
  return out + " (or 0-" + std::to_string(count - 1) + ")";
}

std::string codePoint(char32_t cp) {
  std::array<char, 16> u{};
  std::snprintf(u.data(), u.size(), "U+%04X", static_cast<unsigned>(cp));
  return u.data();
}

}  // namespace

std::optional<std::uint8_t> parseRace(std::string_view utf8) { return parseName(utf8, utf8::NazevRasy, PocetRas); }
std::optional<std::uint8_t> parseBasicClass(std::string_view utf8) {
  return parseName(utf8, utf8::NazevPovolani, PocetZakladnichPovolani);
}
std::string raceChoices() { return choices(utf8::NazevRasy, PocetRas); }
std::string classChoices() { return choices(utf8::NazevPovolani, PocetZakladnichPovolani); }

std::string NameTemplate::expanded(std::uint64_t n) const {
  constexpr std::string_view Number = "{n}";
  std::string out;
  std::size_t from = 0;
  for (std::size_t i; (i = utf8_.find(Number, from)) != std::string::npos; from = i + Number.size())
    out.append(utf8_, from, i - from) += std::to_string(n);
  return out.append(utf8_, from);
}

bool NameTemplate::numbered() const { return utf8_.find("{n}") != std::string::npos; }

std::optional<std::string> NameTemplate::problem(std::uint64_t n) const {
  const std::string name = expanded(n);
  std::optional<std::string> fault;
  std::size_t length = 0;
  cp1250::forEachCodePoint(name, [&](char32_t cp) {
    ++length;
    if (fault) return;
    if (cp == 0xFFFD) {
      fault = "the name is not valid UTF-8";
    } else if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) {
      fault = "the name holds the control character " + codePoint(cp);
    } else if (cp != cp1250::Nahradni && cp1250::bajtZnaku(cp) == cp1250::Nahradni) {
      fault = "the character " + codePoint(cp) + " of the name has no place in Windows-1250";
    }
  });
  if (fault) return fault;
  if (length > TPostava{}.jmeno.capacity)
    return "the name \"" + name + "\" is " + std::to_string(length) + " characters long, the record holds " +
           std::to_string(TPostava{}.jmeno.capacity);
  return std::nullopt;
}

// The record holds its name in Windows-1250, the code page of the file.
std::string NameTemplate::bytes(std::uint64_t n) const { return cp1250::encode(expanded(n)); }

std::string safeFileStem(std::string_view utf8) {
  constexpr std::string_view Forbidden = "/\\:*?\"<>|";
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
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
  if (out.empty()) return "_";
  // Hidden files ("." and ".." among them) and names read as options.
  if (out.front() == '.' || out.front() == '-') out.front() = '_';
  // The device names of Windows, with or without an extension.
  const std::string stem = fold(out.substr(0, out.find('.')));
  for (const std::string_view device :
       {"con",  "prn",  "aux",  "nul",  "com1", "com2", "com3", "com4", "com5", "com6", "com7",
        "com8", "com9", "lpt1", "lpt2", "lpt3", "lpt4", "lpt5", "lpt6", "lpt7", "lpt8", "lpt9"})
    if (stem == device) return "_" + out;
  return out;
}

}  // namespace kex::cli
