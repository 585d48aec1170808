// Any bytes as a character file, through every command a user can give a loaded character.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace kex::fuzz {

// Writes the bytes to a file in `folder`, loads it and runs the commands on the record,
// checking each against the rules. Returns the first broken rule, or "" when all held.
std::string CheckFile(std::span<const std::uint8_t> bytes, const std::filesystem::path& folder);

}  // namespace kex::fuzz
