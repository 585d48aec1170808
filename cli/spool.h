// Where kexgen's output goes on its way: standard output, and a spool file that holds a long
// batch on disk until it is complete and replaces the target in one piece.
#pragma once

#include <filesystem>
#include <string_view>

#include "files/chyby.h"
#include "files/system_file.h"

namespace kex::cli {

[[nodiscard]] IoKod writeToStandardOutput(std::string_view bytes);

// A file without a name in the target's folder (or, where the file system has no such files, one
// whose name is removed at once), written piece by piece, so that a batch of any length is never
// held in memory. Once complete, it is the content of the files library's safe replace, which the
// window's save uses too; a failure anywhere leaves the target as it was, and the spool vanishes
// with the object.
class Spool final : public ContentSource {
 public:
  Spool() = default;
  Spool(const Spool&) = delete;
  Spool& operator=(const Spool&) = delete;
  ~Spool() override;

  [[nodiscard]] IoKod create(const std::filesystem::path& cil);
  [[nodiscard]] IoKod write(std::string_view piece);

  std::uint64_t size() const override;
  int writeTo(const std::function<int(std::string_view)>& write) const override;
  // Where the spool is a file without a name in the target's folder, the replace names it in
  // place of writing the batch again.
  int unnamedFile() const override { return unnamed_ ? fd_ : -1; }

 private:
  [[nodiscard]] IoKod createIn(const std::filesystem::path& slozka);
  int fd_ = -1;
  bool unnamed_ = false;
  std::uint64_t zapsano_ = 0;
};

}  // namespace kex::cli
