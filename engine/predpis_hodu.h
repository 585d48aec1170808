// What a roll makes of each attribute, from the rule tables: generation rolls by it, and the odds
// of a roll count its outcomes by it.
#pragma once

#include <array>
#include <cstdint>

#include "model/konst.h"
#include "model/typy.h"

namespace kex {

inline constexpr int StenyKostky = 6;  // a die adds 0..5

// How a roll makes one attribute: a fixed part and a number of dice.
struct PredpisVlastnosti {
  std::int32_t zaklad;
  int kostky;
  bool hlavni;  // a primary attribute of the class, rolled before the others
};

// The recipe of each attribute (index: attribute number − 1) for a race 0..6 and a basic class 0..4.
constexpr std::array<PredpisVlastnosti, PocetVlastnosti> PredpisHodu(std::uint8_t rasa, std::uint8_t povolani) {
  std::array<PredpisVlastnosti, PocetVlastnosti> predpis{};
  for (int a = 0; a < PocetVlastnosti; ++a)
    predpis[a] = {RasoveHody[rasa][a].zaklad, RasoveHody[rasa][a].kostky, false};
  // A primary attribute takes the class's base and one die; the race modifies only these.
  for (const auto& [cislo, zaklad] : HlavniVlastnosti[povolani])
    predpis[cislo - 1] = {zaklad + RasoveOpravy[rasa][cislo - 1], 1, true};
  return predpis;
}

}  // namespace kex
