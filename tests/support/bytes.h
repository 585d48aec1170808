// A record as the bytes a file holds, and bytes as text for a failure message.
#pragma once

#include <string>
#include <string_view>

#include "model/typy.h"

namespace kex::testing {

inline std::string bytesOf(const TPostava& p) { return {reinterpret_cast<const char*>(&p), sizeof p}; }

inline std::string hex(std::string_view bytes) {
  std::string text;
  for (const unsigned char c : bytes) {
    text += "0123456789abcdef"[c >> 4];
    text += "0123456789abcdef"[c & 15];
  }
  return text;
}

}  // namespace kex::testing
