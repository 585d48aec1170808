// The system's error numbers under the program's codes (POSIX's errno).
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "files/chyby.h"

namespace kex {
namespace {

TEST(KodChybySystemu, GroupsTheSystemsErrorsUnderTheProgramsCodes) {
  // clang-format off
  const std::pair<int, const char*> errors[] = {
      {ENOENT, "File not found"},        {ENOTDIR, "File not found"},
      {ENAMETOOLONG, "Invalid filename"}, {EMFILE, "Too many open files"},
      {ENFILE, "Too many open files"},   {EACCES, "File access denied"},
      {EISDIR, "File access denied"},    {EROFS, "File access denied"},
      {ENOSPC, "Disk full"},             {EDQUOT, "Disk full"},
  };
  // clang-format on
  for (const auto& [number, message] : errors) EXPECT_EQ(ZpravaChyby(KodChybySystemu(number)), message) << number;
}

TEST(KodChybySystemu, KeepsAnUnmappedErrorApartFromTheCodeOfTheSameNumber) {
  // EIO has the number of "File access denied" and ENXIO that of a code no one lists.
  for (const int number : {EIO, ENXIO, ENOMEM}) {
    const IoKod code = KodChybySystemu(number);
    EXPECT_NE(code, number);
    EXPECT_EQ(ZpravaChyby(code), "I/O error " + std::to_string(number));
  }
}

TEST(KodChybySystemu, ReadsTheFaultsOfANameFromACallOnAnOpenFileAsTheirNumbers) {
  // A flush to disk or a write that fails with EINVAL has no name to blame.
  for (const int number : {EINVAL, ENOENT, ENAMETOOLONG}) {
    EXPECT_EQ(ZpravaChyby(KodChybySystemu(number, SystemCall::OnOpenFile)), "I/O error " + std::to_string(number));
  }
  EXPECT_EQ(ZpravaChyby(KodChybySystemu(ENOSPC, SystemCall::OnOpenFile)), "Disk full");
  EXPECT_EQ(ZpravaChyby(KodChybySystemu(EACCES, SystemCall::OnOpenFile)), "File access denied");
}

}  // namespace
}  // namespace kex
