/*
 * Converts between Windows-1250 bytes and UTF-8 through the table HorniPolovina: decode looks up
 * each high byte and writes it with appendUtf8, while encode walks the code points and searches
 * the table in reverse.
 */
#include "model/cp1250.h"

#include <cstdint>

namespace kex::cp1250 {

namespace {

// Three bytes are the limit, which is enough because the table entries are char16_t; 0x160 becomes
// C5 A0.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::string decode(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    appendUtf8(out, b < 0x80 ? char32_t{b} : char32_t{HorniPolovina[b - 0x80]});
  }
  return out;
}

std::string encode(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  forEachCodePoint(utf8, [&](char32_t cp) { out += bajtZnaku(cp); });
  return out;
}

std::string codePointName(char32_t cp) {
  std::string digits;
  // The size test pads with zeros and also handles 0 itself: 0x7 gives U+0007.
  for (auto n = static_cast<std::uint32_t>(cp); n != 0 || digits.size() < 4; n >>= 4)
    digits.insert(digits.begin(), "0123456789ABCDEF"[n & 0xF]);
  return "U+" + digits;
}

}  // namespace kex::cp1250
