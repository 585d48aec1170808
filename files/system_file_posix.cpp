// The file calls on POSIX systems, with Linux's own calls where the kernel offers them.
//
// Replacing a file: the new content goes into a temporary file in the target's folder, which
// is renamed over the target only when it carries everything the target had (owner, group,
// permissions, extended attributes with the access-control list, file flags) and the target
// is the folder's only name of its file and no mount point. Otherwise the target is rewritten
// in place through the descriptor that opened it, which keeps all of that by nature. The
// temporary file has no name until it is complete, where the file system allows that
// (O_TMPFILE), so that not even a killed program leaves it behind.
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "files/system_file.h"
#include "files/system_file_parts.h"

#ifdef __linux__
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/xattr.h>
#endif

namespace kex {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The code of an error number from a call given a path, or from one on an open file; 0 is ioOk.
IoKod pathCode(int cislo) { return cislo ? KodChybySystemu(cislo, SystemCall::OnPath) : ioOk; }
IoKod fileCode(int cislo) { return cislo ? KodChybySystemu(cislo, SystemCall::OnOpenFile) : ioOk; }

// A descriptor that closes itself.
class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() { reset(); }

  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }
  void reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  // Closing reports the errors of writes the system deferred; the descriptor is gone even when
  // it fails, so it is never retried.
  int close() {
    const int zavirany = std::exchange(fd_, -1);
    return ::close(zavirany) == 0 ? 0 : errno;
  }

 private:
  int fd_ = -1;
};

