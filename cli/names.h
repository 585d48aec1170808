// What kexgen takes from its arguments by name: races, classes, characters' names, and the
// names of the files it writes.
#pragma once

#include "files/file_names.h"
#include "formats/choice_names.h"
#include "model/jmeno.h"

namespace kex::cli {

using formats::classChoices;
using formats::parseBasicClass;
using formats::parseRace;
using formats::raceChoices;

// The names' rules are the core's: what a record's name holds, and the files named after it.
using kex::nameProblem;
using kex::safeFileStem;

}  // namespace kex::cli
