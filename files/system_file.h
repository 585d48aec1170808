// The system's file calls that the character file and the export are built on: opening and
// reading a file, and replacing a file's content. Each system has its own implementation of
// this header (system_file_posix.cpp); the record format, the export's layout and the error
// texts above it are the same everywhere. Every failure is an I/O error code, and every file
// the calls open is closed on every path.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "files/chyby.h"

namespace kex {

// How long a read or a write of a file that is no regular file (a pipe, a device) may wait
// for the other side before it fails, so that a silent writer or a reader that does not
// drain never holds the program.
inline constexpr std::chrono::milliseconds NonRegularFileWait{2000};

// A file opened for reading; closes itself unless close() has been called.
class InputFile {
 public:
  InputFile() = default;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile();

  // Never waits for a writer to appear.
  [[nodiscard]] IoKod open(const std::filesystem::path& cesta);
  // Exactly n bytes; an earlier end of the file is ioReadBeyondEnd. A pipe or device that has
  // not delivered them within NonRegularFileWait of the open fails with ETIMEDOUT's code.
  [[nodiscard]] IoKod readExactly(char* cil, std::size_t n);
  // Closing reports the errors the system deferred.
  [[nodiscard]] IoKod close();

 private:
  long long handle_ = -1;  // the system's handle of the file; -1 while none is open
  std::chrono::steady_clock::time_point opened_{};
};

// Makes `bytes` the whole content of the file at `cesta`, creating the file if there is none.
// A symbolic link is followed by the system and the file it ends at gets the content; a file
// that is no regular file (a pipe, a device) is written as it is, with the wait above.
// An existing regular file keeps everything but its content: owner, group, permissions,
// access-control list, extended attributes, other hard links and the mount it is on. A failure
// leaves an existing file's content as it was, except a failure of the disk itself in the
// middle of rewriting a file that could not be replaced as a whole.
[[nodiscard]] IoKod replaceFile(const std::filesystem::path& cesta, std::string_view bytes);

// Content too long to be held in memory (a long batch of characters), handed out piece by
// piece. The replace may need it more than once (a new file first, then a rewrite in place),
// so each call of writeTo gives all of it again from its start.
class ContentSource {
 public:
  virtual ~ContentSource() = default;
  virtual std::uint64_t size() const = 0;
  // Hands the content to `write` in pieces; returns the first nonzero result of `write`, or
  // the system error number of reading the content itself, or 0.
  virtual int writeTo(const std::function<int(std::string_view piece)>& write) const = 0;
  // Content that already is a complete file without a name (O_TMPFILE on Linux), open for
  // writing, in the folder the replace writes to: the replace may give that file the target's
  // name instead of writing the content a second time, under the same rules as a file it
  // wrote itself. -1, the default, where there is none; the replace then copies the content.
  virtual int unnamedFile() const { return -1; }
};

// replaceFile for such content, with the same rules.
[[nodiscard]] IoKod replaceFile(const std::filesystem::path& cesta, const ContentSource& obsah);

// The steps of replaceFile, for tests that stop a save or make it fail in the middle.
enum class WriteStep {
  CreateUnnamed,  // a temporary file without a name, where the file system offers it
  CreateNamed,    // a temporary file with a name, where it does not
  Write,          // the bytes into the new or the rewritten file
  Flush,          // to the disk
  Rename,         // the finished temporary file takes the target's name
};
// Called before each step; a nonzero return is the system error number the step then fails
// with. Null (the default) lets every step run as usual.
using WriteStepHook = int (*)(WriteStep krok);
void setWriteStepHook(WriteStepHook hook);

}  // namespace kex
