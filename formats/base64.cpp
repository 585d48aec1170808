/*
 * Encodes bytes as padded base64, taking two letters per table look. appendBase64 grows the string
 * by the exact length and hands encodeBase64 the new tail to fill.
 */
#include "formats/base64.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace kex::formats {

namespace {

constexpr std::string_view Abeceda = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The two letters of every 12 bits, so that a group of three bytes takes two looks.
struct Base64Pairs {
  std::array<std::array<char, 2>, 4096> dvojice{};
  constexpr Base64Pairs() {
    for (std::size_t i = 0; i < dvojice.size(); ++i) dvojice[i] = {Abeceda[i >> 6U], Abeceda[i & 63U]};
  }
};
constexpr Base64Pairs Pairs;

}  // namespace

void encodeBase64(char* o, const unsigned char* b, std::size_t n) {
  std::size_t i = 0;
  for (; i + 3 <= n; i += 3, o += 4) {
    const std::uint32_t v = (std::uint32_t{b[i]} << 16U) | (std::uint32_t{b[i + 1]} << 8U) | b[i + 2];
    std::memcpy(o, Pairs.dvojice[v >> 12U].data(), 2);
    std::memcpy(o + 2, Pairs.dvojice[v & 0xFFFU].data(), 2);
  }
  if (i < n) {
    // One or two bytes are left, and the missing ones count as zero bits. A lone 0x4D gives v =
    // 0x4D0000, so letters 19 and 16, then padding: "TQ==".
    const std::uint32_t v = (std::uint32_t{b[i]} << 16U) | (i + 1 < n ? std::uint32_t{b[i + 1]} << 8U : 0U);
    o[0] = Abeceda[v >> 18U];
    o[1] = Abeceda[(v >> 12U) & 63U];
    o[2] = i + 1 < n ? Abeceda[(v >> 6U) & 63U] : '=';
    o[3] = '=';
  }
}

void appendBase64(std::string& out, std::string_view bytes) {
  const std::size_t start = out.size();
  // Rounds up to whole groups: 4 bytes make (4 + 2) / 3 * 4 = 8 letters.
  out.resize(start + (bytes.size() + 2) / 3 * 4);
  encodeBase64(out.data() + start, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

}  // namespace kex::formats
