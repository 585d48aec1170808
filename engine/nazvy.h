// The texts of the record and the rule tables as UTF-8 for the screens and the page. The record
// and the tables hold them in Windows-1250, the code page of the files; they are decoded here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/hodnoty.h"
#include "model/typy.h"

namespace kex::utf8 {

// The record's name.
std::string JmenoPostavy(const TPostava& postava);

// "?" for a code the tables give no name.
std::string_view NazevRasy(std::uint8_t rasa);
std::string_view NazevPovolani(std::uint8_t povolani);
std::string_view NazevPresvedceni(std::uint8_t presvedceni);
std::string_view NazevPohlavi(std::uint8_t pohlavi);

// The number, or "nemá", "různé", "???".
std::string TextMagu(const MagickeBody& magie);

}  // namespace kex::utf8
