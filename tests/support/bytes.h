// A record as the bytes a file holds, a record with every byte set, and bytes as text for a
// failure message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/typy.h"

namespace kex::testing {

inline std::string bytesOf(const TPostava& p) { return {reinterpret_cast<const char*>(&p), sizeof p}; }

// Every byte set, padding and the bytes after each string's text included, from `first` on.
inline TPostava patterned(unsigned char first) {
  TPostava p{};
  auto* b = reinterpret_cast<unsigned char*>(&p);
  for (std::size_t i = 0; i < sizeof p; ++i) b[i] = static_cast<unsigned char>(first + i * 37);
  p.jmeno.delka = 5;
  return p;
}

inline std::string hex(std::string_view bytes) {
  std::string text;
  for (const unsigned char c : bytes) {
    text += "0123456789abcdef"[c >> 4];
    text += "0123456789abcdef"[c & 15];
  }
  return text;
}

}  // namespace kex::testing
