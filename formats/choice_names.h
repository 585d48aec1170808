// Races and basic classes by the names a user types, and names compared as a user reads them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/jmeno.h"

namespace kex::formats {

using kex::fold;

// A race or basic class by its Czech name, in any case, with or without diacritics
// ("Člověk", "clovek", "KUDUK"), or by its code.
std::optional<std::uint8_t> parseRace(std::string_view utf8);
std::optional<std::uint8_t> parseBasicClass(std::string_view utf8);
// "Hobit, Kudůk, ..., Kroll (or 0-6)": what the two accept.
std::string raceChoices();
std::string classChoices();

}  // namespace kex::formats
