// The character file on every system: the record byte for byte, and what a refused path leaves.
#include "files/soubor.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/files/soubor_test.h"

namespace kex {
namespace {

using testing::bytesOf;
using testing::CharacterFile;
using testing::listFolder;
using testing::patterned;
using testing::readBytes;
using testing::writeBytes;
using testing::WritingFails;
namespace fs = std::filesystem;

#ifdef _WIN32
// Windows' own number 3, which is the program's code 3.
constexpr IoKod MissingFolder = ioInvalidFilename;
#else
// POSIX gives the same error, ENOENT, for a missing folder on the way as for a missing file.
constexpr IoKod MissingFolder = ioFileNotFound;
#endif

// Paths no file can be read from or written to, and the code each gives. The test's folder holds
// a folder "slozka".
struct RefusedPath {
  // Printed when a check fails, to tell which path of the table it was.
  const char* what;
  fs::path path;
  IoKod code;
};
// A name of 256 characters is one more than common file systems allow. The length 4 given to the
// string keeps the zero byte and the "b" after it; without it the text would end at "/a", and a
// save that cut the path there would create a file "a".
std::vector<RefusedPath> refusedPaths(const fs::path& folder) {
  return {
      {"missing folder", folder / "neni" / "postava.kex", MissingFolder},
      {"folder as the file", folder / "slozka", ioAccessDenied},
      {"name too long", folder / std::string(256, 'x'), ioInvalidFilename},
      {"zero byte in the name", fs::path(folder.string() + std::string("/a\0b", 4)), ioInvalidFilename},
#ifdef _WIN32
      {"a character no name holds", folder / "a<b.kex", ioInvalidFilename},
#endif
  };
}

// The old file of 1000 bytes is longer than the record, so bytes of it left at the end would show
// in the comparison.
TEST_F(CharacterFile, SavesTheRecordByteForByteAndLoadsItBack) {
  const fs::path path = slozka / "postava.kex";
  writeBytes(path, std::string(1000, 'x'));  // a longer file is cut to the record

  ASSERT_EQ(UlozPostavu(postava, path), ioOk);
  EXPECT_EQ(readBytes(path), bytesOf(postava));

  // Starts from another pattern than the saved one, so the comparison cannot pass unless the load
  // really filled it.
  TPostava loaded = patterned(200);
  ASSERT_EQ(NactiPostavu(loaded, path), ioOk);
  EXPECT_EQ(bytesOf(loaded), bytesOf(postava));
  EXPECT_EQ(listFolder(slozka), "postava.kex");
}

// The file has 508 + 92 = 600 bytes; the surplus is neither an error nor part of the character.
TEST_F(CharacterFile, LoadsTheFirst508BytesOfALongerFile) {
  const std::string content = bytesOf(patterned(3)) + std::string(92, '\x7f');
  writeBytes(slozka / "dlouhy.kex", content);
  TPostava loaded = postava;
  ASSERT_EQ(NactiPostavu(loaded, slozka / "dlouhy.kex"), ioOk);
  EXPECT_EQ(bytesOf(loaded), content.substr(0, VelikostPostavy));
}

// Tries every length from 0 to one byte below the record. The file holds pattern 90 and the
// character pattern 11, so a load that copied the bytes it got before finding the end would be
// seen.
TEST_F(CharacterFile, RefusesAShortFileAndKeepsTheCharacter) {
  const std::string content = bytesOf(patterned(90));
  for (std::size_t length = 0; length < VelikostPostavy; ++length) {
    writeBytes(slozka / "kratky.kex", content.substr(0, length));
    TPostava loaded = postava;
    ASSERT_EQ(NactiPostavu(loaded, slozka / "kratky.kex"), ioReadBeyondEnd) << length;
    ASSERT_EQ(bytesOf(loaded), bytesOf(postava)) << length;
  }
}

// A browser hands over a file's bytes, not the file: read so, they give what the file gives.
TEST_F(CharacterFile, TheBytesOfAFileLoadAsTheFileDoes) {
  const std::string content = bytesOf(patterned(7)) + std::string(92, '\x7f');
  // Nothing, one byte, one byte short, the exact record and 600 bytes: both sides of the boundary
  // where loading begins to succeed.
  for (const std::size_t length :
       {std::size_t{0}, std::size_t{1}, VelikostPostavy - 1, VelikostPostavy, content.size()}) {
    writeBytes(slozka / "soubor.kex", content.substr(0, length));
    TPostava fromFile = postava;
    TPostava fromBytes = postava;
    // The two overloads are compared with each other, code and character alike; the tests above
    // fix what the file's one must give.
    EXPECT_EQ(NactiPostavu(fromBytes, std::string_view(content).substr(0, length)),
              NactiPostavu(fromFile, slozka / "soubor.kex"))
        << length;
    EXPECT_EQ(bytesOf(fromBytes), bytesOf(fromFile)) << length;
  }
}

// refusedPaths counts on the folder "slozka" being there. The missing file is added only for
// loading, since a save would simply create it.
TEST_F(CharacterFile, ReportsWhatTheSystemRefuses) {
  fs::create_directory(slozka / "slozka");
  auto cases = refusedPaths(slozka);
  cases.push_back({"missing file", slozka / "neni.kex", ioFileNotFound});
  cases.push_back({"empty name", fs::path(), ioInvalidFilename});
  for (const auto& c : cases) {
    TPostava loaded = postava;
    EXPECT_EQ(NactiPostavu(loaded, c.path), c.code) << c.what;
    EXPECT_EQ(bytesOf(loaded), bytesOf(postava)) << c.what;
  }
}

// The u8 literals give the names as UTF-8 whatever the compiler's own character set. Saving,
// loading and exporting each have to pass such a path on unharmed.
TEST_F(CharacterFile, WorksWithCzechLettersAndSpacesInThePath) {
  const fs::path folder = slozka / u8"Moje postavy" / u8"Příliš žluťoučký kůň";
  fs::create_directories(folder);
  ASSERT_EQ(UlozPostavu(postava, folder / u8"Bezejmenný hrdina.kex"), ioOk);
  TPostava loaded = patterned(0);
  ASSERT_EQ(NactiPostavu(loaded, folder / u8"Bezejmenný hrdina.kex"), ioOk);
  EXPECT_EQ(bytesOf(loaded), bytesOf(postava));
  ASSERT_EQ(ExportujPostavu(postava, folder / u8"Bezejmenný hrdina.txt"), ioOk);
  EXPECT_EQ(readBytes(folder / u8"Bezejmenný hrdina.txt"), TextExportu(postava));
}

// Both writers go through the whole table, and the folder is checked after every path, so a
// leftover is reported with the case that made it. The file inside "slozka" shows that a folder
// given as the target keeps its content.
TEST_F(WritingFails, OnAPathTheSystemRefuses) {
  fs::create_directory(slozka / "slozka");
  writeBytes(slozka / "slozka" / "uvnitr.kex", old);
  for (const Write write : Writes) {
    for (const auto& c : refusedPaths(slozka)) {
      EXPECT_EQ(write(postava, c.path), c.code) << c.what;
      EXPECT_EQ(listFolder(slozka), "slozka") << c.what;  // nothing left behind, no "a" made
      EXPECT_EQ(readBytes(slozka / "slozka" / "uvnitr.kex"), old) << c.what;
    }
  }
}

}  // namespace
}  // namespace kex
