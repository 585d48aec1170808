// The rules' names and the sheet's words as the window and the cards show them. Each is looked up
// by its Czech text, as the engine gives it in UTF-8, in the translation of the rules
// (translations/pravidla_LANG.ts, context kex::Pravidla); without one it stays Czech.
#pragma once

#include <QString>
#include <string_view>

#include "engine/hodnoty.h"

namespace kex::print {

// The context of the rules' names, which no text of the sources marks: lupdate leaves it alone.
inline constexpr const char* RulesContext = "kex::Pravidla";

// A name of the model's tables (a race, a class, an alignment, its abbreviation, a sex) or "?".
QString rulesName(std::string_view czech);

// The magic points: the number, or "nemá", "různé", "???".
QString magicText(const MagickeBody& magie);

// "Rozsah pro toto povolání: 12(0%) až 34(100%)", "?" for a bound the tables do not give.
QString vxRangeText(const HodnotyPostavy& hodnoty);

}  // namespace kex::print
