#include "web/recipe_form.h"

#include "formats/recipe.h"

namespace kex::web {

namespace {

// The "key = value" lines of a recipe's text, from a "[row]" to the next section.
std::vector<FormRow> rowsOfText(std::string_view text) {
  std::vector<FormRow> rows;
  bool inRow = false;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.starts_with('[')) {
      inRow = line == "[row]";
      if (inRow) rows.emplace_back();
      continue;
    }
    const auto equals = line.find(" = ");
    if (inRow && equals != std::string_view::npos)
      rows.back().emplace_back(line.substr(0, equals), line.substr(equals + 3));
  }
  return rows;
}

}  // namespace

FormRead formOfRecipe(std::string_view text) {
  FormRead read;
  const formats::RecipeRead recipe = formats::readRecipe(text);
  if (!recipe.recipe) {
    read.line = recipe.line;
    read.error = recipe.error;
    return read;
  }
  // The writer's words for each value, so that the form shows what a saved file says.
  Druzina rows = *recipe.recipe;
  rows.jmena.clear();
  read.form.rows = rowsOfText(formats::writeRecipe(rows));
  for (const std::string& name : recipe.recipe->jmena) read.form.names += name + "\n";
  return read;
}

FormRecipe recipeOfForm(const RecipeForm& form) {
  FormRecipe out;
  std::string text = "kex-recipe 1\n";
  std::vector<std::size_t> rowOfLine = {0, 0};  // the header's line; a line's number is its index
  const auto add = [&](const std::string& line, std::size_t row) {
    text += line + "\n";
    rowOfLine.push_back(row);
  };
  for (std::size_t r = 0; r < form.rows.size(); ++r) {
    add("[row]", r + 1);
    for (const auto& [key, value] : form.rows[r]) {
      // A line end would start a line of its own in the file.
      if (key.find_first_of("\r\n=") != std::string::npos || value.find_first_of("\r\n") != std::string::npos) {
        out.row = r + 1;
        out.error = key + ": the value holds a line end";
        return out;
      }
      add(key + " = " + value, r + 1);
    }
  }
  if (!form.names.empty()) {
    add("[names]", 0);
    for (std::string_view names = form.names; !names.empty();) {
      const auto end = names.find('\n');
      std::string line(names.substr(0, end));
      names = end == std::string_view::npos ? std::string_view() : names.substr(end + 1);
      if (auto problem = formats::nameLineProblem(line)) {
        out.error = std::move(*problem);
        return out;
      }
      add(line, 0);
    }
  }
  const formats::RecipeRead read = formats::readRecipe(text);
  if (!read.recipe) {
    out.row = read.line < rowOfLine.size() ? rowOfLine[read.line] : 0;
    out.error = read.error;
    return out;
  }
  out.text = formats::writeRecipe(*read.recipe);
  return out;
}

}  // namespace kex::web
