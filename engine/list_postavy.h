// The character sheet: everything the main window shows, derived from the record alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/typy.h"

namespace kex {

// One member per output, named by the control that shows it. Texts are Windows-1250 bytes.
struct ListPostavy {
  std::string Edit1;
  std::string show_rasa;
  std::string show_povo;
  std::string show_urov;
  std::string show_sil;
  std::string show_obr;
  std::string show_odl;
  std::string show_int;
  std::string show_chr;
  int presved = -1;  // selected item, −1 for none
  std::string show_hp;
  std::string show_mg;
  int pohlav = -1;  // selected item, −1 for none
  std::string show_total;
  std::string show_totrel;
  std::string show_totrel_hint;
  bool zvyraznit = false;  // the highlight rule holds: start the cool-down
};

inline constexpr int DelkaOchlazeniMs = 1500;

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
// The sheet's text for them (Windows-1250 bytes).
std::string TextMagu(const MagickeBody& magie);

ListPostavy ZobrazPostavu(const TPostava& postava, std::uint8_t zvyrazni, bool button1Enabled);

}  // namespace kex
