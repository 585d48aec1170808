// A test fixture with a fresh folder for each test.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace kex::testing {

class FolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.path().empty()) << "no temp folder";
    slozka = folder_.path();
  }

  fs::path slozka;

 private:
  TempFolder folder_;
};

}  // namespace kex::testing
