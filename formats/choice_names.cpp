/*
 * Turns typed text into a race or class code and lists the accepted answers. Both directions take
 * a name function and a count, with codes running from 0 to count - 1.
 */
#include "formats/choice_names.h"

#include <charconv>

#include "engine/nazvy.h"
#include "model/cp1250.h"
#include "model/konst.h"

namespace kex::formats {

namespace {

using Names = std::string_view (*)(std::uint8_t);

std::optional<std::uint8_t> parseName(std::string_view utf8, Names names, std::size_t count) {
  unsigned code = 0;
  const auto [end, ec] = std::from_chars(utf8.data(), utf8.data() + utf8.size(), code);
  // Only text that is a number to its last character counts as a code; "3x" or an overflowing
  // number goes on to the names. A number of count or more is refused without trying them.
  if (ec == std::errc{} && end == utf8.data() + utf8.size() && !utf8.empty())
    return code < count ? std::optional<std::uint8_t>(static_cast<std::uint8_t>(code)) : std::nullopt;
  const std::string wanted = fold(utf8);
  // Both sides are folded before comparing, and the lowest matching code wins.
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
  // Needs a count of at least 1, since 0 - 1 would wrap.
  return out + " (or 0-" + std::to_string(count - 1) + ")";
}

}  // namespace

std::optional<std::uint8_t> parseRace(std::string_view utf8) { return parseName(utf8, utf8::NazevRasy, PocetRas); }
std::optional<std::uint8_t> parseBasicClass(std::string_view utf8) {
  return parseName(utf8, utf8::NazevPovolani, PocetZakladnichPovolani);
}
std::string raceChoices() { return choices(utf8::NazevRasy, PocetRas); }
std::string classChoices() { return choices(utf8::NazevPovolani, PocetZakladnichPovolani); }

}  // namespace kex::formats
