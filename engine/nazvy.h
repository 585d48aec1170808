// The names of the sheet's codes and its magic points as UTF-8 text for the screens and the
// page. The rule tables hold the names in the export's Windows-1250; they are decoded here once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/hodnoty.h"

namespace kex::utf8 {

// "?" for a code the tables give no name.
const std::string& NazevRasy(std::uint8_t rasa);
const std::string& NazevPovolani(std::uint8_t povolani);
const std::string& NazevPresvedceni(std::uint8_t presvedceni);
const std::string& NazevPohlavi(std::uint8_t pohlavi);

// The number, or "nemá", "různé", "???".
std::string TextMagu(const MagickeBody& magie);

}  // namespace kex::utf8
