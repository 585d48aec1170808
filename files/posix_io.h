// The system's file calls as the file commands use them: every failure an I/O error code,
// every file closed on every path.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "files/chyby.h"

namespace kex {

// A file descriptor that closes itself unless close() has been called.
class OpenFile {
 public:
  OpenFile() = default;
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile();

  int fd() const { return fd_; }

  // Opens without blocking on a pipe that nobody reads or writes, then blocks as usual.
  IoKod open(const std::filesystem::path& cesta, int flags, mode_t mode = 0);
  // Closing reports the errors of writes the system deferred.
  IoKod close();

 private:
  int fd_ = -1;
};

// 3 for a name no file system takes (empty, or holding a zero byte, which would cut it short).
IoKod checkName(const std::filesystem::path& cesta);

IoKod writeAll(int fd, std::string_view bytes);
// Exactly n bytes; an earlier end of the file is ioReadBeyondEnd.
IoKod readExactly(int fd, char* cil, std::size_t n);

IoKod lastError();  // the code of errno

}  // namespace kex
