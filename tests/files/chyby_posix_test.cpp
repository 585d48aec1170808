// The system's error numbers under the program's codes (POSIX's errno).
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "files/chyby.h"

namespace kex {
namespace {

TEST(KodChybySystemu, GroupsTheSystemsErrorsUnderTheProgramsCodes) {
  // clang-format off
  const std::pair<int, const char*> chyby[] = {
      {ENOENT, "File not found"},        {ENOTDIR, "File not found"},
      {ENAMETOOLONG, "Invalid filename"}, {EMFILE, "Too many open files"},
      {ENFILE, "Too many open files"},   {EACCES, "File access denied"},
      {EISDIR, "File access denied"},    {EROFS, "File access denied"},
      {ENOSPC, "Disk full"},             {EDQUOT, "Disk full"},
  };
  // clang-format on
  for (const auto& [cislo, zprava] : chyby) EXPECT_EQ(ZpravaChyby(KodChybySystemu(cislo)), zprava) << cislo;
}

TEST(KodChybySystemu, KeepsAnUnmappedErrorApartFromTheCodeOfTheSameNumber) {
  // EIO has the number of "File access denied" and ENXIO that of a code no one lists.
  for (const int cislo : {EIO, ENXIO, ENOMEM}) {
    const IoKod kod = KodChybySystemu(cislo);
    EXPECT_NE(kod, cislo);
    EXPECT_EQ(ZpravaChyby(kod), "I/O error " + std::to_string(cislo));
  }
}

TEST(KodChybySystemu, ReadsTheFaultsOfANameFromACallOnAnOpenFileAsTheirNumbers) {
  // A flush to disk or a write that fails with EINVAL has no name to blame.
  for (const int cislo : {EINVAL, ENOENT, ENAMETOOLONG}) {
    EXPECT_EQ(ZpravaChyby(KodChybySystemu(cislo, SystemCall::OnOpenFile)), "I/O error " + std::to_string(cislo));
  }
  EXPECT_EQ(ZpravaChyby(KodChybySystemu(ENOSPC, SystemCall::OnOpenFile)), "Disk full");
  EXPECT_EQ(ZpravaChyby(KodChybySystemu(EACCES, SystemCall::OnOpenFile)), "File access denied");
}

}  // namespace
}  // namespace kex
