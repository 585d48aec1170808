// What keeps a recipe's names from the members' records, named by where it is: kexgen's options
// and recipe files, and the window's "Nová družina", check a recipe so before making its party.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/druzina.h"

namespace kex::formats {

struct RecipeProblem {
  std::size_t row = 0;  // the row, from 1, whose name it is; 0 for the list of names
  std::string message;
};

// The first member's name that cannot be stored (model/jmeno.h): from the list (row 0) or from
// its row's name. A row's names are all as long as its last one, the numbers being padded.
std::optional<RecipeProblem> namesProblem(const Druzina& recipe);

}  // namespace kex::formats
