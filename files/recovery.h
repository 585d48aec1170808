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

  // Copies the first `delka` bytes of `soubor`, the file at `cil`, and flushes the copy. The
  // file's entry is `jmeno` in the folder `slozka` at `slozkaCesta`; -1 where none is known.
  // An error number.
  int keep(int soubor, off_t delka, int slozka, const std::filesystem::path& slozkaCesta, const std::string& jmeno,
           const std::filesystem::path& cil);
  // Writes the old content back over the file and gives it its old length.
  int restore(int soubor) const;
  // The copy stays, with its note, for the user: the file could not be given its content back.
  void leave() { nechat_ = true; }
  // The file has its new content on disk: the copy and its note go.
  void discard();
  const std::filesystem::path& path() const { return cesta_; }

 private:
  int copyInto(int slozka, const std::filesystem::path& slozkaCesta, const std::string& jmeno, int soubor);
  Fd kopie_;
  Fd poznamkaFd_;  // the note, locked while the save runs
  off_t delka_ = 0;
  std::filesystem::path cesta_;  // of the copy
  std::filesystem::path poznamka_;
  bool nechat_ = false;
};

// The user's folder for the program's notes and copies: $XDG_CACHE_HOME/kex, else
// ~/.cache/kex; empty when there is no home.
std::filesystem::path cacheFolder();

}  // namespace kex::posix
