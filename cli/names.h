// What kexgen takes from its arguments by name: races and classes. The rules of characters' names
// and of the files named after them are the core's (model/jmeno.h, files/file_names.h).
#pragma once

#include "formats/choice_names.h"

namespace kex::cli {

using formats::classChoices;
using formats::parseBasicClass;
using formats::parseRace;
using formats::raceChoices;

}  // namespace kex::cli
