#include "cli/spool.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace kex::cli {

namespace {

constexpr std::size_t PieceSize = 1U << 20U;

IoKod writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return KodChybySystemu(errno, SystemCall::OnOpenFile);
    if (n == 0) return ioDiskFull;  // a short write
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return ioOk;
}

}  // namespace

IoKod writeToStandardOutput(std::string_view bytes) { return writeAll(STDOUT_FILENO, bytes); }

Spool::~Spool() {
  if (fd_ >= 0) ::close(fd_);
}

IoKod Spool::create(const std::filesystem::path& cil) {
  const std::filesystem::path slozka = cil.has_parent_path() ? cil.parent_path() : ".";
  IoKod kod = createIn(slozka);
  // A folder without write rights can still hold a writable target, which the replace then
  // rewrites in place: the spool goes to the system's folder for temporary files instead.
  std::error_code chyba;
  if (kod) {
    unnamed_ = false;
    const auto docasna = std::filesystem::temp_directory_path(chyba);
    if (!chyba && createIn(docasna) == ioOk) kod = ioOk;
  }
  return kod;
}

IoKod Spool::createIn(const std::filesystem::path& slozka) {
#ifdef O_TMPFILE
  // With the permissions a new file of the replace gets (the umask's), as it may become the file.
  fd_ = ::open(slozka.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
  unnamed_ = fd_ >= 0;  // a spool made by mkstemp has no way back to a name
  if (fd_ >= 0) return ioOk;
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return KodChybySystemu(errno);
#endif
  std::string vzor = (slozka / ".kexgen-XXXXXX").string();
  fd_ = ::mkstemp(vzor.data());
  if (fd_ < 0) return KodChybySystemu(errno);
  ::unlink(vzor.c_str());
  return ioOk;
}

IoKod Spool::write(std::string_view piece) {
  const IoKod kod = writeAll(fd_, piece);
#ifdef SYNC_FILE_RANGE_WRITE
  // The disk starts on each piece now, so that the replace's flush at the end waits only for
  // the last ones rather than for the whole batch.
  if (!kod)
    ::sync_file_range(fd_, static_cast<off_t>(zapsano_), static_cast<off_t>(piece.size()), SYNC_FILE_RANGE_WRITE);
#endif
  zapsano_ += piece.size();
  return kod;
}

std::uint64_t Spool::size() const {
  struct stat st {};
  return ::fstat(fd_, &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
}

int Spool::writeTo(const std::function<int(std::string_view)>& write) const {
  std::string kus(PieceSize, '\0');
  for (off_t od = 0;;) {
    const ssize_t n = ::pread(fd_, kus.data(), kus.size(), od);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return 0;
    if (const int chyba = write({kus.data(), static_cast<std::size_t>(n)})) return chyba;
    od += n;
  }
}

}  // namespace kex::cli
