// The fixture of the POSIX save suites: a fresh folder, and a cache folder of the test's own,
// which any user may write, for the copies that rewrites in place keep aside.
#pragma once

#include <sys/stat.h>

#include <cstdlib>

#include "files/system_file.h"
#include "tests/support/folder_test.h"

namespace kex::testing {

class SaveTest : public FolderTest {
 protected:
  void SetUp() override {
    FolderTest::SetUp();
    ASSERT_FALSE(mezipamet_.path().empty());
    ASSERT_EQ(::chmod(mezipamet_.path().c_str(), 01777), 0);
    ::setenv("XDG_CACHE_HOME", mezipamet_.path().c_str(), 1);
  }
  void TearDown() override {
    setWriteStepHook(nullptr);
    FolderTest::TearDown();
  }

 private:
  TempFolder mezipamet_;
};

}  // namespace kex::testing
