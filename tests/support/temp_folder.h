// A fresh folder for a test, and the file helpers the suites share.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kex::testing {

namespace fs = std::filesystem;

// A fresh folder under the system's temp folder, removed with everything in it at the end, also
// where a test took away the rights to it. `path()` is empty when the folder cannot be made.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The file's bytes; none for a file that cannot be read.
std::string readBytes(const fs::path& path);
// Whether all the bytes were written.
bool writeBytes(const fs::path& path, std::string_view bytes);
// The names in a folder, sorted and separated by spaces.
std::string listFolder(const fs::path& folder);

}  // namespace kex::testing
