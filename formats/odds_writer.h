// The formats of the odds that `kexgen odds` reports: the exact distribution of VX for one race
// and class, or a summary row per race and class.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/sance.h"

namespace kex::formats {

// The VX of the best of `nejlepsiZ` rolls (1: a single roll) over every outcome of the dice.
struct OddsDistribution {
  std::uint8_t rasa;
  std::uint8_t povolani;
  std::uint64_t nejlepsiZ;
  const RozlozeniNejlepsiho& vx;
};

// A race and class's VX: the quartiles (the lowest value with at least a quarter, a half, three
// quarters of the outcomes at most it) and the range.
struct OddsSummary {
  std::uint8_t rasa;
  std::uint8_t povolani;
  std::uint64_t nejlepsiZ;
  std::int64_t min;
  std::int64_t q1;
  std::int64_t median;
  std::int64_t q3;
  std::int64_t max;
};

// Shares are written in millionths, as "0.123456", rounded from the exact counts for display.
inline constexpr std::uint32_t ShareUnits = 1'000'000;

// One VX value's outcomes and its shares of all, in millionths.
struct OddsRow {
  std::int64_t vx;
  Natural outcomes;
  std::uint32_t share;
  std::uint32_t shareBelow;
  std::uint32_t shareAtMost;
};

// A row per value from the lowest to the highest, those with no outcome included.
std::vector<OddsRow> oddsRows(const RozlozeniNejlepsiho& vx);

// Millionths as a decimal fraction, "0.123456" or "1.000000".
std::string shareText(std::uint32_t millionths);

OddsSummary oddsSummary(std::uint8_t rasa, std::uint8_t povolani, std::uint64_t nejlepsiZ,
                        const RozlozeniNejlepsiho& vx);

class OddsWriter {
 public:
  virtual ~OddsWriter() = default;
  virtual void distribution(std::string& out, const OddsDistribution& d) = 0;
  // `rows`: at least one.
  virtual void summaries(std::string& out, std::span<const OddsSummary> rows) = 0;
};

std::unique_ptr<OddsWriter> txtOddsWriter();
std::unique_ptr<OddsWriter> csvOddsWriter();
std::unique_ptr<OddsWriter> jsonOddsWriter();
std::unique_ptr<OddsWriter> svgOddsWriter();

}  // namespace kex::formats
