#include "files/atomic_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

#include "files/posix_io.h"

namespace kex {
namespace {

namespace fs = std::filesystem;

constexpr int MaxLinks = 40;  // the kernel's own limit for one path

// Follows a chain of symbolic links to the file it ends at, which need not exist yet.
IoKod resolveLinks(fs::path& cesta) {
  for (int i = 0; i < MaxLinks; ++i) {
    struct stat st {};
    if (::lstat(cesta.c_str(), &st) != 0) return errno == ENOENT ? ioOk : lastError();
    if (!S_ISLNK(st.st_mode)) return ioOk;
    std::error_code chyba;
    const fs::path cil = fs::read_symlink(cesta, chyba);
    if (chyba) return KodChybySystemu(chyba.value());
    cesta = cil.is_absolute() ? cil : cesta.parent_path() / cil;
  }
  return KodChybySystemu(ELOOP);
}

// A new, empty file beside the target, with the permissions a newly created file gets.
IoKod createTemporary(const fs::path& cesta, OpenFile& soubor, fs::path& docasna) {
  static std::atomic<unsigned> poradi{0};
  constexpr int Pokusy = 100;
  IoKod kod = ioOk;
  for (int i = 0; i < Pokusy; ++i) {
    docasna = cesta.parent_path() /
              (".kex-" + std::to_string(::getpid()) + "-" + std::to_string(poradi++) + ".tmp");
    kod = soubor.open(docasna, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (kod != KodChybySystemu(EEXIST)) return kod;
  }
  return kod;
}

// After the rename the new content is in place; a folder that cannot be flushed only makes
// the rename less durable, it does not undo it, so its error is not reported.
void flushFolder(const fs::path& cesta) {
  const fs::path slozka = cesta.has_parent_path() ? cesta.parent_path() : fs::path(".");
  OpenFile f;
  if (f.open(slozka, O_RDONLY | O_DIRECTORY) == ioOk) ::fsync(f.fd());
}

IoKod writeInPlace(const fs::path& cesta, std::string_view bytes) {
  OpenFile f;
  IoKod kod = f.open(cesta, O_WRONLY | O_TRUNC);
  if (!kod) kod = writeAll(f.fd(), bytes);
  if (!kod) kod = f.close();
  return kod;
}

// `stary` is the existing target's status, or null when there is none yet.
IoKod replaceFile(const fs::path& cesta, const struct stat* stary, std::string_view bytes) {
  if (stary) {
    // The rename needs only the folder's write right: ask the target itself.
    OpenFile zkouska;
    if (const IoKod kod = zkouska.open(cesta, O_WRONLY)) return kod;
    if (const IoKod kod = zkouska.close()) return kod;
  }
  OpenFile f;
  fs::path docasna;
  if (const IoKod kod = createTemporary(cesta, f, docasna)) return kod;

  IoKod kod = ioOk;
  if (stary && ::fchmod(f.fd(), stary->st_mode & 07777) != 0) kod = lastError();
  if (!kod) kod = writeAll(f.fd(), bytes);
  if (!kod && ::fsync(f.fd()) != 0) kod = lastError();
  if (!kod) kod = f.close();
  if (!kod && ::rename(docasna.c_str(), cesta.c_str()) != 0) kod = lastError();
  if (kod) {
    ::unlink(docasna.c_str());
    return kod;
  }
  flushFolder(cesta);
  return ioOk;
}

}  // namespace

IoKod writeAtomically(const fs::path& cil, std::string_view bytes) {
  if (const IoKod kod = checkName(cil)) return kod;
  fs::path cesta = cil;
  if (const IoKod kod = resolveLinks(cesta)) return kod;

  struct stat st {};
  if (::stat(cesta.c_str(), &st) != 0) {
    if (errno != ENOENT) return lastError();
    return replaceFile(cesta, nullptr, bytes);
  }
  if (!S_ISREG(st.st_mode)) return writeInPlace(cesta, bytes);
  return replaceFile(cesta, &st, bytes);
}

}  // namespace kex
