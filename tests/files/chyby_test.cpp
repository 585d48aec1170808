/*
 * Compares the text ZpravaChyby gives for each listed code with the expected message; 7 and 102
 * have no wording of their own and get "I/O error " with their number.
 */
#include "files/chyby.h"

#include <gtest/gtest.h>

namespace kex {
namespace {

TEST(ZpravaChyby, NamesEveryCodeOfTheProgram) {
  // clang-format off
  const std::pair<IoKod, const char*> messages[] = {
      {2, "File not found"},      {3, "Invalid filename"},        {4, "Too many open files"},
      {5, "File access denied"},  {100, "Read beyond end of file"}, {101, "Disk full"},
      {106, "Invalid numeric input"}, {7, "I/O error 7"},         {102, "I/O error 102"},
  };
  // clang-format on
  for (const auto& [code, message] : messages) EXPECT_EQ(ZpravaChyby(code), message) << code;
}

}  // namespace
}  // namespace kex
