// A party's recipe as a small text file (doc/recipe.md), and a list of names, one a line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/druzina.h"

namespace kex::formats {

// A recipe read, or why not: the line (from 1) and what is wrong with it.
struct RecipeRead {
  std::optional<Druzina> recipe;
  std::size_t line = 0;
  std::string error;
};

RecipeRead readRecipe(std::string_view text);
// The recipe's text, which readRecipe reads back as the same recipe.
std::string writeRecipe(const Druzina& recipe);

// Why a line of a list of names is no name in a recipe's [names]: a section's start, which would
// take the names after it, or a comment, which is skipped; nothing for a name or a blank line.
std::optional<std::string> nameLineProblem(std::string_view line);

// The names of a list, one a line, without blank lines and line ends.
std::vector<std::string> readNameList(std::string_view text);

// "elf,kroll", "any" or one name: the codes, or none when a name is not known.
std::optional<std::vector<std::uint8_t>> parseRaces(std::string_view utf8);
std::optional<std::vector<std::uint8_t>> parseClasses(std::string_view utf8);

}  // namespace kex::formats
