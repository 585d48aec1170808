/*
 * Numbers the members from 1 across the rows and returns the first name that nameProblem rejects,
 * or nothing.
 */
#include "formats/recipe_check.h"

#include <algorithm>

#include "model/jmeno.h"

namespace kex::formats {

std::optional<RecipeProblem> namesProblem(const Druzina& recipe) {
  std::uint64_t last = 0;
  for (std::size_t r = 0; r < recipe.radky.size(); ++r) {
    // Rows of 2 and 3 members cover the numbers 1 to 2, then 3 to 5.
    const std::uint64_t first = last + 1;
    last += recipe.radky[r].pocet;
    // Stops at the list's end, so a huge pocet adds no passes.
    for (std::uint64_t n = first; n <= std::min<std::uint64_t>(last, recipe.jmena.size()); ++n)
      if (auto problem = nameProblem(*JmenoClena(recipe, r, n))) return RecipeProblem{0, std::move(*problem)};
    if (last > recipe.jmena.size() && !recipe.radky[r].jmeno.empty())
      if (auto problem = nameProblem(*JmenoClena(recipe, r, last))) return RecipeProblem{r + 1, std::move(*problem)};
  }
  return std::nullopt;
}

}  // namespace kex::formats
