// The hand edits of the sheet: name, alignment and sex, written straight into the record.
#pragma once

#include <string_view>

#include "model/typy.h"

namespace kex {

// Edit1Change: the first 40 bytes of the box's Windows-1250 text. The same text again
// changes no byte of the record.
void ZmenJmeno(TPostava& postava, std::string_view bajty);

// presvedChange: the list's item 0..4 as the alignment 1..5, within the race's limits
// (`ZakazanaPresvedceni`). An index outside the list changes nothing.
void ZmenPresvedceni(TPostava& postava, int polozka);

// pohlavChange: item 0 "Mužské", 1 "Ženské"; an index outside the list changes nothing.
void ZmenPohlavi(TPostava& postava, int polozka);

}  // namespace kex
