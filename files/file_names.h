// The names of the files a batch or a party writes into a folder, one file per character, and
// what keeps them from replacing anything there.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/typy.h"

namespace kex {

// A file name made from a character's name (UTF-8), which the character's file is named after.
// It never leads out of its folder: separators, control characters and what the file systems
// cannot hold become "_", and a name that would be hidden, read as an option, or be a reserved
// device name gets a safe form.
std::string safeFileStem(std::string_view utf8);

// The file name, without its extension, of the character `number` (from 1) of a batch: its name,
// and its number unless the name has it already.
std::string memberFileStem(const TPostava& postava, std::uint64_t number, bool nameHasNumber);

// Whether anything is at the path, a dangling link included: a file written into a folder
// replaces none of it. At an output the user `named`, a pipe or a device (/dev/null, a FIFO) is
// written into, not replaced, and counts as nothing.
bool isTaken(const std::filesystem::path& path, bool named);

}  // namespace kex
