// The old content of a file kept aside while the file is rewritten in place, so that a kill or
// a failure in the middle of the rewrite never loses it. The copy lies beside the file where
// its folder can be written, else in the user's cache folder; a note in the cache folder names
// it and the file it belongs to, for the next run of the program to tell.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "files/posix_io.h"

namespace kex::posix {

class Recovery {
 public:
  Recovery() = default;
  Recovery(const Recovery&) = delete;
  Recovery& operator=(const Recovery&) = delete;
  // Removes the copy and its note unless leave() was called.
  ~Recovery() { discard(); }

  // Copies the first `length` bytes of `file`, the file at `target`, and flushes the copy. The
  // file's entry is `name` in the folder `folder` at `folderPath`; -1 where none is known.
  // An error number.
  int keep(int file, off_t length, int folder, const std::filesystem::path& folderPath, const std::string& name,
           const std::filesystem::path& target);
  // Writes the old content back over the file and gives it its old length.
  int restore(int file) const;
  // The copy stays, with its note, for the user: the file could not be given its content back.
  void leave() { keep_ = true; }
  // The file has its new content on disk: the copy and its note go.
  void discard();
  const std::filesystem::path& path() const { return path_; }

 private:
  int copyInto(int folder, const std::filesystem::path& folderPath, const std::string& name, int file);
  Fd copy_;
  Fd noteFd_;  // the note, locked while the save runs
  off_t length_ = 0;
  std::filesystem::path path_;  // of the copy
  std::filesystem::path note_;
  bool keep_ = false;
};

// The user's folder for the program's notes and copies: $XDG_CACHE_HOME/kex, else
// ~/.cache/kex; empty when there is no home.
std::filesystem::path cacheFolder();

}  // namespace kex::posix
