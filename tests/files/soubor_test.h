// The fixtures of the character file's suites, shared by the one of every system and the POSIX one.
#pragma once

#include <string>

#include "files/export.h"
#include "files/soubor.h"
#include "tests/support/bytes.h"
#include "tests/support/folder_test.h"

namespace kex::testing {

class CharacterFile : public FolderTest {
 protected:
  const TPostava postava = patterned(11);
};

// Saving and exporting share their failures; each must leave the old target as it was.
class WritingFails : public FolderTest {
 protected:
  using Write = IoKod (*)(const TPostava&, const fs::path&);
  static constexpr Write Writes[] = {&UlozPostavu, &ExportujPostavu};
  const TPostava postava = patterned(11);
  const std::string old = "old content";
};

}  // namespace kex::testing
