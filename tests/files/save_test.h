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
inline const std::string OldContent = "old content";
inline const std::string NewContent = std::string(508, 'N');

class SaveTest : public FolderTest {
 protected:
  // A file of the test's folder with this content.
  fs::path file(const std::string& name, const std::string& content = OldContent) {
    writeBytes(slozka / name, content);
    return slozka / name;
  }

  void SetUp() override {
    FolderTest::SetUp();
    ASSERT_FALSE(cache_.path().empty());
    ASSERT_EQ(::chmod(cache_.path().c_str(), 01777), 0);
    ::setenv("XDG_CACHE_HOME", cache_.path().c_str(), 1);
  }
  void TearDown() override {
    setWriteStepHook(nullptr);
    FolderTest::TearDown();
  }

 private:
  TempFolder cache_;
};

}  // namespace kex::testing
