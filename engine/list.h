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

ListPostavy ZobrazPostavu(const TPostava& postava, std::uint8_t zvyrazni, bool button1Enabled);

}  // namespace kex
