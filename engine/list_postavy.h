// The main window's sheet: the values of the sheet as the texts its controls show.
#pragma once

#include <cstdint>
#include <string>

#include "engine/hodnoty.h"
#include "model/typy.h"

namespace kex {

// One member per output, named by the control that shows it. Texts are UTF-8.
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

// The lines the window and the card share: "18 / 3", "VX:35 = 57%" and the range of the class.
std::string TextVlastnosti(const TVlastnost& vlastnost);
std::string TextVX(const HodnotyPostavy& hodnoty);
std::string TextRozsahuVX(const HodnotyPostavy& hodnoty);

// The window highlights only while its VX probe can be started (`button1Enabled`).
ListPostavy ZobrazPostavu(const TPostava& postava, std::uint8_t zvyrazni, bool button1Enabled);

}  // namespace kex
