// The file calls on Windows: the system's own error numbers, the read-only attribute, the
// replace and what a failure at each of its steps leaves.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include "files/export.h"
#include "files/soubor.h"
#include "files/system_file.h"
#include "tests/support/bytes.h"
#include "tests/support/folder_test.h"

namespace kex {
namespace {

using testing::listFolder;
using testing::readBytes;
using testing::writeBytes;
namespace fs = std::filesystem;

const std::string OldContent = "old content";

using testing::bytesOf;
using testing::patterned;

// The names in a folder, sorted, by the system's own listing, which takes any path.
std::vector<std::wstring> namesIn(const std::wstring& slozka) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found{};
  const HANDLE h = ::FindFirstFileW((slozka + L"\\*").c_str(), &found);
  if (h == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") names.push_back(name);
  } while (::FindNextFileW(h, &found));
  ::FindClose(h);
  std::sort(names.begin(), names.end());
  return names;
}

TEST(KodChybySystemu, KeepsWindowsOwnNumbersOfTheProgramsCodes) {
  const std::pair<DWORD, const char*> errors[] = {
      {ERROR_FILE_NOT_FOUND, "File not found"},
      {ERROR_PATH_NOT_FOUND, "Invalid filename"},
      {ERROR_TOO_MANY_OPEN_FILES, "Too many open files"},
      {ERROR_ACCESS_DENIED, "File access denied"},
      {ERROR_INVALID_NAME, "Invalid filename"},
      {ERROR_SHARING_VIOLATION, "File access denied"},
      {ERROR_HANDLE_EOF, "Read beyond end of file"},
      {ERROR_DISK_FULL, "Disk full"},
      {ERROR_HANDLE_DISK_FULL, "Disk full"},
      {ERROR_NOT_READY, "I/O error 21"},
      {ERROR_CRC, "I/O error 23"},
  };
  for (const auto& [number, message] : errors) {
    EXPECT_EQ(ZpravaChyby(KodChybySystemu(static_cast<int>(number))), message) << number;
  }
  for (const DWORD number :
       {ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND, ERROR_TOO_MANY_OPEN_FILES, ERROR_ACCESS_DENIED}) {
    EXPECT_EQ(KodChybySystemu(static_cast<int>(number)), static_cast<IoKod>(number));
  }
  // A fault of the name means nothing from a call on a file already open.
  EXPECT_EQ(ZpravaChyby(KodChybySystemu(ERROR_FILE_NOT_FOUND, SystemCall::OnOpenFile)), "I/O error 2");
}

class WindowsFile : public testing::FolderTest {
 protected:
  using Write = IoKod (*)(const TPostava&, const fs::path&);
  static constexpr Write Writes[] = {&UlozPostavu, &ExportujPostavu};
  const TPostava postava = patterned(11);
};

TEST_F(WindowsFile, ReadsTheStandardLibrarysErrorsAsWindowsOwn) {
  // The standard library reports this one with the C runtime's errno (ENOTDIR, 20), which as
  // Windows' number 20 would read "I/O error 20"; Windows itself calls it a missing path.
  writeBytes(slozka / "soubor", OldContent);
  std::error_code error;
  fs::create_directories(slozka / "soubor" / "slozka", error);
  ASSERT_TRUE(error);
  EXPECT_EQ(KodChybySystemu(error), KodChybySystemu(ERROR_PATH_NOT_FOUND));
  EXPECT_EQ(KodChybySystemu(std::error_code(ERROR_ACCESS_DENIED, std::system_category())), ioAccessDenied);
  EXPECT_EQ(ZpravaChyby(KodChybySystemu(std::make_error_code(std::errc::file_exists))),
            "I/O error " + std::to_string(EEXIST));
}

TEST_F(WindowsFile, RefusesAReadOnlyFileAndKeepsIt) {
  const fs::path path = slozka / "chraneny.kex";
  writeBytes(path, OldContent);
  ASSERT_TRUE(::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
  for (const Write write : Writes) EXPECT_EQ(ZpravaChyby(write(postava, path)), "File access denied");
  EXPECT_EQ(::GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_READONLY, DWORD{FILE_ATTRIBUTE_READONLY});
  ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(readBytes(path), OldContent);
  EXPECT_EQ(listFolder(slozka), "chraneny.kex");
}

TEST_F(WindowsFile, WritesTheSameBytesAsEverywhereUnderCzechNamesAndLongPaths) {
  // Past the old limit of 260 characters for a whole path.
  fs::path deep = slozka / u8"Příliš žluťoučký kůň";
  while (deep.native().size() < 300) deep /= std::string(60, 'd');
  fs::create_directories(deep);
  for (const fs::path& path : {slozka / u8"Bezejmenný hrdina", deep / u8"úpěl ďábelské ódy"}) {
    const fs::path kex = fs::path(path).concat(".kex"), txt = fs::path(path).concat(".txt");
    ASSERT_EQ(UlozPostavu(postava, kex), ioOk) << kex;
    ASSERT_EQ(UlozPostavu(postava, kex), ioOk) << kex;  // the replace of an existing file
    TPostava loaded = patterned(0);
    ASSERT_EQ(NactiPostavu(loaded, kex), ioOk);
    EXPECT_EQ(bytesOf(loaded), bytesOf(postava));
    ASSERT_EQ(ExportujPostavu(postava, txt), ioOk);
    EXPECT_EQ(readBytes(txt), TextExportu(postava));  // CR LF as written, no text mode
  }
  // The two files and nothing else: no temporary file is left. The test's own calls reach
  // so deep a folder only by the long form of its path.
  const std::wstring longPath = LR"(\\?\)" + deep.native();
  EXPECT_EQ(namesIn(longPath), (std::vector<std::wstring>{LR"(úpěl ďábelské ódy.kex)", LR"(úpěl ďábelské ódy.txt)"}));
  for (const std::wstring& name : namesIn(longPath)) ::DeleteFileW((longPath + L"\\" + name).c_str());
  for (fs::path p = deep; p != slozka; p = p.parent_path()) ::RemoveDirectoryW((LR"(\\?\)" + p.native()).c_str());
}

TEST_F(WindowsFile, RewritesAHardLinkedFileSoThatEveryNameHasTheNewContent) {
  writeBytes(slozka / "prvni.kex", std::string(1000, 'x'));
  ASSERT_TRUE(::CreateHardLinkW((slozka / "druhy.kex").c_str(), (slozka / "prvni.kex").c_str(), nullptr));
  ASSERT_EQ(UlozPostavu(postava, slozka / "prvni.kex"), ioOk);
  EXPECT_EQ(readBytes(slozka / "prvni.kex"), bytesOf(postava));
  EXPECT_EQ(readBytes(slozka / "druhy.kex"), bytesOf(postava));
  EXPECT_EQ(listFolder(slozka), "druhy.kex prvni.kex");
}

TEST_F(WindowsFile, WritesIntoADeviceInsteadOfReplacingIt) {
  for (const Write write : Writes) EXPECT_EQ(write(postava, "NUL"), ioOk);
}

// The step a save is made to fail at, and the Windows error number it fails with.
WriteStep failingStep = WriteStep::Write;
DWORD failingError = 0;
int failStep(WriteStep step) { return step == failingStep ? static_cast<int>(failingError) : 0; }

class FailingStep : public testing::FolderTest {
 protected:
  void SetUp() override {
    testing::FolderTest::SetUp();
    setWriteStepHook(&failStep);
  }
  void TearDown() override {
    setWriteStepHook(nullptr);
    testing::FolderTest::TearDown();
  }
};

TEST_F(FailingStep, LeavesTheOldFileOrNoneAndNoTemporaryFile) {
  const TPostava postava = patterned(11);
  struct Case {
    WriteStep step;
    DWORD error;
    const char* message;
  };
  const Case cases[] = {
      {WriteStep::CreateNamed, ERROR_TOO_MANY_OPEN_FILES, "Too many open files"},
      {WriteStep::Write, ERROR_DISK_FULL, "Disk full"},
      {WriteStep::Flush, ERROR_CRC, "I/O error 23"},
      {WriteStep::Rename, ERROR_SHARING_VIOLATION, "File access denied"},
  };
  for (const auto& p : cases) {
    failingStep = p.step;
    failingError = p.error;
    writeBytes(slozka / "stary.kex", OldContent);
    EXPECT_EQ(ZpravaChyby(UlozPostavu(postava, slozka / "stary.kex")), p.message) << p.message;
    EXPECT_EQ(readBytes(slozka / "stary.kex"), OldContent) << p.message;
    EXPECT_EQ(ZpravaChyby(UlozPostavu(postava, slozka / "novy.kex")), p.message) << p.message;
    EXPECT_EQ(listFolder(slozka), "stary.kex") << p.message;
  }
}

TEST_F(FailingStep, InAFolderThatTakesNoNewFileRewritesAWritableFileInPlace) {
  const TPostava postava = patterned(11);
  failingStep = WriteStep::CreateNamed;
  failingError = ERROR_ACCESS_DENIED;
  writeBytes(slozka / "stary.kex", std::string(1000, 'x'));
  EXPECT_EQ(UlozPostavu(postava, slozka / "stary.kex"), ioOk);
  EXPECT_EQ(readBytes(slozka / "stary.kex"), bytesOf(postava));
  EXPECT_EQ(UlozPostavu(postava, slozka / "novy.kex"), ioAccessDenied);
  EXPECT_EQ(listFolder(slozka), "stary.kex");
}

}  // namespace
}  // namespace kex
