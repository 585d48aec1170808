#include "formats/visible_controls.h"

#include "model/cp1250.h"

namespace kex::formats {

std::string visibleControls(std::string_view bajty) {
  std::string out;
  out.reserve(bajty.size());
  for (const char c : bajty) {
    const auto b = static_cast<unsigned char>(c);
    const bool ridici = b < 0x20 || b == 0x7F || (b >= 0x80 && cp1250::HorniPolovina[b - 0x80] < 0xA0);
    if (c == '\\') {
      out += "\\\\";
    } else if (!ridici) {
      out += c;
    } else if (b >= 0x07 && b <= 0x0D) {
      out += '\\';
      out += "abtnvfr"[b - 0x07];
    } else {
      out += '\\';
      for (const unsigned posun : {6U, 3U, 0U}) out += static_cast<char>('0' + ((b >> posun) & 7U));
    }
  }
  return out;
}

}  // namespace kex::formats
