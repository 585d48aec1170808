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
  IoKod save(const std::filesystem::path& target, bool commit) {
    OutputFile file;
    if (const IoKod code = file.open(target)) return code;
    for (const char* piece : {"one,", "two,", "three\r\n"}) {
      if (const IoKod code = file.write(piece)) return code;
    }
    return commit ? file.commit() : ioOk;
  }
};

TEST_F(SaveInPieces, JoinsThePiecesAsTheContent) {
  const auto target = slozka / "batch.csv";
  writeBytes(target, "an older and longer content");
  EXPECT_EQ(save(target, true), ioOk);
  EXPECT_EQ(readBytes(target), "one,two,three\r\n");
  EXPECT_EQ(save(slozka / "new.csv", true), ioOk);
  EXPECT_EQ(readBytes(slozka / "new.csv"), "one,two,three\r\n");
  EXPECT_EQ(listFolder(slozka), "batch.csv new.csv");
}

TEST_F(SaveInPieces, ASaveDroppedBeforeItsCommitLeavesTheFileAsItWas) {
  const auto target = slozka / "batch.csv";
  writeBytes(target, "old");
  EXPECT_EQ(save(target, false), ioOk);
  EXPECT_EQ(readBytes(target), "old");
  EXPECT_EQ(save(slozka / "new.csv", false), ioOk);
  EXPECT_EQ(listFolder(slozka), "batch.csv");
}

}  // namespace
}  // namespace kex
