// The file calls on POSIX systems, with Linux's own calls where the kernel offers them.
//
// A save writes its content into a file of its own in the target's folder, which has no name
// until it is complete where the file system allows that (O_TMPFILE). A new file then gets its
// final name directly. An existing file is replaced by a rename over it only when that loses
// nothing: the new file carries everything the old one had, the old one has no other name, is
// mounted nowhere, and its folder may be written and keeps no entries. Otherwise the target is
// rewritten in place through the descriptor that opened it, which keeps all of that by nature,
// after its old content has been kept aside, so that nothing is lost at any moment.
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <utility>

#include "files/hold_signals.h"
#include "files/identity_posix.h"
#include "files/posix_io.h"
#include "files/recovery.h"
#include "files/system_file.h"
#include "files/system_file_parts.h"

namespace kex {
namespace {

namespace fs = std::filesystem;
using posix::Fd;
using posix::openAt;

// The code of an error number from a call given a path, or from one on an open file; 0 is ioOk.
IoKod pathCode(int cislo) { return cislo ? KodChybySystemu(cislo, SystemCall::OnPath) : ioOk; }
IoKod fileCode(int cislo) { return cislo ? KodChybySystemu(cislo, SystemCall::OnOpenFile) : ioOk; }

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

// The path the system opened a descriptor at; empty where it cannot tell.
fs::path pathOf(int fd) {
  std::string skutecna(4096, '\0');
  const std::string odkaz = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(odkaz.c_str(), skutecna.data(), skutecna.size());
  if (n <= 0 || static_cast<std::size_t>(n) >= skutecna.size() || skutecna[0] != '/') return {};
  skutecna.resize(static_cast<std::size_t>(n));
  return skutecna;
}

// The folder entry of the open file: the path's own last component, or, where that is a
// symbolic link, the place the system found the file at.
bool findEntry(const fs::path& cesta, int fd, const struct stat& st, Entry& zaznam) {
  if (openEntry(cesta, zaznam) == 0 && isEntryOf(zaznam, st)) return true;
  const fs::path skutecna = pathOf(fd);
  return !skutecna.empty() && openEntry(skutecna, zaznam) == 0 && isEntryOf(zaznam, st);
}

// Where a chain of links that ends nowhere would have the system create its file: the last
// link's destination. EEXIST when a file has appeared there meanwhile.
int linkDestination(const fs::path& cesta, fs::path& cil) {
  cil = cesta;
  for (int i = 0; i < 40; ++i) {  // as many links as the system follows
    struct stat st {};
    if (::lstat(cil.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(st.st_mode)) return EEXIST;
    std::string odkaz(4096, '\0');
    const ssize_t n = ::readlink(cil.c_str(), odkaz.data(), odkaz.size());
    if (n < 0) return errno;
    if (static_cast<std::size_t>(n) >= odkaz.size()) return ENAMETOOLONG;
    odkaz.resize(static_cast<std::size_t>(n));
    cil = odkaz[0] == '/' ? fs::path(odkaz) : cil.parent_path() / odkaz;
  }
  return ELOOP;
}

// Another save of this program, or its read, waits for this one on the same file. A file
// system without such locks saves without them.
void lockFile(int fd, short druh) {
  struct flock zamek {};
  zamek.l_type = druh;
  zamek.l_whence = SEEK_SET;
  while (::fcntl(fd, F_OFD_SETLKW, &zamek) != 0 && errno == EINTR) {
  }
}

int flush(int fd, WriteStep krok) {
  if (const int chyba = injectedError(krok)) return chyba;
  return ::fsync(fd) == 0 ? 0 : errno;
}

// After a rename the new content is in place; a folder that cannot be flushed only makes the
// rename less durable, it does not undo it, so its error is not reported.
void flushFolder(int slozka) { ::fsync(slozka); }

// A name no file of the folder has yet, short so that it fits wherever the target's name fits.
std::string temporaryName() { return ".kex-" + posix::uniqueLetters() + ".tmp"; }

// An unnamed file gets its name through /proc, or with a privilege that only root has.
bool canNameUnnamedFiles() { return ::geteuid() == 0 || ::access("/proc/self/fd", X_OK) == 0; }

// Only a file system without unnamed files makes them fail so; anything else (a folder without
// write rights, a full disk) a named file would meet too.
bool noUnnamedFiles(int chyba) { return chyba == EOPNOTSUPP || chyba == EISDIR || chyba == EINVAL; }

// The new content on its way to the target: a file in the target's folder that is to become
// the target, unnamed where the file system offers it, else with a temporary name that it
// removes again unless the file has taken its final name; or, where the target's folder takes
// no new file, a file aside whose content the target is then rewritten with.
class Spool {
 public:
  Spool() = default;
  Spool(const Spool&) = delete;
  Spool& operator=(const Spool&) = delete;
  ~Spool() { removeName(); }

  // With the permissions a new file gets from the umask, as it may become the file.
  int createIn(int slozka) {
    slozka_ = slozka;
    int chyba = injectedError(WriteStep::CreateUnnamed);
#ifdef O_TMPFILE
    if (!chyba && !canNameUnnamedFiles()) chyba = EOPNOTSUPP;
    if (!chyba) chyba = openAt(slozka, ".", O_TMPFILE | O_RDWR, 0666, fd_);
#else
    if (!chyba) chyba = EOPNOTSUPP;
#endif
    if (!noUnnamedFiles(chyba)) return chyba;
    for (int pokus = 0; pokus < 100; ++pokus) {
      std::string jmeno = temporaryName();
      chyba = injectedError(WriteStep::CreateNamed);
      if (!chyba) chyba = openAt(slozka, jmeno.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, 0666, fd_);
      if (!chyba) jmeno_ = std::move(jmeno);
      if (chyba != EEXIST) return chyba;
    }
    return EEXIST;
  }

  // In the system's folder for temporary files, without a name.
  int createAside() {
    removeName();
    slozka_ = -1;
    std::error_code chyba;
    const fs::path slozka = fs::temp_directory_path(chyba);
    if (chyba) return chyba.value();
#ifdef O_TMPFILE
    const int nepojmenovany = openAt(AT_FDCWD, slozka.c_str(), O_TMPFILE | O_RDWR, 0600, fd_);
    if (!noUnnamedFiles(nepojmenovany)) return nepojmenovany;
#endif
    std::string vzor = (slozka / ".kex-XXXXXX").string();
    const int docasny = ::mkstemp(vzor.data());
    if (docasny < 0) return errno;
    fd_.reset(docasny);
    ::unlink(vzor.c_str());
    return 0;
  }

  int write(std::string_view kus) {
    if (const int chyba = posix::writeAll(fd_.get(), kus, std::nullopt)) return chyba;
#ifdef SYNC_FILE_RANGE_WRITE
    // The disk starts on each piece now, so that the flush at the end waits only for the last.
    ::sync_file_range(fd_.get(), delka_, static_cast<off_t>(kus.size()), SYNC_FILE_RANGE_WRITE);
#endif
    delka_ += static_cast<off_t>(kus.size());
    return 0;
  }

  // A disk too full for a second copy in the target's folder: the content moves aside, and
  // the target is then rewritten in place, which needs no more space than its new length.
  int moveAside() {
    Spool stranou;
    if (const int chyba = stranou.createAside()) return chyba;
    if (const int chyba = posix::copyRange(fd_.get(), stranou.fd_.get(), delka_)) return chyba;
    if (::lseek(stranou.fd_.get(), delka_, SEEK_SET) < 0) return errno;
    removeName();
    fd_ = std::move(stranou.fd_);
    slozka_ = -1;
    return 0;
  }

  bool inFolder() const { return slozka_ >= 0; }
  int fd() const { return fd_.get(); }
  off_t size() const { return delka_; }

  // The finished file's final name in a folder where no file has it yet; EEXIST where one has.
  int linkAs(const std::string& cil) {
    if (const int chyba = injectedError(WriteStep::Rename)) return chyba;
    if (jmeno_.empty()) return linkUnnamed(cil);
    const int chyba = ::linkat(slozka_, jmeno_.c_str(), slozka_, cil.c_str(), 0) == 0 ? 0 : errno;
    removeName();
    return chyba;
  }

  // The finished file over an existing one. An unnamed file needs a name for the rename; the
  // signals that end a program at a user's request wait while it has that name.
  int renameOver(const std::string& cil) {
    if (const int chyba = injectedError(WriteStep::Rename)) return chyba;
    const posix::HoldSignals drzeni;
    if (jmeno_.empty()) {
      std::string jmeno = temporaryName();
      if (const int chyba = linkUnnamed(jmeno)) return chyba;
      jmeno_ = std::move(jmeno);
    }
    if (::renameat(slozka_, jmeno_.c_str(), slozka_, cil.c_str()) != 0) {
      const int chyba = errno;
      removeName();
      return chyba;
    }
    jmeno_.clear();
    return 0;
  }

 private:
  int linkUnnamed(const std::string& cil) {
    const std::string zdroj = "/proc/self/fd/" + std::to_string(fd_.get());
    if (::linkat(AT_FDCWD, zdroj.c_str(), slozka_, cil.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    const int chyba = errno;
#ifdef AT_EMPTY_PATH
    // Without /proc; this needs a privilege.
    if (chyba == ENOENT && ::linkat(fd_.get(), "", slozka_, cil.c_str(), AT_EMPTY_PATH) == 0) return 0;
#endif
    return chyba;
  }

  void removeName() {
    if (!jmeno_.empty()) ::unlinkat(slozka_, jmeno_.c_str(), 0);
    jmeno_.clear();
  }

  int slozka_ = -1;  // the target's folder, which the spool is in; -1 aside
  Fd fd_;
  std::string jmeno_;
  off_t delka_ = 0;
};

enum class Druh { Zadny, Novy, Existujici, Proud };

// Makes the file `delka` bytes long with all of its space reserved, the holes of a sparse file
// included, so that a full disk or the size limit fails before any of its bytes changes. A
// failure gives the file its old length back. A file system without reservations is not
// reserved: a write that then fails is undone from the copy kept aside.
int reserve(int fd, off_t stara, off_t delka) {
  if (const int chyba = injectedError(WriteStep::Reserve)) return chyba;
#ifdef __linux__
  if (delka == 0 || ::fallocate(fd, 0, 0, delka) == 0) return 0;
  const int chyba = errno;
  if (chyba == EOPNOTSUPP || chyba == ENOSYS) return delka > stara && ::ftruncate(fd, delka) != 0 ? errno : 0;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && st.st_size != stara) ::ftruncate(fd, stara);
  return chyba;
#else
  return delka > stara && ::ftruncate(fd, delka) != 0 ? errno : 0;
#endif
}

}  // namespace

struct OutputFile::State {
  fs::path cesta;
  Druh druh = Druh::Zadny;
  IoKod selhani = ioOk;  // the first failure, which ends the save
  bool hotovo = false;
  Fd cil;  // the existing target, or the pipe or device
  struct stat st {};
  bool vytvoren = false;  // the open itself created the target, empty
  bool citelny = false;   // the target was opened for reading too
  Entry zaznam;           // where the new file gets its name, or the existing target's entry
  bool maZaznam = false;
  bool nahraditOdkaz = false;  // the entry is a link that the new file replaces
  Spool spool;
  std::uint64_t proudem = 0;  // bytes a pipe or device took
  bool dotcen = false;
  fs::path obnova;

  IoKod open(LastLink odkaz);
  IoKod commitNew();
  IoKod commitExisting();
  IoKod rewriteInPlace();
  enum class Prejmenovani { Hotovo, Selhani, NaMiste, Presunut };
  Prejmenovani replaceByRename(int& chyba);
};

IoKod OutputFile::State::open(LastLink odkaz) {
  struct stat vlastni {};
  if (odkaz == LastLink::Replace && ::lstat(cesta.c_str(), &vlastni) == 0 && S_ISLNK(vlastni.st_mode)) {
    if (const int chyba = openEntry(cesta, zaznam)) return pathCode(chyba);
    druh = Druh::Novy;
    maZaznam = true;
    nahraditOdkaz = true;
    return pathCode(spool.createIn(zaznam.slozka.get()));
  }
  for (int pokus = 0; pokus < 3; ++pokus) {
    struct stat pred {};
    if (::stat(cesta.c_str(), &pred) != 0) {
      if (errno != ENOENT) return pathCode(errno);
      // A new file, or the destination of a dangling link: it appears once it is complete.
      fs::path misto = cesta;
      struct stat jakoOdkaz {};
      if (::lstat(cesta.c_str(), &jakoOdkaz) == 0 && S_ISLNK(jakoOdkaz.st_mode)) {
        const int chyba = linkDestination(cesta, misto);
        if (chyba == EEXIST) continue;
        if (chyba) return pathCode(chyba);
      }
      if (const int chyba = openEntry(misto, zaznam)) return pathCode(chyba);
      druh = Druh::Novy;
      maZaznam = true;
      return pathCode(spool.createIn(zaznam.slozka.get()));
    }
    // As a shell's `>` opens it, so that the system's protections of files and pipes in shared
    // sticky folders apply; without truncating it. A file is read too, for its old content to be
    // kept aside should it be rewritten in place; a pipe never, which would make its own reader.
    int chyba = S_ISREG(pred.st_mode) ? openAt(AT_FDCWD, cesta.c_str(), O_RDWR | O_CREAT, 0666, cil) : EACCES;
    citelny = chyba == 0;
    if (chyba == EACCES) chyba = openAt(AT_FDCWD, cesta.c_str(), O_WRONLY | O_CREAT, 0666, cil);
    if (chyba) return pathCode(chyba);
    if (::fstat(cil.get(), &st) != 0) return fileCode(errno);
    if (!S_ISREG(st.st_mode)) {
      druh = Druh::Proud;
      return ioOk;
    }
    // Removed between the two looks, the file was created again by the open.
    vytvoren = !sameFile(st, pred) && st.st_size == 0;
    druh = Druh::Existujici;
    maZaznam = findEntry(cesta, cil.get(), st, zaznam);
    if (maZaznam && !posix::foldersEntriesStay(zaznam.slozka.get()) && spool.createIn(zaznam.slozka.get()) == 0)
      return ioOk;
    // A folder that takes no new file can still hold a writable target.
    return pathCode(spool.createAside());
  }
  return pathCode(EEXIST);
}

IoKod OutputFile::State::commitNew() {
  if (const int chyba = flush(spool.fd(), WriteStep::Flush)) return fileCode(chyba);
  struct stat odkaz {};
  const bool stale = nahraditOdkaz &&
                     ::fstatat(zaznam.slozka.get(), zaznam.jmeno.c_str(), &odkaz, AT_SYMLINK_NOFOLLOW) == 0 &&
                     S_ISLNK(odkaz.st_mode);
  const int chyba = stale ? spool.renameOver(zaznam.jmeno) : spool.linkAs(zaznam.jmeno);
  if (chyba == EEXIST) {
    // Another save made the file meanwhile: it is replaced as any existing file, unless it is
    // something else than a file (a link planted there is never followed).
    const auto otevri = [&](int pristup) {
      return openAt(zaznam.slozka.get(), zaznam.jmeno.c_str(), pristup | O_CREAT | O_NOFOLLOW, 0666, cil);
    };
    int e = otevri(O_RDWR);
    citelny = e == 0;
    if (e == EACCES) e = otevri(O_WRONLY);
    if (e) return pathCode(e == ELOOP ? EEXIST : e);
    if (::fstat(cil.get(), &st) != 0) return fileCode(errno);
    if (!S_ISREG(st.st_mode)) return pathCode(EEXIST);
    druh = Druh::Existujici;
    return commitExisting();
  }
  if (chyba) return pathCode(chyba);
  flushFolder(zaznam.slozka.get());
  return ioOk;
}

OutputFile::State::Prejmenovani OutputFile::State::replaceByRename(int& chyba) {
  // Only a failing disk stops the attempt; every other failure of the new file leaves the
  // rewrite in place, which needs neither the folder's rights nor a second copy's space.
  const auto zpet = [&](int e) {
    chyba = e;
    return e == EIO ? Prejmenovani::Selhani : Prejmenovani::NaMiste;
  };
  if (!posix::copyIdentity(cil.get(), st, spool.fd())) return Prejmenovani::NaMiste;
  if (const int e = flush(spool.fd(), WriteStep::Flush)) return zpet(e);
  // A change of the target's permissions or attributes during the save is taken along.
  struct stat ted {};
  if (::fstat(cil.get(), &ted) == 0 &&
      (ted.st_ctim.tv_sec != st.st_ctim.tv_sec || ted.st_ctim.tv_nsec != st.st_ctim.tv_nsec)) {
    st = ted;
    if (st.st_nlink != 1 || !posix::copyIdentity(cil.get(), st, spool.fd())) return Prejmenovani::NaMiste;
  }
  if (!isEntryOf(zaznam, st)) return Prejmenovani::Presunut;
  if (const int e = spool.renameOver(zaznam.jmeno)) return zpet(e);
  flushFolder(zaznam.slozka.get());
  return Prejmenovani::Hotovo;
}

IoKod OutputFile::State::commitExisting() {
  lockFile(cil.get(), F_WRLCK);
  // The target stays the target: a file moved away or replaced meanwhile gets nothing.
  struct stat ted {};
  if (::stat(cesta.c_str(), &ted) != 0 || !sameFile(ted, st)) return ioTargetMoved;
  if (::fstat(cil.get(), &ted) != 0) return fileCode(errno);
  st = ted;  // as the file is now, after any change made to it during the save
  if (spool.inFolder() && st.st_nlink == 1 && maZaznam && !posix::isMounted(cil.get(), st)) {
    int chyba = 0;
    switch (replaceByRename(chyba)) {
      case Prejmenovani::Hotovo:
        return ioOk;  // the old file is gone from the folder; whatever its close says no longer matters
      case Prejmenovani::Selhani: return fileCode(chyba);
      case Prejmenovani::Presunut: return ioTargetMoved;
      case Prejmenovani::NaMiste: break;
    }
  }
  return rewriteInPlace();
}

IoKod OutputFile::State::rewriteInPlace() {
  const int fd = cil.get();
  const off_t stara = st.st_size;
  const off_t nova = spool.size();
  // A write past the limit would stop short in the middle.
  rlimit limit{};
  if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      static_cast<rlim_t>(nova) > limit.rlim_cur)
    return fileCode(EFBIG);

  // The old content of a file that may not be read cannot be kept aside.
  if (stara > 0 && !citelny) return ioAccessDenied;
  posix::Recovery kopie;
  if (stara > 0) {
    // Beside the file, unless its folder would keep the copy's name for ever.
    const bool vedle = maZaznam && !posix::foldersEntriesStay(zaznam.slozka.get());
    const fs::path slozka = vedle ? pathOf(zaznam.slozka.get()) : fs::path();
    if (const int chyba =
            kopie.keep(fd, stara, vedle ? zaznam.slozka.get() : -1, slozka, zaznam.jmeno, fs::absolute(cesta)))
      return fileCode(chyba);
  }
  if (const int chyba = reserve(fd, stara, nova)) return fileCode(chyba);
  const posix::HoldSignals drzeni;
  dotcen = true;
  int chyba = injectedError(WriteStep::Rewrite);
  if (!chyba) chyba = posix::copyRange(spool.fd(), fd, nova);
  if (!chyba && stara > nova && ::ftruncate(fd, nova) != 0) chyba = errno;
  if (!chyba) chyba = flush(fd, WriteStep::RewriteFlush);
  if (chyba) {
    const int vraceni = stara > 0 ? kopie.restore(fd) : (::ftruncate(fd, 0) == 0 ? ::fsync(fd) : errno);
    if (vraceni == 0) {
      dotcen = false;
    } else {
      kopie.leave();
      obnova = kopie.path();
    }
    return fileCode(chyba);
  }
  const int zavreni = cil.close();
  kopie.discard();  // while the signals still wait, so that no copy outlives a finished rewrite
  return fileCode(zavreni);
}

OutputFile::OutputFile() : stav_(std::make_unique<State>()) {}

OutputFile::~OutputFile() {
  // An empty file that the open itself created goes again with a save that did not finish.
  if (!stav_->hotovo && stav_->vytvoren && stav_->maZaznam && !stav_->dotcen) {
    struct stat ted {};
    if (::fstat(stav_->cil.get(), &ted) == 0 && ted.st_size == 0 && isEntryOf(stav_->zaznam, stav_->st))
      ::unlinkat(stav_->zaznam.slozka.get(), stav_->zaznam.jmeno.c_str(), 0);
  }
}

IoKod OutputFile::open(const fs::path& cesta, LastLink odkaz) {
  stav_ = std::make_unique<State>();
  if (const IoKod kod = checkName(cesta)) return stav_->selhani = kod;
  posix::ignoreWriteSignals();
  stav_->cesta = cesta;
  stav_->selhani = stav_->open(odkaz);
  return stav_->selhani;
}

IoKod OutputFile::write(std::string_view piece) {
  State& s = *stav_;
  if (s.selhani || s.druh == Druh::Zadny) return s.selhani ? s.selhani : ioInvalidFilename;
  int chyba = injectedError(WriteStep::Write);
  if (!chyba && s.druh == Druh::Proud) {
    chyba = posix::writeAll(s.cil.get(), piece, NonRegularFileWait, &s.proudem);
    s.dotcen = s.proudem > 0;
  } else if (!chyba) {
    chyba = s.spool.write(piece);
    if ((chyba == ENOSPC || chyba == EDQUOT) && s.druh == Druh::Existujici && s.spool.inFolder() &&
        s.spool.moveAside() == 0)
      chyba = s.spool.write(piece);
  }
  return s.selhani = fileCode(chyba);
}

IoKod OutputFile::commit() {
  State& s = *stav_;
  if (s.selhani || s.druh == Druh::Zadny) return s.selhani ? s.selhani : ioInvalidFilename;
  switch (s.druh) {
    case Druh::Proud: s.selhani = fileCode(s.cil.close()); break;
    case Druh::Novy: s.selhani = s.commitNew(); break;
    default: s.selhani = s.commitExisting();
  }
  s.hotovo = s.selhani == ioOk;
  return s.selhani;
}

bool OutputFile::targetTouched() const { return stav_->dotcen; }

fs::path OutputFile::recoveryCopy() const { return stav_->obnova; }

InputFile::~InputFile() {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

IoKod InputFile::open(const fs::path& cesta, ReadWait cekani) {
  if (const IoKod kod = checkName(cesta)) return kod;
  Fd soubor;
  if (const int chyba = openAt(AT_FDCWD, cesta.c_str(), O_RDONLY, 0, soubor)) return pathCode(chyba);
  struct stat st {};
  if (::fstat(soubor.get(), &st) == 0 && S_ISREG(st.st_mode)) lockFile(soubor.get(), F_RDLCK);
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
  handle_ = soubor.release();
  cekani_ = cekani;
  return ioOk;
}

IoKod InputFile::readExactly(char* cil, std::size_t n) {
  const int fd = static_cast<int>(handle_);
  while (n > 0) {
    const ssize_t r = ::read(fd, cil, n);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (const int chyba = posix::waitFor(fd, POLLIN, cekani_)) return fileCode(chyba);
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

IoKod replaceFile(const fs::path& cesta, std::string_view bytes, LastLink odkaz) {
  OutputFile soubor;
  if (const IoKod kod = soubor.open(cesta, odkaz)) return kod;
  if (const IoKod kod = soubor.write(bytes)) return kod;
  return soubor.commit();
}

IoKod writeStandardOutput(std::string_view bytes) {
  return fileCode(posix::writeAll(STDOUT_FILENO, bytes, std::nullopt));
}

}  // namespace kex
