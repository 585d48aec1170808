// The system's file calls that the character file, the export and kexgen's output are built on:
// opening and reading a file, and replacing a file's content. Each system has its own
// implementation of this header (system_file_posix.cpp); the record format, the export's layout
// and the error texts above it are the same everywhere. Every failure is an I/O error code, and
// every file the calls open is closed on every path.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/chyby.h"

namespace kex {

// How long a read or a write of a file that is no regular file (a pipe, a device) may wait
// for the other side to move before it fails, so that a silent writer or a reader that stops
// draining never holds the window.
inline constexpr std::chrono::milliseconds NonRegularFileWait{2000};

// How long a read of a pipe or device waits for its writer: at most that long without a byte, or
// for ever (nullopt), as a command-line program waits for the input it was given.
using ReadWait = std::optional<std::chrono::milliseconds>;

// A file opened for reading; closes itself unless close() has been called. A regular file is
// read under a shared lock, so that a save of this program never changes it in the middle.
class InputFile {
 public:
  InputFile() = default;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile();

  // Never waits for a writer to appear.
  [[nodiscard]] IoKod open(const std::filesystem::path& path, ReadWait wait = NonRegularFileWait);
  // Exactly n bytes; an earlier end of the file is ioReadBeyondEnd. A pipe or device that
  // delivers nothing for the open's wait fails with ETIMEDOUT's code.
  [[nodiscard]] IoKod readExactly(char* target, std::size_t n);
  // Closing reports the errors the system deferred.
  [[nodiscard]] IoKod close();

 private:
  long long handle_ = -1;  // the system's handle of the file; -1 while none is open
  ReadWait wait_ = NonRegularFileWait;
};

// A save: the new content of the file at a path, handed over piece by piece and made the
// file's whole content by commit(), or dropped, with the file as it was, when the object goes
// without it.
//
// A symbolic link is followed by the system, with its protections of shared sticky folders, and
// the file it ends at gets the content; a dangling link's destination is created only once the
// content is complete. A file that is no regular file (a pipe, a device) gets each piece as it
// comes, with the wait above. An existing regular file keeps everything but its content: owner,
// group, permissions, access-control list, extended attributes, other hard links and mounts.
// A new file appears only complete. A failure leaves an existing file's content as it was.
// How a save treats a symbolic link at the path itself: followed to the file it names, or, for
// a name the program made itself (a file of a folder it fills), replaced as a file would be.
enum class LastLink { Follow, Replace };

class OutputFile {
 public:
  OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  [[nodiscard]] IoKod open(const std::filesystem::path& path, LastLink link = LastLink::Follow);
  [[nodiscard]] IoKod write(std::string_view piece);
  [[nodiscard]] IoKod commit();
  // Whether a failed save has changed what the target holds: bytes that reached a pipe's
  // reader, or a rewrite in place that could not be undone. False after a failure means that
  // nothing was written.
  [[nodiscard]] bool targetTouched() const;
  // Where a failed rewrite in place left the old content; empty when it left none.
  [[nodiscard]] std::filesystem::path recoveryCopy() const;

  struct State;

 private:
  std::unique_ptr<State> state_;
};

// Makes `bytes` the whole content of the file at `path`, as one save.
[[nodiscard]] IoKod replaceFile(const std::filesystem::path& path, std::string_view bytes,
                                LastLink link = LastLink::Follow);

// All of `bytes` to the program's standard output; a full pipe, also one the caller opened
// without blocking, is waited for as long as it takes.
[[nodiscard]] IoKod writeStandardOutput(std::string_view bytes);

// The old content of a file that a save rewriting it in place had kept aside and that a kill,
// or a failure that could not undo the rewrite, left behind.
struct RecoveryCopy {
  std::filesystem::path target;  // the file that was being saved
  std::filesystem::path copy;    // its old content
};
// The copies that earlier saves of this user left; a note that names a copy no longer there
// is removed.
[[nodiscard]] std::vector<RecoveryCopy> leftRecoveryCopies();

// The steps of a save, for tests that stop a save or make it fail in the middle.
enum class WriteStep {
  CreateUnnamed,  // a temporary file without a name, where the file system offers it
  CreateNamed,    // a temporary file with a name, where it does not
  Write,          // the bytes into the new file, or into a pipe or device
  Flush,          // the new file to the disk
  Rename,         // the finished new file takes the target's name
  Recovery,       // the old content kept aside before a rewrite in place
  Reserve,        // the space of the new content reserved in the target
  Rewrite,        // the new content into the target, in place
  RewriteFlush,   // the rewritten target to the disk
};
// Called before each step; a nonzero return is the system error number the step then fails
// with. Null (the default) lets every step run as usual.
using WriteStepHook = int (*)(WriteStep step);
void setWriteStepHook(WriteStepHook hook);

}  // namespace kex
