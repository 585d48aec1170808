/*
 * Replaces files with content that a ContentSource hands over in pieces, then reads the folder
 * back. Pieces passes its text to the write callback in order, and either finishes or stops with
 * an error after the first piece. Each test tries an existing file and a new name, and lists the
 * folder so that a leftover would show.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "files/system_file.h"
#include "tests/support/folder_test.h"

namespace kex {
namespace {

using testing::listFolder;
using testing::readBytes;
using testing::writeBytes;

// Content in three pieces, or one that fails after its first piece.
class Pieces final : public ContentSource {
 public:
  explicit Pieces(bool selze) : selze_(selze) {}
  // 4 + 4 + 7 bytes, CR and LF included: the sum of the pieces in writeTo, so the two change
  // together.
  std::uint64_t size() const override { return 15; }
  int writeTo(const std::function<int(std::string_view)>& write) const override {
    for (const char* kus : {"one,", "two,", "three\r\n"}) {
      if (const int chyba = write(kus)) return chyba;
      if (selze_) return EACCES;  // an error the replace would otherwise meet by rewriting in place
    }
    return 0;
  }

 private:
  bool selze_;
};

class ReplaceFromSource : public testing::FolderTest {};

TEST_F(ReplaceFromSource, JoinsThePiecesAsTheContent) {
  const auto cil = slozka / "batch.csv";
  writeBytes(cil, "an older and longer content");
  const Pieces obsah(false);
  EXPECT_EQ(replaceFile(cil, obsah), ioOk);
  EXPECT_EQ(readBytes(cil), "one,two,three\r\n");
  EXPECT_EQ(replaceFile(slozka / "new.csv", obsah), ioOk);
  EXPECT_EQ(readBytes(slozka / "new.csv"), "one,two,three\r\n");
  EXPECT_EQ(listFolder(slozka), "batch.csv new.csv");
}

TEST_F(ReplaceFromSource, AFailingSourceLeavesTheFileAsItWas) {
  const auto cil = slozka / "batch.csv";
  writeBytes(cil, "old");
  const Pieces obsah(true);
  EXPECT_NE(replaceFile(cil, obsah), ioOk);
  EXPECT_EQ(readBytes(cil), "old");
  EXPECT_NE(replaceFile(slozka / "new.csv", obsah), ioOk);
  EXPECT_EQ(listFolder(slozka), "batch.csv");
}

}  // namespace
}  // namespace kex
