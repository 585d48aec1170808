/*
 * Gives a test its own folder under the system's temp folder and takes it away again when the
 * object ends, next to small helpers that read, write and list files. The constructor leaves path_
 * empty when no folder could be made, and the destructor then has nothing to do.
 */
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
  std::error_code error;
  const fs::path base = fs::temp_directory_path(error);
  if (error) return;
#ifdef _WIN32
  // A folder of a name no other test has taken, as mkdtemp makes one elsewhere.
  std::random_device random;
  // create_directory returns false for a folder that already exists, so a taken name leads to
  // another try.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path folder = base / ("kex-test-" + std::to_string(random()));
    if (fs::create_directory(folder, error)) {
      path_ = folder;
      return;
    }
  }
#else
  // mkdtemp writes the chosen name over the X's, so pattern is the real path afterwards.
  std::string pattern = (base / "kex-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
#endif
}

TempFolder::~TempFolder() {
  if (path_.empty()) return;
  // Open up what a test closed, so that everything can be removed.
  std::error_code error;
  // Rights are added to a folder before increment steps into it.
  for (auto it = fs::recursive_directory_iterator(path_, error); !error && it != fs::end(it); it.increment(error)) {
    // Changing a link's rights would reach its target, perhaps outside the folder.
    if (!it->is_symlink()) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
  }
  fs::remove_all(path_, error);
}

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool writeBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Buffered bytes may fail only when flushed, so the result is taken after that.
  return static_cast<bool>(out.flush());
}

std::string listFolder(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  // Directory order is unspecified; sorting makes the list comparable.
  std::sort(names.begin(), names.end());
  std::string list;
  for (const auto& name : names) list += (list.empty() ? "" : " ") + name;
  return list;
}

}  // namespace kex::testing
