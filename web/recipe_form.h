// A party's recipe as the page's form holds it: rows of the recipe file's "key = value" pairs,
// and the names one a line. The recipe file's own reader checks the form, so the form takes what
// a file takes and says what is wrong as a file's reader says it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kex::web {

using FormRow = std::vector<std::pair<std::string, std::string>>;  // key, value

struct RecipeForm {
  std::vector<FormRow> rows;
  std::string names;  // one a line
};

// A form from a recipe file's text, or the file's line (from 1) and what is wrong with it.
struct FormRead {
  RecipeForm form;
  std::size_t line = 0;
  std::string error;
};
FormRead formOfRecipe(std::string_view text);

// The recipe file of a form, as the recipe writer writes it; or, when the form does not make a
// recipe, the row (from 1; 0 for the names or the whole) and what is wrong.
struct FormRecipe {
  std::string text;
  std::size_t row = 0;
  std::string error;
};
FormRecipe recipeOfForm(const RecipeForm& form);

}  // namespace kex::web
