// The odds of a roll: how often each VX and each attribute value comes up over every outcome of
// the dice of a race and basic class, counted exactly.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/natural.h"
#include "model/typy.h"

namespace kex {

// How many outcomes of the dice give each value, for the values od, od + 1, ... in turn.
template <class Pocet>
struct Rozlozeni {
  std::int64_t od = 0;       // the lowest value that comes up
  std::vector<Pocet> pocty;  // the first and the last above 0; a value between may have none
  Pocet celkem{};            // every outcome: the sum of pocty

  std::int64_t min() const { return od; }
  std::int64_t max() const { return od + static_cast<std::int64_t>(pocty.size()) - 1; }
  Pocet pocet(std::int64_t hodnota) const {
    if (hodnota < min() || hodnota > max()) return Pocet{};
    return pocty[static_cast<std::size_t>(hodnota - od)];
  }
};

using RozlozeniHodu = Rozlozeni<std::uint64_t>;  // over the 6^k outcomes of one roll's k dice
using RozlozeniNejlepsiho = Rozlozeni<Natural>;  // over the (6^k)^K outcomes of K rolls

struct SanceHodu {
  std::array<RozlozeniHodu, PocetVlastnosti> vlastnosti;  // index: attribute number − 1; over its own dice
  RozlozeniHodu vx;                                       // over every die of the roll
};

// The roll of "Nová postava" and "Opakuj hod". None for a race or class the tables do not cover,
// as IndexVX has none; a specialisation is rolled as its basic class.
std::optional<SanceHodu> SpoctiSance(std::uint8_t rasa, std::uint8_t povolani);

// The highest VX of k independent rolls, whichever of them gave it; k >= 1. The counts have
// k times the digits of one roll's, so k is what bounds the time and the memory.
RozlozeniNejlepsiho NejlepsiZ(const RozlozeniHodu& vx, std::uint64_t k);

// The outcomes below, at and above one value; pod + rovno + nad = celkem.
template <class Pocet>
struct Podily {
  Pocet pod{};
  Pocet rovno{};
  Pocet nad{};
  Pocet celkem{};
};

template <class Pocet>
Podily<Pocet> PodilyVX(const Rozlozeni<Pocet>& rozlozeni, std::int64_t vx) {
  Podily<Pocet> p;
  p.celkem = rozlozeni.celkem;
  for (std::size_t i = 0; i < rozlozeni.pocty.size(); ++i) {
    const std::int64_t v = rozlozeni.od + static_cast<std::int64_t>(i);
    Pocet& kam = v < vx ? p.pod : v == vx ? p.rovno : p.nad;
    kam += rozlozeni.pocty[i];
  }
  return p;
}

// Whether some roll of the record's race and basic class gives its five attributes, values and
// bonuses alike. A loaded record may hold what no roll gives.
bool HodDa(const TPostava& postava);
// The same from the odds of the record's race and class, SpoctiSance(rasa, povolani), which a
// caller of many records keeps.
bool HodDa(const TPostava& postava, const std::optional<SanceHodu>& sance);

// Where the record's VX stands among every roll of its race and basic class: the percentile is
// pod / celkem. None when IndexVX has none or no roll gives the record (HodDa), so that no share
// is made up.
std::optional<Podily<std::uint64_t>> PercentilPostavy(const TPostava& postava);

// pod / celkem in tenths of a percent, as the percentile is shown: rounded, except that a share
// above none shows as at least 0.1 and one below all as at most 99.9, so that a rounded 0.0 or
// 100.0 never claims that no roll or every roll lies below.
std::uint32_t DesetinyProcenta(std::uint64_t pod, std::uint64_t celkem);

// part / whole as a number of percent, as the odds show it: rounded exactly to one decimal, or to
// as many more as it takes for a share that is neither none nor all to show as neither 0 nor 100;
// beyond six decimals "< " or "> " the smallest or largest share they can write. `carka` is the
// decimal separator.
std::string TextProcent(const Natural& part, const Natural& whole, std::string_view carka);

}  // namespace kex
