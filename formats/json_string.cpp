/*
 * Appends text as a quoted JSON string in one pass over its bytes, escaping what JSON or the
 * chosen Controls demands and copying the rest.
 */
#include "formats/json_string.h"

namespace kex::formats {

void appendJsonString(std::string& out, std::string_view utf8, Controls controls) {
  constexpr std::string_view Hex = "0123456789abcdef";
  const auto escaped = [&](unsigned b) {
    out += "\\u00";
    out += Hex[b >> 4U];
    out += Hex[b & 15U];
  };
  const bool vse = controls == Controls::Visible;
  out += '"';
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    const auto b = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (b < 0x20 || (vse && b == 0x7F)) {
      escaped(b);
    } else if (vse && b == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(utf8[i + 1]) < 0xA0) {
      escaped(static_cast<unsigned char>(utf8[++i]));  // U+0080..U+009F, the C1 controls
    } else {
      out += c;
    }
  }
  out += '"';
}

}  // namespace kex::formats
