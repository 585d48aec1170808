// The fixture of the POSIX save suites: a fresh folder, and a cache folder of the test's own,
// which any user may write, for the copies that rewrites in place keep aside.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "files/system_file.h"
#include "tests/support/folder_test.h"

namespace kex::testing {

// What a file held before a save, and a record's worth of what the save writes.
inline const std::string Stare = "old content";
inline const std::string Nove = std::string(508, 'N');

class SaveTest : public FolderTest {
 protected:
  // A file of the test's folder with this content.
  fs::path file(const std::string& jmeno, const std::string& obsah = Stare) {
    writeBytes(slozka / jmeno, obsah);
    return slozka / jmeno;
  }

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
