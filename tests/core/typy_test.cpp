/*
 * Pins the character record's basic types: how class codes map to basic classes, how fixed-size
 * strings store and compare text, and where attributes lie in memory. The strings carry a length
 * and a full buffer, so records can hold equal values while their bytes differ, and both kinds of
 * comparison are tested.
 */
#include "model/typy.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace kex {
namespace {

TEST(ZakladniPovolani, BasicClassesAreTheirOwn) {
  for (std::uint8_t c = 0; c <= 4; ++c) EXPECT_EQ(ZakladniPovolani(c), c);
}

TEST(ZakladniPovolani, SpecialisationsPairOntoTheirBasicClass) {
  // Codes pair up in order: 11 and 12 give 0, 17 and 18 give 3, 19 and 20 give 4.
  for (std::uint8_t c = 11; c <= 20; ++c) EXPECT_EQ(ZakladniPovolani(c), (c - 11) / 2) << int(c);
  // 44 is outside 0 to 4, so an unchosen class cannot pass for a basic one.
  EXPECT_EQ(ZakladniPovolani(NezvolenaHodnota), 44);
}

TEST(ShortString, KeepsTheFirstFortyBytesAndClearsTheRest) {
  ShortString<40> s;
  s.assign(std::string(40, 'a'));
  EXPECT_EQ(s.text(), std::string(40, 'a'));
  s.assign(std::string(45, 'b'));
  EXPECT_EQ(s.delka, 40);
  EXPECT_EQ(s.text(), std::string(40, 'b'));
  s.assign("xy");
  EXPECT_EQ(s.text(), "xy");
  for (std::size_t i = 2; i < s.capacity; ++i) EXPECT_EQ(s.znaky[i], '\0') << i;  // no "b" left behind
}

TEST(ShortString, LengthAboveCapacityReadsAsCapacity) {
  ShortString<40> s;
  s.delka = 255;
  EXPECT_EQ(s.text().size(), 40u);
}

TEST(ShortString, EqualityLooksAtTheTextOnly) {
  ShortString<40> a;
  ShortString<40> b;
  a.assign("Jan");
  b.assign("Jan");
  b.znaky[3] = 'z';  // as a file may hold it
  EXPECT_EQ(a, b);
  EXPECT_NE(std::memcmp(&a, &b, sizeof a), 0);
}

TEST(StejneHodnoty, ComparesTheStringsByTheirCharacters) {
  TPostava a{};
  a.jmeno.assign("Jan");
  TPostava b = a;
  b.rysy[9].znaky[30] = 'x';  // after the text: no value
  b.jmeno.znaky[20] = 'y';
  EXPECT_TRUE(StejneHodnoty(a, b));
  EXPECT_FALSE(StejnaPostava(a, b));
  // The longer length takes in the zero byte after "Jan", which then counts as a character.
  b.jmeno.delka = 4;  // a fourth character is one
  EXPECT_FALSE(StejneHodnoty(a, b));
  b = a;
  b.uroven = 2;
  EXPECT_FALSE(StejneHodnoty(a, b));
}

TEST(TPostava, AttributesFollowTheAttributeNumbers) {
  TPostava p{};
  p.vlastnost(Charisma).bonus = -3;
  p.vlastnost(Sila).hodnota = 17;
  unsigned char bytes[VelikostPostavy];
  std::memcpy(bytes, &p, sizeof p);
  // Attributes take 8 bytes each from offset 56, value first: the fifth starts at 88 and its bonus
  // at 92.
  EXPECT_EQ(bytes[56], 17);
  EXPECT_EQ(static_cast<signed char>(bytes[92]), -3);
  EXPECT_EQ(bytes[95], 0xFF);  // little-endian two's complement
}

}  // namespace
}  // namespace kex
