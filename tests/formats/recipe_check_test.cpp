#include "formats/recipe_check.h"

#include <gtest/gtest.h>

#include "tests/support/straz.h"

namespace kex::formats {
namespace {

// A row of guards.
constexpr auto row = radekStraze;

TEST(NamesProblem, NamesTheRowOrTheListOfTheFirstNameThatCannotBeStored) {
  const std::string x39(39, 'x');
  const struct {
    Druzina recipe;
    std::optional<std::size_t> row;
    const char* mention;
  } cases[] = {
      {{{row(9, x39 + "{n}")}, {}}, std::nullopt, ""},
      // Ten members pad every number to two digits: the first name is already too long.
      {{{row(1, "ok"), row(9, x39 + "{n}")}, {}}, 2, "41 characters"},
      {{{row(2, "ok"), row(1, " ")}, {}}, 2, "blank"},
      {{{row(3, "Ω")}, {"Hron", "Ω {n}"}}, 0, "U+03A9"},
      {{{row(2, "")}, {}}, std::nullopt, ""},
  };
  for (const auto& c : cases) {
    const auto problem = namesProblem(c.recipe);
    ASSERT_EQ(problem.has_value(), c.row.has_value()) << c.mention << (problem ? problem->message : "");
    if (!problem) continue;
    EXPECT_EQ(problem->row, *c.row) << problem->message;
    EXPECT_NE(problem->message.find(c.mention), std::string::npos) << problem->message;
  }
}

}  // namespace
}  // namespace kex::formats
