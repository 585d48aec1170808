/*
 * Gives each test a folder of its own, made in SetUp and removed with its contents in TearDown,
 * and reads, writes and lists files in a form that tests can compare as strings.
 */
#include "temp_folder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace kex::testing {

void TempFolder::SetUp() {
#ifdef _WIN32
  // A folder of a name no other test has taken, as mkdtemp makes one elsewhere.
  std::random_device nahoda;
  // create_directory returns false for a folder that exists already, so a taken name leads to
  // another draw.
  do {
    slozka = fs::temp_directory_path() / ("kex-files-" + std::to_string(nahoda()));
  } while (!fs::create_directory(slozka));
#else
  std::string vzor = (fs::temp_directory_path() / "kex-files-XXXXXX").string();
  // mkdtemp replaces the XXXXXX inside the buffer, so vzor has to be writable and holds the real
  // name afterwards.
  ASSERT_NE(::mkdtemp(vzor.data()), nullptr);
  slozka = vzor;
#endif
}

void TempFolder::TearDown() {
  // Open up what a test closed, so that everything can be removed.
  std::error_code chyba;
  for (auto it = fs::recursive_directory_iterator(slozka, chyba); !chyba && it != fs::end(it); it.increment(chyba)) {
    // Links are left out because permissions would follow them and change a target that may lie
    // outside the folder.
    if (!it->is_symlink()) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, chyba);
  }
  fs::remove_all(slozka, chyba);
}

std::string readBytes(const fs::path& cesta) {
  std::ifstream in(cesta, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& cesta, std::string_view bytes) {
  std::ofstream out(cesta, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string listFolder(const fs::path& slozka) {
  std::vector<std::string> jmena;
  for (const auto& e : fs::directory_iterator(slozka)) jmena.push_back(e.path().filename().string());
  std::sort(jmena.begin(), jmena.end());
  std::string seznam;
  for (const auto& j : jmena) seznam += (seznam.empty() ? "" : " ") + j;
  return seznam;
}

}  // namespace kex::testing
