/*
 * Checks the conversion between UTF-8 and Windows-1250 in both directions. Decoding must lose no
 * byte value, including those the code page leaves undefined, while encoding replaces what it
 * cannot express with question marks. Compile-time texts must give the same bytes.
 */
#include "model/cp1250.h"

#include <gtest/gtest.h>

#include <string>

namespace kex::cp1250 {
namespace {

TEST(Cp1250, EveryByteSurvivesDecodeAndEncode) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(encode(decode(all)), all);
}

TEST(Cp1250, CzechLettersMapBothWays) {
  const std::string utf8 = "Příliš žluťoučký kůň úpěl ďábelské ódy ČŘŠŽÝÁÍÉÚŮĎŤŇĚ";
  const std::string bytes = encode(utf8);
  // 39 bytes for the lower-case words and their spaces, and 14 for the capitals.
  EXPECT_EQ(bytes.size(), 53u);                           // one byte a letter
  EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xF8);  // ř
  EXPECT_EQ(static_cast<unsigned char>(encode("Č")[0]), 0xC8);
  EXPECT_EQ(static_cast<unsigned char>(encode("ů")[0]), 0xF9);
  EXPECT_EQ(decode(bytes), utf8);
}

TEST(Cp1250, UndefinedBytesDecodeToControlCharactersOfTheSameNumber) {
  for (const unsigned char b : {0x81, 0x83, 0x88, 0x90, 0x98}) {
    const std::string one(1, static_cast<char>(b));
    // 0xC2 followed by the byte is the UTF-8 form of the code point with that number, such as
    // U+0081 for 0x81.
    EXPECT_EQ(decode(one), std::string({static_cast<char>(0xC2), static_cast<char>(b)}));
  }
}

TEST(Cp1250, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(encode("日本"), "??");
  EXPECT_EQ(encode("a\xC3"), "a?");       // cut sequence
  EXPECT_EQ(encode("\xC0\x80x"), "??x");  // overlong form
  EXPECT_EQ(encode("€"), "\x80");
}

TEST(Cp1250, CompileTimeTextsAreWindows1250) {
  constexpr auto t = text("Bezejmenný");
  static_assert(t.view().size() == 10);
  EXPECT_EQ(static_cast<unsigned char>(t.view()[9]), 0xFD);
}

}  // namespace
}  // namespace kex::cp1250
