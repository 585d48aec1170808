/*
 * Copies a name byte by byte, writing control characters and backslashes as escapes and leaving
 * other bytes as they are.
 */
#include "formats/visible_controls.h"

namespace kex::formats {

namespace {

void escape(std::string& out, unsigned znak) {
  out += '\\';
  if (znak >= 0x07 && znak <= 0x0D) {
    out += "abtnvfr"[znak - 0x07];
    return;
  }
  // Three octal digits, the highest first: 0x1B gives 0, 3 and 3, so \033.
  for (const unsigned posun : {6U, 3U, 0U}) out += static_cast<char>('0' + ((znak >> posun) & 7U));
}

}  // namespace

std::string visibleControls(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    // 0 past the end, so that a final 0xC2 is copied as it is.
    const auto dalsi = i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0U;
    if (b == '\\') {
      out += "\\\\";
    } else if (b < 0x20 || b == 0x7F) {
      escape(out, b);
    } else if (b == 0xC2 && dalsi >= 0x80 && dalsi <= 0x9F) {  // U+0080..U+009F
      // In UTF-8 the second byte of these pairs equals the code point.
      escape(out, dalsi);
      ++i;
    } else {
      out += utf8[i];
    }
  }
  return out;
}

}  // namespace kex::formats
