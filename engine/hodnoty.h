// The character sheet as values: the numbers and codes every front end shows of a character,
// derived from the record alone. Each front end writes them in its own form.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/konst.h"
#include "model/typy.h"

namespace kex {

// The suitability index VX: the bonuses weighed by what the basic class needs. None for a
// class the tables do not cover. Wider than the record's integers, so no loaded value overflows.
std::optional<std::int64_t> IndexVX(const TPostava& postava);

// VX as a percentage of the basic class's range, truncated toward zero and not clamped.
// None for a class the tables do not cover.
std::optional<std::int64_t> ProcentoVX(const TPostava& postava);

// The magic points of the sheet: a number, or why there is none.
struct MagickeBody {
  enum class Druh { Body, Nema, Ruzne, Neznamo } druh;  // a number; "nemá"; "různé"; "???"
  std::int32_t body = 0;                                // with Druh::Body only
};
MagickeBody MagiePostavy(const TPostava& postava);

// What the sheet shows of one record, as numbers and codes.
struct HodnotyPostavy {
  std::string jmeno;  // UTF-8, the record's whole name
  // The codes as stored, also those the tables give no name.
  std::uint8_t rasa = 0;
  std::uint8_t povolani = 0;
  std::uint8_t uroven = 0;
  std::int32_t zkusenost = 0;
  std::uint8_t zivoty = 0;
  std::array<TVlastnost, PocetVlastnosti> vlastnosti{};  // Sila first
  std::uint8_t presvedceni = 0;
  std::uint8_t pohlavi = 0;
  MagickeBody magie{MagickeBody::Druh::Neznamo};
  // IndexVX, ProcentoVX and the basic class's range (0 % to 100 %): none of them for a class the
  // tables do not cover.
  std::optional<std::int64_t> vx;
  std::optional<std::int64_t> procento;
  std::optional<Rozsah> rozsahVX;

  constexpr const TVlastnost& vlastnost(Vlastnost a) const { return vlastnosti[a - 1]; }
};

HodnotyPostavy VyhodnotPostavu(const TPostava& postava);

// A fresh random roll (`zvyrazni` non-zero) that reaches 90 % of its class's range at level 1
// is highlighted, and the re-roll waits for the cool-down.
bool ZvyraznitHod(std::uint8_t zvyrazni, const HodnotyPostavy& hodnoty);

}  // namespace kex