// Opens without blocking: on a pipe that nobody reads or writes, on a device that waits for a
// carrier. The descriptor stays non-blocking; reads and writes wait for it with a bound.
int openAt(int slozka, const char* cesta, int flags, mode_t mode, Fd& soubor) {
  int fd = -1;
  do {
    fd = ::openat(slozka, cesta, flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return errno;
  soubor.reset(fd);
  return 0;
}

// A write over the file-size limit, or into a pipe whose reader has gone, would end the
// program with a signal and lose the character; ignored, they fail the write with EFBIG
// ("Disk full") or EPIPE instead. Handlers someone installed on purpose are left alone.
void ignoreWriteSignals() {
  for (const int signal : {SIGXFSZ, SIGPIPE}) {
    struct sigaction nyni {};
    if (::sigaction(signal, nullptr, &nyni) == 0 && (nyni.sa_flags & SA_SIGINFO) == 0 && nyni.sa_handler == SIG_DFL)
      std::signal(signal, SIG_IGN);
  }
}

// Waits until the descriptor is ready for `udalost`, at most until `konec`.
int waitFor(int fd, short udalost, Clock::time_point konec) {
  for (;;) {
    const auto zbyva = std::chrono::duration_cast<std::chrono::milliseconds>(konec - Clock::now()).count();
    if (zbyva <= 0) return ETIMEDOUT;
    pollfd p{fd, udalost, 0};
    const int n = ::poll(&p, 1, static_cast<int>(std::min<long long>(zbyva + 1, 60'000)));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n > 0) return 0;  // ready, or an error or hang-up that the next call reports
  }
}

int writeAll(int fd, std::string_view bytes, Clock::time_point konec) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (const int chyba = waitFor(fd, POLLOUT, konec)) return chyba;
      continue;
    }
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;  // a short write
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

int writeContent(int fd, const ContentSource& obsah, Clock::time_point konec) {
  if (const int chyba = injectedError(WriteStep::Write)) return chyba;
  return obsah.writeTo([&](std::string_view kus) { return writeAll(fd, kus, konec); });
}

int flush(int fd) {
  if (const int chyba = injectedError(WriteStep::Flush)) return chyba;
  return ::fsync(fd) == 0 ? 0 : errno;
}

// A folder and the name of one of its entries.
struct Entry {
  Fd slozka;
  std::string jmeno;
};

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool isEntryOf(const Entry& zaznam, const struct stat& soubor) {
  struct stat st {};
  return ::fstatat(zaznam.slozka.get(), zaznam.jmeno.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(st, soubor);
}

// The folder of `cesta` and its last component, which must name a file.
int openEntry(const fs::path& cesta, Entry& zaznam) {
  const fs::path jmeno = cesta.filename();
  if (jmeno.empty() || jmeno == "." || jmeno == "..") return EISDIR;
  const fs::path slozka = cesta.has_parent_path() ? cesta.parent_path() : fs::path(".");
  zaznam.jmeno = jmeno.native();
  return openAt(AT_FDCWD, slozka.c_str(), O_RDONLY | O_DIRECTORY, 0, zaznam.slozka);
}

// The folder entry of the open file: the path's own last component, or, where that is a
// symbolic link, the place the system found the file at, read from the descriptor.
bool findEntry(const fs::path& cesta, int fd, const struct stat& st, Entry& zaznam) {
  if (openEntry(cesta, zaznam) == 0 && isEntryOf(zaznam, st)) return true;
  std::string skutecna(4096, '\0');
  const std::string odkaz = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(odkaz.c_str(), skutecna.data(), skutecna.size());
  if (n <= 0 || static_cast<std::size_t>(n) >= skutecna.size() || skutecna[0] != '/') return false;
  skutecna.resize(static_cast<std::size_t>(n));
  return openEntry(skutecna, zaznam) == 0 && isEntryOf(zaznam, st);
}

#ifdef __linux__
// The flags a user sets on a file (chattr), without those that record how the file system
// stores it.
constexpr unsigned UserFlags = FS_SECRM_FL | FS_UNRM_FL | FS_COMPR_FL | FS_SYNC_FL | FS_IMMUTABLE_FL | FS_APPEND_FL |
                               FS_NODUMP_FL | FS_NOATIME_FL | FS_JOURNAL_DATA_FL | FS_NOTAIL_FL | FS_DIRSYNC_FL |
                               FS_TOPDIR_FL | FS_NOCOW_FL | FS_PROJINHERIT_FL;

std::optional<unsigned> fileFlags(int fd) {
  int priznaky = 0;
  if (::ioctl(fd, FS_IOC_GETFLAGS, &priznaky) != 0) return std::nullopt;
  return static_cast<unsigned>(priznaky) & UserFlags;
}

// Every extended attribute the process can see, the access-control list included; nullopt
// when they cannot be read.
std::optional<std::map<std::string, std::string>> attributes(int fd) {
  std::map<std::string, std::string> atributy;
  ssize_t delka = ::flistxattr(fd, nullptr, 0);
  if (delka < 0) return errno == ENOTSUP ? std::optional(atributy) : std::nullopt;
  std::string jmena(static_cast<std::size_t>(delka), '\0');
  delka = ::flistxattr(fd, jmena.data(), jmena.size());
  if (delka < 0) return std::nullopt;
  jmena.resize(static_cast<std::size_t>(delka));
  for (std::size_t od = 0; od < jmena.size();) {
    const std::string jmeno = jmena.c_str() + od;
    od += jmeno.size() + 1;
    const ssize_t n = ::fgetxattr(fd, jmeno.c_str(), nullptr, 0);
    if (n < 0) return std::nullopt;
    std::string hodnota(static_cast<std::size_t>(n), '\0');
    const ssize_t m = ::fgetxattr(fd, jmeno.c_str(), hodnota.data(), hodnota.size());
    if (m < 0) return std::nullopt;
    hodnota.resize(static_cast<std::size_t>(m));
    atributy.emplace(jmeno, std::move(hodnota));
  }
  return atributy;
}

// Gives `novy` the attributes of `stary` and takes away those it has of its own (an access
// list inherited from the folder); false when the system does not let it.
bool copyAttributes(int stary, int novy) {
  const auto puvodni = attributes(stary);
  const auto vlastni = attributes(novy);
  if (!puvodni || !vlastni) return false;
  for (const auto& [jmeno, hodnota] : *vlastni) {
    if (!puvodni->contains(jmeno) && ::fremovexattr(novy, jmeno.c_str()) != 0) return false;
  }
  for (const auto& [jmeno, hodnota] : *puvodni) {
    const auto it = vlastni->find(jmeno);
    if ((it == vlastni->end() || it->second != hodnota) &&
        ::fsetxattr(novy, jmeno.c_str(), hodnota.data(), hodnota.size(), 0) != 0)
      return false;
  }
  return attributes(novy) == puvodni && fileFlags(novy) == fileFlags(stary);
}

bool isMountPoint(int fd) {
#ifdef STATX_ATTR_MOUNT_ROOT
  struct statx st {};
  if (::statx(fd, "", AT_EMPTY_PATH, STATX_BASIC_STATS, &st) == 0 &&
      (st.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0)
    return (st.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
#endif
  (void)fd;
  return false;  // a rename over a mount point fails, and the file is then written in place
}

// A folder that keeps its entries (append-only or immutable) would keep a temporary name too.
bool foldersEntriesStay(int slozka) {
  const auto priznaky = fileFlags(slozka);
  return priznaky && (*priznaky & (FS_APPEND_FL | FS_IMMUTABLE_FL)) != 0;
}
#else
bool copyAttributes(int, int) { return true; }
bool isMountPoint(int) { return false; }
bool foldersEntriesStay(int) { return false; }
#endif

// Gives the new file the old file's owner, group and permissions, and everything else the
// old one carries; false when any of it cannot be given, so that the rename would lose it.
bool copyIdentity(int stary, const struct stat& st, int novy) {
  struct stat nove {};
  if (::fstat(novy, &nove) != 0) return false;
  if ((nove.st_uid != st.st_uid || nove.st_gid != st.st_gid) &&
      ::fchown(novy, nove.st_uid != st.st_uid ? st.st_uid : static_cast<uid_t>(-1), st.st_gid) != 0)
    return false;
  // After the owner, whose change clears the set-user and set-group bits.
  if (::fchmod(novy, st.st_mode & 07777) != 0) return false;
  if (!copyAttributes(stary, novy)) return false;
  if (::fstat(novy, &nove) != 0) return false;
  return nove.st_uid == st.st_uid && nove.st_gid == st.st_gid && (nove.st_mode & 07777) == (st.st_mode & 07777);
}

// A name no file of the folder has yet, short so that it fits wherever the target's name fits.
std::string temporaryName() {
  static std::atomic<unsigned> poradi{0};
  const auto cas = static_cast<std::uint64_t>(Clock::now().time_since_epoch().count());
  std::uint64_t x = cas ^ (static_cast<std::uint64_t>(::getpid()) << 32) ^ (poradi++ * 0x9E3779B97F4A7C15ULL);
  std::string jmeno = ".kex-";
  for (int i = 0; i < 8; ++i, x >>= 5) jmeno += "abcdefghijklmnopqrstuvwxyz012345"[x & 31];
  return jmeno + ".tmp";
}

// The signals that end a program at a user's request wait while the finished file gets its
// names, so that it is not left with its temporary one.
class HoldSignals {
 public:
  HoldSignals() {
    sigset_t drzene;
    sigemptyset(&drzene);
    for (const int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&drzene, s);
    ::sigprocmask(SIG_BLOCK, &drzene, &puvodni_);
  }
  HoldSignals(const HoldSignals&) = delete;
  HoldSignals& operator=(const HoldSignals&) = delete;
  ~HoldSignals() { ::sigprocmask(SIG_SETMASK, &puvodni_, nullptr); }

 private:
  sigset_t puvodni_{};
};

// An unnamed file gets its name through /proc, or with a privilege that only root has.
bool canNameUnnamedFiles() { return ::geteuid() == 0 || ::access("/proc/self/fd", X_OK) == 0; }

// A file in the folder that only the process can see: unnamed where the file system offers it,
// else with a temporary name, which it removes again unless the file has taken its final name.
class TemporaryFile {
 public:
  explicit TemporaryFile(int slozka) : slozka_(slozka) {}
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() { removeName(); }

  int create(mode_t prava) {
    int chyba = injectedError(WriteStep::CreateUnnamed);
#ifdef O_TMPFILE
    if (!chyba && !canNameUnnamedFiles()) chyba = EOPNOTSUPP;
    if (!chyba) chyba = openAt(slozka_, ".", O_TMPFILE | O_WRONLY, prava, fd_);
#else
    if (!chyba) chyba = EOPNOTSUPP;
#endif
    // Only a file system without unnamed files makes them fail so; anything else (a folder
    // without write rights, a full disk) a named file would meet too.
    if (chyba != EOPNOTSUPP && chyba != EISDIR && chyba != EINVAL) return chyba;
    constexpr int Pokusy = 100;
    for (int i = 0; i < Pokusy; ++i) {
      std::string jmeno = temporaryName();
      chyba = injectedError(WriteStep::CreateNamed);
      if (!chyba) chyba = openAt(slozka_, jmeno.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, prava, fd_);
      if (!chyba) jmeno_ = std::move(jmeno);
      if (chyba != EEXIST) return chyba;
    }
    return EEXIST;
  }

  // The content source's own unnamed file in this folder, where its name can be given; it stays
  // the source's to close. False where it cannot be taken, and the new file is then written.
  bool adopt(int fd) {
    struct stat soubor {};
    struct stat slozka {};
    if (fd < 0 || !canNameUnnamedFiles()) return false;
    if (::fstat(fd, &soubor) != 0 || ::fstat(slozka_, &slozka) != 0) return false;
    if (!S_ISREG(soubor.st_mode) || soubor.st_nlink != 0 || soubor.st_dev != slozka.st_dev) return false;
    prevzaty_ = fd;
    return true;
  }

  int fd() const { return prevzaty_ >= 0 ? prevzaty_ : fd_.get(); }

  // Gives the finished file the name `cil`: over an existing file of that name when
  // `nahradit`, else only where there is none.
  int name(const std::string& cil, bool nahradit) {
    if (const int chyba = injectedError(WriteStep::Rename)) return chyba;
    const HoldSignals drzeni;
    if (jmeno_.empty()) {
      if (!nahradit) return linkUnnamed(cil);
      std::string jmeno = temporaryName();
      if (const int chyba = linkUnnamed(jmeno)) return chyba;
      jmeno_ = std::move(jmeno);
    }
    int chyba = 0;
    if (!nahradit) {
      chyba = ::linkat(slozka_, jmeno_.c_str(), slozka_, cil.c_str(), 0) == 0 ? 0 : errno;
    } else if (::renameat(slozka_, jmeno_.c_str(), slozka_, cil.c_str()) == 0) {
      jmeno_.clear();
    } else {
      chyba = errno;
    }
    removeName();
    return chyba;
  }

 private:
  int linkUnnamed(const std::string& cil) {
    const std::string zdroj = "/proc/self/fd/" + std::to_string(fd());
    if (::linkat(AT_FDCWD, zdroj.c_str(), slozka_, cil.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    const int chyba = errno;
#ifdef AT_EMPTY_PATH
    // Without /proc; this needs a privilege.
    if (chyba == ENOENT && ::linkat(fd(), "", slozka_, cil.c_str(), AT_EMPTY_PATH) == 0) return 0;
#endif
    return chyba;
  }

  void removeName() {
    if (!jmeno_.empty()) ::unlinkat(slozka_, jmeno_.c_str(), 0);
    jmeno_.clear();
  }

  int slozka_;
  Fd fd_;
  int prevzaty_ = -1;
  std::string jmeno_;
};

// After a rename the new content is in place; a folder that cannot be flushed only makes the
// rename less durable, it does not undo it, so its error is not reported.
void flushFolder(int slozka) { ::fsync(slozka); }

enum class Vysledek { Hotovo, Selhani, NaMiste };
struct Pokus {
  Vysledek vysledek;
  int chyba = 0;
};

// Only a failing disk stops the attempt; every other failure of the temporary file leaves the
// rewrite in place, which needs neither the folder's rights nor a second copy's space.
Pokus fallBack(int chyba) { return {chyba == EIO ? Vysledek::Selhani : Vysledek::NaMiste, chyba}; }

Pokus replaceByRename(int stary, const struct stat& st, const Entry& zaznam, const ContentSource& obsah,
                      Clock::time_point konec) {
  TemporaryFile novy(zaznam.slozka.get());
  if (!novy.adopt(obsah.unnamedFile())) {
    if (const int chyba = novy.create(0600)) return fallBack(chyba);
    int chybaZapisu = 0;
    if (const int chyba = injectedError(WriteStep::Write)) return fallBack(chyba);
    if (const int chyba =
            obsah.writeTo([&](std::string_view kus) { return chybaZapisu = writeAll(novy.fd(), kus, konec); })) {
      // The content's own failure would meet the rewrite in place too: the old file stays.
      return chybaZapisu ? fallBack(chyba) : Pokus{Vysledek::Selhani, chyba};
    }
  }
  if (!copyIdentity(stary, st, novy.fd())) return {Vysledek::NaMiste};
  if (const int chyba = flush(novy.fd())) return fallBack(chyba);
  // The target may have been moved away since it was opened.
  if (!isEntryOf(zaznam, st)) return {Vysledek::NaMiste};
  if (const int chyba = novy.name(zaznam.jmeno, true)) return fallBack(chyba);
  flushFolder(zaznam.slozka.get());
  return {Vysledek::Hotovo};
}

// Makes the file `delka` bytes long, its new space reserved where the file system can do that;
// without a reservation a later write may still meet a full disk. A failure leaves the length.
int extend(int fd, off_t od, off_t delka) {
#ifdef __linux__
  if (::fallocate(fd, 0, od, delka - od) == 0) return 0;
  if (errno != EOPNOTSUPP && errno != ENOSYS) return errno;
#else
  (void)od;
#endif
  return ::ftruncate(fd, delka) == 0 ? 0 : errno;
}

// The file is made long enough before any of its bytes changes, so that a full disk or the
// size limit fails the save while the old content is still whole.
int rewriteInPlace(Fd& soubor, const struct stat& st, const ContentSource& obsah) {
  const int fd = soubor.get();
  const auto nova = static_cast<off_t>(obsah.size());
  if (st.st_size < nova) {
    if (const int chyba = extend(fd, st.st_size, nova)) return chyba;
  }
  if (::lseek(fd, 0, SEEK_SET) != 0) return errno;
  if (const int chyba = writeContent(fd, obsah, Clock::now() + NonRegularFileWait)) return chyba;
  if (st.st_size > nova && ::ftruncate(fd, nova) != 0) return errno;
  if (const int chyba = flush(fd)) return chyba;
  return soubor.close();
}

IoKod replaceExisting(const fs::path& cesta, Fd& soubor, const struct stat& st, const ContentSource& obsah) {
  // A write past the limit would stop short in the middle, wherever it is written.
  rlimit limit{};
  if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && obsah.size() > limit.rlim_cur)
    return fileCode(EFBIG);

  Entry zaznam;
  if (st.st_nlink == 1 && !isMountPoint(soubor.get()) && findEntry(cesta, soubor.get(), st, zaznam) &&
      !foldersEntriesStay(zaznam.slozka.get())) {
    const Pokus pokus = replaceByRename(soubor.get(), st, zaznam, obsah, Clock::now() + NonRegularFileWait);
    // The old file is gone from the folder; whatever its close says no longer matters.
    if (pokus.vysledek == Vysledek::Hotovo) return ioOk;
    if (pokus.vysledek == Vysledek::Selhani) return fileCode(pokus.chyba);
  }
  return fileCode(rewriteInPlace(soubor, st, obsah));
}

// A pipe or a device: written as it is, never flushed, with a bounded wait for the reader.
IoKod writeStream(Fd& soubor, const ContentSource& obsah, Clock::time_point konec) {
  if (const int chyba = writeContent(soubor.get(), obsah, konec)) return fileCode(chyba);
  return fileCode(soubor.close());
}

// A new file at `cesta`, whose folder exists: it gets its name only when it is complete.
IoKod createFile(const fs::path& cesta, const ContentSource& obsah) {
  Entry zaznam;
  if (const int chyba = openEntry(cesta, zaznam)) return pathCode(chyba);
  TemporaryFile novy(zaznam.slozka.get());
  if (!novy.adopt(obsah.unnamedFile())) {
    if (const int chyba = novy.create(0666)) return pathCode(chyba);  // with the process's umask
    if (const int chyba = writeContent(novy.fd(), obsah, Clock::now() + NonRegularFileWait)) return fileCode(chyba);
  }
  if (const int chyba = flush(novy.fd())) return fileCode(chyba);
  if (const int chyba = novy.name(zaznam.jmeno, false)) return pathCode(chyba);
  flushFolder(zaznam.slozka.get());
  return ioOk;
}

// The file a dangling symbolic link names: the system follows the link and creates the file,
// which is then replaced as an existing one, and removed again when that fails.
IoKod createThroughLink(const fs::path& cesta, const ContentSource& obsah) {
  Fd soubor;
  if (const int chyba = openAt(AT_FDCWD, cesta.c_str(), O_WRONLY | O_CREAT, 0666, soubor)) return pathCode(chyba);
  struct stat st {};
  if (::fstat(soubor.get(), &st) != 0) return fileCode(errno);
  Entry zaznam;
  const bool nalezen = findEntry(cesta, soubor.get(), st, zaznam);
  const IoKod kod = replaceExisting(cesta, soubor, st, obsah);
  if (kod && nalezen && st.st_size == 0 && isEntryOf(zaznam, st))
    ::unlinkat(zaznam.slozka.get(), zaznam.jmeno.c_str(), 0);
  return kod;
}

}  // namespace

InputFile::~InputFile() {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

IoKod InputFile::open(const fs::path& cesta) {
  if (const IoKod kod = checkName(cesta)) return kod;
  Fd soubor;
  if (const int chyba = openAt(AT_FDCWD, cesta.c_str(), O_RDONLY, 0, soubor)) return pathCode(chyba);
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
  handle_ = soubor.release();
  opened_ = Clock::now();
  return ioOk;
}

IoKod InputFile::readExactly(char* cil, std::size_t n) {
  const int fd = static_cast<int>(handle_);
  while (n > 0) {
    const ssize_t r = ::read(fd, cil, n);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (const int chyba = waitFor(fd, POLLIN, opened_ + NonRegularFileWait)) return fileCode(chyba);
      continue;
    }
    if (r < 0) return fileCode(errno);
    if (r == 0) return ioReadBeyondEnd;
    cil += r;
    n -= static_cast<std::size_t>(r);
  }
  return ioOk;
}

IoKod InputFile::close() {
  const int fd = static_cast<int>(std::exchange(handle_, -1));
  return ::close(fd) == 0 ? ioOk : fileCode(errno);
}

IoKod replaceFile(const fs::path& cesta, std::string_view bytes) { return replaceFile(cesta, BytesSource(bytes)); }

IoKod replaceFile(const fs::path& cesta, const ContentSource& obsah) {
  if (const IoKod kod = checkName(cesta)) return kod;
  ignoreWriteSignals();
  const auto konec = Clock::now() + NonRegularFileWait;
  Fd soubor;
  if (const int chyba = openAt(AT_FDCWD, cesta.c_str(), O_WRONLY, 0, soubor)) {
    if (chyba != ENOENT) return pathCode(chyba);
    struct stat odkaz {};
    const bool jeOdkaz = ::lstat(cesta.c_str(), &odkaz) == 0 && S_ISLNK(odkaz.st_mode);
    return jeOdkaz ? createThroughLink(cesta, obsah) : createFile(cesta, obsah);
  }
  struct stat st {};
  if (::fstat(soubor.get(), &st) != 0) return fileCode(errno);
  if (!S_ISREG(st.st_mode)) return writeStream(soubor, obsah, konec);
  return replaceExisting(cesta, soubor, st, obsah);
}

}  // namespace kex
