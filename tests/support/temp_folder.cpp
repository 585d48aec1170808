#include "tests/support/temp_folder.h"

#include <stdlib.h>  // mkdtemp

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>
#include <vector>

namespace kex::testing {

TempFolder::TempFolder() {
  std::error_code chyba;
  const fs::path zaklad = fs::temp_directory_path(chyba);
  if (chyba) return;
#ifdef _WIN32
  // A folder of a name no other test has taken, as mkdtemp makes one elsewhere.
  std::random_device nahoda;
  for (int pokus = 0; pokus < 100; ++pokus) {
    const fs::path slozka = zaklad / ("kex-test-" + std::to_string(nahoda()));
    if (fs::create_directory(slozka, chyba)) {
      path_ = slozka;
      return;
    }
  }
#else
  std::string vzor = (zaklad / "kex-test-XXXXXX").string();
  if (::mkdtemp(vzor.data()) != nullptr) path_ = vzor;
#endif
}

TempFolder::~TempFolder() {
  if (path_.empty()) return;
  // Open up what a test closed, so that everything can be removed.
  std::error_code chyba;
  for (auto it = fs::recursive_directory_iterator(path_, chyba); !chyba && it != fs::end(it); it.increment(chyba)) {
    if (!it->is_symlink()) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, chyba);
  }
  fs::remove_all(path_, chyba);
}

std::string readBytes(const fs::path& cesta) {
  std::ifstream in(cesta, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool writeBytes(const fs::path& cesta, std::string_view bytes) {
  std::ofstream out(cesta, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out.flush());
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
