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
  const int zavirany = std::exchange(fd_, -1);
  return ::close(zavirany) == 0 ? 0 : errno;
}

int openAt(int slozka, const char* cesta, int flags, mode_t mode, Fd& soubor) {
  int fd = -1;
  do {
    fd = ::openat(slozka, cesta, flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return errno;
  soubor.reset(fd);
  return 0;
}

int waitFor(int fd, short udalost, Wait cekani) {
  const auto konec = cekani ? Clock::now() + *cekani : Clock::time_point::max();
  for (;;) {
    int doba = -1;
    if (cekani) {
      const auto zbyva = std::chrono::duration_cast<std::chrono::milliseconds>(konec - Clock::now()).count();
      if (zbyva <= 0) return ETIMEDOUT;
      doba = static_cast<int>(std::min<long long>(zbyva + 1, 60'000));
    }
    pollfd p{fd, udalost, 0};
    const int n = ::poll(&p, 1, doba);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n > 0) return 0;  // ready, or an error or hang-up that the next call reports
  }
}

int writeAll(int fd, std::string_view bytes, Wait cekani, std::uint64_t* zapsano) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // The bound starts again with every byte taken: a slow reader is no silent one.
      if (const int chyba = waitFor(fd, POLLOUT, cekani)) return chyba;
      continue;
    }
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;  // a short write
    bytes.remove_prefix(static_cast<std::size_t>(n));
    if (zapsano) *zapsano += static_cast<std::uint64_t>(n);
  }
  return 0;
}

int pwriteAll(int fd, std::string_view bytes, off_t od) {
  while (!bytes.empty()) {
    const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), od);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(n));
    od += n;
  }
  return 0;
}

int copyRange(int z, int na, off_t delka) {
  std::string kus(std::size_t{1} << 20, '\0');
  for (off_t od = 0; od < delka;) {
    const auto chce = static_cast<std::size_t>(std::min<off_t>(delka - od, static_cast<off_t>(kus.size())));
    const ssize_t n = ::pread(z, kus.data(), chce, od);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;  // the file grew shorter under the copy
    if (const int chyba = pwriteAll(na, {kus.data(), static_cast<std::size_t>(n)}, od)) return chyba;
    od += n;
  }
  return 0;
}

std::string uniqueLetters() {
  static std::atomic<unsigned> poradi{0};
  const auto cas = static_cast<std::uint64_t>(Clock::now().time_since_epoch().count());
  std::uint64_t x = cas ^ (static_cast<std::uint64_t>(::getpid()) << 32) ^ (poradi++ * 0x9E3779B97F4A7C15ULL);
  std::string pismena;
  for (int i = 0; i < 8; ++i, x >>= 5) pismena += "abcdefghijklmnopqrstuvwxyz012345"[x & 31];
  return pismena;
}

}  // namespace kex::posix
