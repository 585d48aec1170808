// A fresh folder for one test, and the small file helpers the tests share.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "files/chyby.h"

#ifndef _WIN32
#include <sys/types.h>
#endif

namespace kex::testing {

namespace fs = std::filesystem;

class TempFolder : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  fs::path slozka;
};

std::string readBytes(const fs::path& cesta);
void writeBytes(const fs::path& cesta, std::string_view bytes);
// The names in a folder, sorted.
std::string listFolder(const fs::path& slozka);

#ifndef _WIN32
// The code `krok` returns when run by a user whom file permissions bind. Under root it runs
// in a child process that has become the user "nobody", after `slozka` and everything in it
// has been given to that user; nullopt when that cannot be done (no such user, or a folder
// above `slozka` closed to others).
std::optional<IoKod> runUnprivileged(const fs::path& slozka, const std::function<IoKod()>& krok);

// The code `krok` returns in a child process; nullopt when the child ends without returning
// (it was killed, or `krok` ended it).
std::optional<IoKod> runInChild(const std::function<IoKod()>& krok);

// The code `krok` returns in a child process that has become the user "nobody"; no file is
// given to that user. nullopt when the child cannot become it.
std::optional<IoKod> runAsNobody(const std::function<IoKod()>& krok);

// The user id of "nobody", whom runUnprivileged and runAsNobody become.
inline constexpr uid_t NobodyId = 65534;
#endif

}  // namespace kex::testing
