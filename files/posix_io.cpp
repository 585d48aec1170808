/*
 * Wraps the system's descriptor calls so that each failure comes back as an error number, with 0
 * for success, and opens, polls, reads and writes that a signal interrupts are tried again.
 * Descriptors from openAt are non-blocking, so writeAll meets EAGAIN on a full pipe and turns to
 * waitFor before it goes on. copyRange hands each piece it reads to pwriteAll at the same offset,
 * so neither file's position moves.
 */
#include "files/posix_io.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>

namespace kex::posix {

using Clock = std::chrono::steady_clock;

void Fd::reset(int fd) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
}

int Fd::close() {
  // Cleared before the call, so that the destructor cannot close the same number again after
  // another open has been given it.
  const int closing = std::exchange(fd_, -1);
  return ::close(closing) == 0 ? 0 : errno;
}

int openAt(int folder, const char* path, int flags, mode_t mode, Fd& file) {
  int fd = -1;
  do {
    fd = ::openat(folder, path, flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return errno;
  file.reset(fd);
  return 0;
}

int waitFor(int fd, short event, Wait wait) {
  const auto deadline = wait ? Clock::now() + *wait : Clock::time_point::max();
  for (;;) {
    int timeout = -1;
    if (wait) {
      const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (remaining <= 0) return ETIMEDOUT;
      // The cast above cuts to whole milliseconds, so one is added: 1999.6 left becomes 1999 and
      // polls for 2000. The cap keeps the value within an int; a longer wait takes further rounds
      // of the loop.
      timeout = static_cast<int>(std::min<long long>(remaining + 1, 60'000));
    }
    pollfd p{fd, event, 0};
    const int n = ::poll(&p, 1, timeout);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n > 0) return 0;  // ready, or an error or hang-up that the next call reports
  }
}

int writeAll(int fd, std::string_view bytes, Wait wait, std::uint64_t* written) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // The bound starts again with every byte taken: a slow reader is no silent one.
      if (const int error = waitFor(fd, POLLOUT, wait)) return error;
      continue;
    }
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;  // a short write
    bytes.remove_prefix(static_cast<std::size_t>(n));
    if (written) *written += static_cast<std::uint64_t>(n);
  }
  return 0;
}

int pwriteAll(int fd, std::string_view bytes, off_t offset) {
  while (!bytes.empty()) {
    const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), offset);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(n));
    offset += n;
  }
  return 0;
}

int copyRange(int from, int to, off_t length) {
  std::string chunk(std::size_t{1} << 20, '\0');
  for (off_t offset = 0; offset < length;) {
    const auto wanted = static_cast<std::size_t>(std::min<off_t>(length - offset, static_cast<off_t>(chunk.size())));
    const ssize_t n = ::pread(from, chunk.data(), wanted, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;  // the file grew shorter under the copy
    if (const int error = pwriteAll(to, {chunk.data(), static_cast<std::size_t>(n)}, offset)) return error;
    offset += n;
  }
  return 0;
}

std::string uniqueLetters() {
  static std::atomic<unsigned> counter{0};
  const auto ticks = static_cast<std::uint64_t>(Clock::now().time_since_epoch().count());
  // The letters use the low 40 bits, five for each: the clock, the counter's product and the
  // lowest 8 bits of the process id reach them.
  std::uint64_t x = ticks ^ (static_cast<std::uint64_t>(::getpid()) << 32) ^ (counter++ * 0x9E3779B97F4A7C15ULL);
  std::string letters;
  for (int i = 0; i < 8; ++i, x >>= 5) letters += "abcdefghijklmnopqrstuvwxyz012345"[x & 31];
  return letters;
}

}  // namespace kex::posix
