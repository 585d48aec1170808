// A save handed over piece by piece: the pieces joined are the content, and a save that is
// dropped before its commit leaves everything as it was.
#include <gtest/gtest.h>

#include "files/system_file.h"
#include "tests/support/folder_test.h"

namespace kex {
namespace {

using testing::listFolder;
using testing::readBytes;
using testing::writeBytes;

class SaveInPieces : public testing::FolderTest {
 protected:
  IoKod save(const std::filesystem::path& cil, bool commit) {
    OutputFile soubor;
    if (const IoKod kod = soubor.open(cil)) return kod;
    for (const char* kus : {"one,", "two,", "three\r\n"}) {
      if (const IoKod kod = soubor.write(kus)) return kod;
    }
    return commit ? soubor.commit() : ioOk;
  }
};

TEST_F(SaveInPieces, JoinsThePiecesAsTheContent) {
  const auto cil = slozka / "batch.csv";
  writeBytes(cil, "an older and longer content");
  EXPECT_EQ(save(cil, true), ioOk);
  EXPECT_EQ(readBytes(cil), "one,two,three\r\n");
  EXPECT_EQ(save(slozka / "new.csv", true), ioOk);
  EXPECT_EQ(readBytes(slozka / "new.csv"), "one,two,three\r\n");
  EXPECT_EQ(listFolder(slozka), "batch.csv new.csv");
}

TEST_F(SaveInPieces, ASaveDroppedBeforeItsCommitLeavesTheFileAsItWas) {
  const auto cil = slozka / "batch.csv";
  writeBytes(cil, "old");
  EXPECT_EQ(save(cil, false), ioOk);
  EXPECT_EQ(readBytes(cil), "old");
  EXPECT_EQ(save(slozka / "new.csv", false), ioOk);
  EXPECT_EQ(listFolder(slozka), "batch.csv");
}

}  // namespace
}  // namespace kex
