// Standard base64 with padding.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kex::formats {

void appendBase64(std::string& out, std::string_view bytes);

// The letters of n bytes at `out`, which has room for (n + 2) / 3 * 4 of them.
void encodeBase64(char* out, const unsigned char* bytes, std::size_t n);

}  // namespace kex::formats
