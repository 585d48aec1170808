// The spool and standard output on Windows. The spool is a file that the system deletes when
// it is closed, whatever ends the program, held through a C runtime descriptor as on POSIX.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <atomic>
#include <cerrno>
#include <string>

#include "cli/spool.h"

namespace kex::cli {

namespace {

constexpr std::size_t PieceSize = 1U << 20U;
constexpr unsigned MostAtOnce = 1U << 30U;

IoKod writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const unsigned kus = bytes.size() < MostAtOnce ? static_cast<unsigned>(bytes.size()) : MostAtOnce;
    const int n = ::_write(fd, bytes.data(), kus);
    if (n < 0) return KodChybySystemu(static_cast<int>(_doserrno), SystemCall::OnOpenFile);
    if (n == 0) return ioDiskFull;  // a short write
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return ioOk;
}

}  // namespace

IoKod writeToStandardOutput(std::string_view bytes) { return writeAll(1, bytes); }

Spool::~Spool() {
  if (fd_ >= 0) ::_close(fd_);
}

IoKod Spool::create(const std::filesystem::path& cil) {
  const std::filesystem::path slozka = cil.has_parent_path() ? cil.parent_path() : ".";
  IoKod kod = createIn(slozka);
  // A folder where no new file may be made can still hold a writable target, which the
  // replace then rewrites in place: the spool goes to the system's folder for temporary files.
  std::error_code chyba;
  if (kod) {
    const auto docasna = std::filesystem::temp_directory_path(chyba);
    if (!chyba && createIn(docasna) == ioOk) kod = ioOk;
  }
  return kod;
}

IoKod Spool::createIn(const std::filesystem::path& slozka) {
  static std::atomic<unsigned> poradi{0};
  DWORD chyba = 0;
  for (int pokus = 0; pokus < 100; ++pokus) {
    const std::filesystem::path cesta =
        slozka / (L".kexgen-" + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(poradi++) + L".tmp");
    const HANDLE h = ::CreateFileW(cesta.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
      fd_ = ::_open_osfhandle(reinterpret_cast<intptr_t>(h), _O_BINARY);
      if (fd_ >= 0) return ioOk;
      ::CloseHandle(h);
      return KodChybySystemu(ERROR_TOO_MANY_OPEN_FILES);
    }
    chyba = ::GetLastError();
    if (chyba != ERROR_FILE_EXISTS && chyba != ERROR_ALREADY_EXISTS) break;
  }
  return KodChybySystemu(static_cast<int>(chyba));
}

IoKod Spool::write(std::string_view piece) { return writeAll(fd_, piece); }

std::uint64_t Spool::size() const {
  const long long delka = ::_filelengthi64(fd_);
  return delka > 0 ? static_cast<std::uint64_t>(delka) : 0;
}

int Spool::writeTo(const std::function<int(std::string_view)>& write) const {
  if (::_lseeki64(fd_, 0, SEEK_SET) != 0) return static_cast<int>(_doserrno);
  std::string kus(PieceSize, '\0');
  for (;;) {
    const int n = ::_read(fd_, kus.data(), static_cast<unsigned>(kus.size()));
    if (n < 0) return static_cast<int>(_doserrno);
    if (n == 0) break;
    if (const int chyba = write({kus.data(), static_cast<std::size_t>(n)})) return chyba;
  }
  // Further pieces are added at the end.
  return ::_lseeki64(fd_, 0, SEEK_END) < 0 ? static_cast<int>(_doserrno) : 0;
}

}  // namespace kex::cli
