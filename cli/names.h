// What kexgen takes from its arguments by name: races, classes, characters' names, and the
// names of the files it writes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "formats/choice_names.h"

namespace kex::cli {

using formats::classChoices;
using formats::parseBasicClass;
using formats::parseRace;
using formats::raceChoices;

// Why the name (UTF-8) cannot be a character's, or nothing when it can: blank, a character outside
// Windows-1250 or a control character (named with its code point), or more than the record's
// 40 bytes.
std::optional<std::string> nameProblem(const std::string& name);

// A file name made from a character's name (UTF-8), which the character's file is named after.
// It never leads out of its folder: separators, control characters and what the file systems
// cannot hold become "_", and a name that would be hidden, read as an option, or be a reserved
// device name gets a safe form.
std::string safeFileStem(std::string_view utf8);

}  // namespace kex::cli
