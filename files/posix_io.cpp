#include "files/posix_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace kex {

IoKod lastError() { return KodChybySystemu(errno); }

OpenFile::~OpenFile() {
  if (fd_ >= 0) ::close(fd_);
}

IoKod OpenFile::open(const std::filesystem::path& cesta, int flags, mode_t mode) {
  if (const IoKod kod = checkName(cesta)) return kod;
  do {
    fd_ = ::open(cesta.c_str(), flags | O_NONBLOCK | O_CLOEXEC, mode);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) return lastError();
  const int stav = ::fcntl(fd_, F_GETFL);
  if (stav < 0 || ::fcntl(fd_, F_SETFL, stav & ~O_NONBLOCK) < 0) return lastError();
  return ioOk;
}

IoKod OpenFile::close() {
  const int zavirany = fd_;
  fd_ = -1;
  // The descriptor is gone even when close fails, so it is never retried.
  return ::close(zavirany) == 0 ? ioOk : lastError();
}

IoKod checkName(const std::filesystem::path& cesta) {
  const auto& jmeno = cesta.native();
  return jmeno.empty() || jmeno.find('\0') != jmeno.npos ? ioInvalidFilename : ioOk;
}

IoKod writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return lastError();
    if (n == 0) return ioDiskFull;  // a short write
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return ioOk;
}

IoKod readExactly(int fd, char* cil, std::size_t n) {
  while (n > 0) {
    const ssize_t r = ::read(fd, cil, n);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return lastError();
    if (r == 0) return ioReadBeyondEnd;
    cil += r;
    n -= static_cast<std::size_t>(r);
  }
  return ioOk;
}

}  // namespace kex
