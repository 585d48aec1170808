// A natural number of any size, for exact counts that outgrow 64 bits.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

namespace kex {

class Natural {
 public:
  Natural() = default;
  explicit Natural(std::uint64_t value);

  Natural& operator+=(const Natural& other);
  // other <= *this.
  Natural& operator-=(const Natural& other);
  friend Natural operator+(Natural a, const Natural& b) { return a += b; }
  friend Natural operator-(Natural a, const Natural& b) { return a -= b; }
  friend Natural operator*(const Natural& a, const Natural& b);

  // exponent >= 0; 0 to the power 0 is 1.
  Natural pow(std::uint64_t exponent) const;

  friend std::strong_ordering operator<=>(const Natural& a, const Natural& b);
  friend bool operator==(const Natural& a, const Natural& b) = default;

  bool isZero() const { return limbs_.empty(); }
  std::string toString() const;  // decimal

 private:
  void trim();

  std::vector<std::uint32_t> limbs_;  // least significant first, no leading zero limb
};

// round(numerator × units / denominator), a half rounded up, by exact arithmetic alone.
// denominator > 0 and numerator <= denominator.
std::uint32_t roundedShare(const Natural& numerator, const Natural& denominator, std::uint32_t units);

}  // namespace kex
