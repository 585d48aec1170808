// vx_percentile: the share of the rolls of a character's race and class that give a VX below its
// own, for the formats that write many characters.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/sance.h"

namespace kex::formats {

// The odds of each race and class, made the first time a character of it comes: a batch shows
// one or a few, and making them costs far more than writing a character.
class PercentileCache {
 public:
  // In tenths of a percent; none for a class without VX range or a record no roll gives.
  // `vx`: IndexVX(p), which the caller has already.
  std::optional<std::uint32_t> tenths(const TPostava& p, const std::optional<std::int64_t>& vx);

 private:
  struct Odds {
    std::optional<SanceHodu> sance;
    // The share of the outcomes below each VX value, lowest first, in tenths of a percent.
    std::vector<std::uint32_t> desetiny;
  };
  std::map<std::uint16_t, Odds> odds_;
};

// Tenths of a percent as "57.6".
void appendTenths(std::string& out, std::uint32_t tenths);

}  // namespace kex::formats
