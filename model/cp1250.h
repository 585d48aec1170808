// The Windows-1250 code page: every text of the record, the rule tables and the export.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kex::cp1250 {

// Code points of the bytes 0x80..0xFF. The five bytes the code page leaves undefined
// (0x81, 0x83, 0x88, 0x90, 0x98) stand for the control characters of the same number,
// so that any byte read from a file comes back unchanged.
// clang-format off
inline constexpr std::array<char16_t, 128> HorniPolovina = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};
// clang-format on

inline constexpr char Nahradni = '?';  // a character the code page cannot hold

// The byte of one code point, or '?'.
constexpr char bajtZnaku(char32_t znak) {
  if (znak < 0x80) return static_cast<char>(znak);
  for (std::size_t i = 0; i < HorniPolovina.size(); ++i) {
    if (HorniPolovina[i] == znak) return static_cast<char>(0x80 + i);
  }
  return Nahradni;
}

// Walks UTF-8 text and hands each code point to `sink`; a malformed sequence is one '?'.
template <typename Sink>
constexpr void forEachCodePoint(std::string_view utf8, Sink sink) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    std::size_t extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : 4;
    char32_t cp = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
    bool ok = extra < 4 && i + extra < utf8.size();
    for (std::size_t k = 1; ok && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      ok = (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3F);
    }
    constexpr char32_t nejmensi[] = {0, 0x80, 0x800, 0x10000};
    ok = ok && cp >= nejmensi[extra] && cp <= 0x10FFFF;  // no overlong forms
    if (!ok) {
      sink(char32_t{0xFFFD});
      ++i;
      continue;
    }
    sink(cp);
    i += extra + 1;
  }
}

// A text of the program, converted once when the program is compiled.
template <std::size_t N>
struct Text {
  std::array<char, N> bajty{};
  std::size_t delka = 0;
  constexpr std::string_view view() const { return {bajty.data(), delka}; }
  constexpr operator std::string_view() const { return view(); }
};

// The capacity of text<K>: K, or the literal's size without K.
constexpr std::size_t kapacitaTextu(std::size_t k, std::size_t n) { return k != 0 ? k : n; }

// text<K>("...") holds up to K bytes; without K, as many as the literal has.
template <std::size_t K = 0, std::size_t N>
constexpr Text<kapacitaTextu(K, N)> text(const char (&utf8)[N]) {
  Text<kapacitaTextu(K, N)> t;
  forEachCodePoint(std::string_view(utf8, N - 1), [&](char32_t cp) { t.bajty[t.delka++] = bajtZnaku(cp); });
  return t;
}

// Bytes of text shown by the windows, as UTF-8.
std::string decode(std::string_view bytes);
// UTF-8 text from the windows as bytes; what the code page cannot hold becomes '?'.
std::string encode(std::string_view utf8);

// A code point as messages name it: "U+" and at least four upper-case hexadecimal digits.
std::string codePointName(char32_t cp);

}  // namespace kex::cp1250
