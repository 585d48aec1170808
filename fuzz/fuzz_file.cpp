// libFuzzer's entry: every input is a character file that the user points the program at.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/file_check.h"
#include "tests/support/temp_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const kex::testing::TempFolder slozka;  // one per fuzzing process
  if (slozka.path().empty()) {
    std::perror("kex fuzz: cannot create a temp folder");
    std::abort();
  }
  const std::string chyba = kex::fuzz::CheckFile({data, size}, slozka.path());
  if (!chyba.empty()) {
    std::fprintf(stderr, "kex fuzz: %s\n", chyba.c_str());
    std::abort();
  }
  return 0;
}
