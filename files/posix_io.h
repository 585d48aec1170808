// The descriptor calls that the POSIX file calls share: a descriptor that closes itself, an
// open that never blocks, and the one write loop, which waits on a full pipe or device.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace kex::posix {

// A descriptor that closes itself.
class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  Fd(Fd&& other) noexcept : fd_(other.release()) {}
  Fd& operator=(Fd&& other) noexcept {
    reset(other.release());
    return *this;
  }
  ~Fd() { reset(); }

  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }
  void reset(int fd = -1);
  // Closing reports the errors of writes the system deferred; the descriptor is gone even when
  // it fails, so it is never retried.
  int close();

 private:
  int fd_ = -1;
};

// Opens without blocking: on a pipe that nobody reads or writes, on a device that waits for a
// carrier. The descriptor stays non-blocking; reads and writes wait for it. An error number.
int openAt(int folder, const char* path, int flags, mode_t mode, Fd& file);

// How long a write may wait on a descriptor that takes nothing: for ever (nullopt), or at most
// this long without any byte taken.
using Wait = std::optional<std::chrono::milliseconds>;

// Waits until the descriptor is ready for `event`; ETIMEDOUT after `wait`.
int waitFor(int fd, short event, Wait wait);

// All of `bytes` at the descriptor's position, waiting where it is full; an error number.
// `written` counts the bytes taken, also when the write then fails.
int writeAll(int fd, std::string_view bytes, Wait wait, std::uint64_t* written = nullptr);
// All of `bytes` at `offset`, for regular files.
int pwriteAll(int fd, std::string_view bytes, off_t offset);
// The first `length` bytes of one regular file over those of another.
int copyRange(int from, int to, off_t length);

// Eight letters and digits that no other call of this or another process is likely to give,
// for names that must not meet a file already there.
std::string uniqueLetters();

}  // namespace kex::posix
