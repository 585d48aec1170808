/*
 * Checks numbers of any size against decimal strings and against each other, as most results here
 * outgrow 64 bits. Powers and decimal text are pinned first; later tests build their large
 * operands from pow, so an error there shows up in them too. The last test turns two such numbers
 * into a rounded 32-bit share.
 */
#include "engine/natural.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace kex {
namespace {

TEST(Natural, PowersBeyondSixtyFourBitsInDecimal) {
  EXPECT_EQ(Natural(0).toString(), "0");
  EXPECT_EQ(Natural(UINT64_MAX).toString(), "18446744073709551615");
  // Ten rolls of eight dice; a chunk of nine digits inside begins with zeros.
  EXPECT_EQ(Natural(6).pow(80).toString(), "178689910246017054531432477289437798228285773001601743140683776");
  // 10^27 is a 1 followed by three chunks of nine zeros, so each lower chunk has to be printed at
  // full width.
  EXPECT_EQ(Natural(1000000000).pow(3).toString(), "1000000000000000000000000000");
  EXPECT_EQ(Natural(7).pow(0), Natural(1));
  EXPECT_EQ(Natural(0).pow(3), Natural(0));
}

TEST(Natural, SumsDifferencesAndOrderCarryAcrossLimbs) {
  const Natural big = Natural(UINT64_MAX) * Natural(UINT64_MAX);  // (2^64 − 1)^2 = 2^128 − 2^65 + 1
  EXPECT_EQ(big.toString(), "340282366920938463426481119284349108225");
  EXPECT_EQ((big + Natural(UINT64_MAX) + Natural(UINT64_MAX) + Natural(1)).toString(),
            "340282366920938463463374607431768211456");  // 2^128
  EXPECT_EQ((Natural(2).pow(128) - Natural(1)).toString(), "340282366920938463463374607431768211455");
  // The upper limbs cancel completely, and the result must still compare equal to a plain zero.
  EXPECT_EQ(Natural(2).pow(128) - Natural(2).pow(128), Natural(0));
  EXPECT_FALSE((Natural(2).pow(128) - Natural(1)).isZero());
  EXPECT_LT(Natural(2).pow(64) - Natural(1), Natural(2).pow(64));
  EXPECT_GT(Natural(2).pow(64), Natural(UINT64_MAX));
  EXPECT_LT(Natural(3).pow(40), Natural(2).pow(64));  // 3^40 < 2^64 though it has as many limbs
}

TEST(Natural, RoundedShareRoundsAHalfUp) {
  struct Case {
    std::uint64_t numerator, denominator;
    std::uint32_t units, share;
  };
  // With 4 units, 1/8 gives 0.5 and becomes 1, and 3/8 gives 1.5 and becomes 2. The last row needs
  // a share close to the top of 32 bits.
  for (const Case& c :
       {Case{26858, 46656, 1000, 576}, Case{1, 8, 4, 1}, Case{3, 8, 4, 2}, Case{1, 3, 1000, 333}, Case{2, 3, 1000, 667},
        Case{0, 5, 100, 0}, Case{5, 5, 100, 100}, Case{1, 1, 4000000000U, 4000000000U}}) {
    EXPECT_EQ(roundedShare(Natural(c.numerator), Natural(c.denominator), c.units), c.share)
        << c.numerator << "/" << c.denominator;
  }
  // A share of ten rolls, with counts beyond 128 bits.
  EXPECT_EQ(roundedShare(Natural(26858).pow(10), Natural(46656).pow(10), 1000), 4);
}

}  // namespace
}  // namespace kex
