/*
 * Implements exact arithmetic on naturals held as 32-bit limbs, with 64-bit intermediates carrying
 * between them. Results are trimmed so that zero has no limbs and each value has a single form,
 * which the comparisons rely on. The rounding function at the end builds on multiplication,
 * addition and comparison, avoiding division of big numbers.
 */
#include "engine/natural.h"

#include <algorithm>
#include <cstddef>

namespace kex {

namespace {

constexpr int LimbBits = 32;

}  // namespace

// Zero runs the loop no times and leaves the number without limbs, as isZero expects.
Natural::Natural(std::uint64_t value) {
  for (; value != 0; value >>= LimbBits) limbs_.push_back(static_cast<std::uint32_t>(value));
}

void Natural::trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

Natural& Natural::operator+=(const Natural& other) {
  // The extra limb takes a carry out of the top one; trim removes it when it stays zero.
  limbs_.resize(std::max(limbs_.size(), other.limbs_.size()) + 1, 0);
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    carry += limbs_[i];
    if (i < other.limbs_.size()) carry += other.limbs_[i];
    limbs_[i] = static_cast<std::uint32_t>(carry);
    carry >>= LimbBits;
  }
  trim();
  return *this;
}

Natural& Natural::operator-=(const Natural& other) {
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    std::int64_t d = static_cast<std::int64_t>(limbs_[i]) - borrow;
    if (i < other.limbs_.size()) d -= other.limbs_[i];
    borrow = d < 0 ? 1 : 0;
    // A negative difference gets 2^32 added back and the next limb pays 1 for it. The lowest
    // possible d is -2^32, which becomes 0. A borrow left after the top limb is dropped, hence the
    // precondition that other is not larger.
    limbs_[i] = static_cast<std::uint32_t>(d + (borrow << LimbBits));
  }
  trim();
  return *this;
}

Natural operator*(const Natural& a, const Natural& b) {
  Natural p;
  if (a.isZero() || b.isZero()) return p;
  p.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
  for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
      // At most (2^32 − 1)^2 + 2 × (2^32 − 1) = 2^64 − 1: no overflow.
      carry += static_cast<std::uint64_t>(a.limbs_[i]) * b.limbs_[j] + p.limbs_[i + j];
      p.limbs_[i + j] = static_cast<std::uint32_t>(carry);
      carry >>= LimbBits;
    }
    // No earlier row has reached this limb, so the carry is assigned, not added.
    p.limbs_[i + b.limbs_.size()] = static_cast<std::uint32_t>(carry);
  }
  p.trim();
  return p;
}

// Squares the base once per bit of the exponent and multiplies in the squares whose bit is set:
// 3^5 takes 3 and 81, giving 243.
Natural Natural::pow(std::uint64_t exponent) const {
  Natural result(1);
  Natural base = *this;
  for (; exponent != 0; exponent >>= 1U) {
    if ((exponent & 1U) != 0) result = result * base;
    // The last squaring would go unused, and it would be the largest one.
    if (exponent > 1) base = base * base;
  }
  return result;
}

std::strong_ordering operator<=>(const Natural& a, const Natural& b) {
  // With no leading zero limbs, the longer number is the greater.
  if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() <=> b.limbs_.size();
  for (std::size_t i = a.limbs_.size(); i-- > 0;) {
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
  }
  return std::strong_ordering::equal;
}

std::string Natural::toString() const {
  if (isZero()) return "0";
  constexpr std::uint32_t Chunk = 1000000000;  // nine decimal digits
  // The division below works in place, so it needs a copy.
  std::vector<std::uint32_t> rest = limbs_;
  std::string digits;
  while (!rest.empty()) {
    std::uint64_t remainder = 0;
    for (std::size_t i = rest.size(); i-- > 0;) {
      const std::uint64_t cur = (remainder << LimbBits) | rest[i];
      rest[i] = static_cast<std::uint32_t>(cur / Chunk);
      remainder = cur % Chunk;
    }
    while (!rest.empty() && rest.back() == 0) rest.pop_back();
    // Digits come out lowest first. While a quotient remains, the chunk gives all nine digits,
    // inner zeros included; the last chunk stops at its highest non-zero digit. For 5000000007 the
    // first pass writes 7 and eight zeros, the second 5, and reversing restores the order.
    for (int d = 0; d < 9 && (!rest.empty() || remainder != 0); ++d) {
      digits.push_back(static_cast<char>('0' + remainder % 10));
      remainder /= 10;
    }
  }
  std::reverse(digits.begin(), digits.end());
  return digits;
}

std::uint32_t roundedShare(const Natural& numerator, const Natural& denominator, std::uint32_t units) {
  // The largest q with q × 2 × denominator <= 2 × numerator × units + denominator, bit by bit.
  const Natural target = numerator * Natural(2ULL * units) + denominator;
  const Natural step = denominator * Natural(2);
  std::uint32_t q = 0;
  for (int bit = LimbBits - 1; bit >= 0; --bit) {
    const std::uint32_t candidate = q | (1U << static_cast<unsigned>(bit));
    // For 1/3 in 1000 units, target is 2003 and step 6: 333 fits with 1998, 334 would need 2004,
    // so q ends at 333.
    if (step * Natural(candidate) <= target) q = candidate;
  }
  return q;
}

}  // namespace kex
