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
IoKod pathCode(int number) { return number ? KodChybySystemu(number, SystemCall::OnPath) : ioOk; }
IoKod fileCode(int number) { return number ? KodChybySystemu(number, SystemCall::OnOpenFile) : ioOk; }

// A folder and the name of one of its entries.
struct Entry {
  Fd folder;
  std::string name;
};

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool isEntryOf(const Entry& entry, const struct stat& file) {
  struct stat st {};
  return ::fstatat(entry.folder.get(), entry.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(st, file);
}

// The folder of `path` and its last component, which must name a file.
int openEntry(const fs::path& path, Entry& entry) {
  const fs::path name = path.filename();
  if (name.empty() || name == "." || name == "..") return EISDIR;
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  entry.name = name.native();
  return openAt(AT_FDCWD, folder.c_str(), O_RDONLY | O_DIRECTORY, 0, entry.folder);
}

// The path the system opened a descriptor at; empty where it cannot tell.
fs::path pathOf(int fd) {
  std::string real(4096, '\0');
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(link.c_str(), real.data(), real.size());
  if (n <= 0 || static_cast<std::size_t>(n) >= real.size() || real[0] != '/') return {};
  real.resize(static_cast<std::size_t>(n));
  return real;
}

// The folder entry of the open file: the path's own last component, or, where that is a
// symbolic link, the place the system found the file at.
bool findEntry(const fs::path& path, int fd, const struct stat& st, Entry& entry) {
  if (openEntry(path, entry) == 0 && isEntryOf(entry, st)) return true;
  const fs::path real = pathOf(fd);
  return !real.empty() && openEntry(real, entry) == 0 && isEntryOf(entry, st);
}

// Where a chain of links that ends nowhere would have the system create its file: the last
// link's destination. EEXIST when a file has appeared there meanwhile.
int linkDestination(const fs::path& path, fs::path& target) {
  target = path;
  for (int i = 0; i < 40; ++i) {  // as many links as the system follows
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(st.st_mode)) return EEXIST;
    std::string link(4096, '\0');
    const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
    if (n < 0) return errno;
    if (static_cast<std::size_t>(n) >= link.size()) return ENAMETOOLONG;
    link.resize(static_cast<std::size_t>(n));
    target = link[0] == '/' ? fs::path(link) : target.parent_path() / link;
  }
  return ELOOP;
}

// Another save of this program, or its read, waits for this one on the same file. A file
// system without such locks saves without them.
void lockFile(int fd, short kind) {
  struct flock lock {};
  lock.l_type = kind;
  lock.l_whence = SEEK_SET;
  while (::fcntl(fd, F_OFD_SETLKW, &lock) != 0 && errno == EINTR) {
  }
}

int flush(int fd, WriteStep step) {
  if (const int error = injectedError(step)) return error;
  return ::fsync(fd) == 0 ? 0 : errno;
}

// After a rename the new content is in place; a folder that cannot be flushed only makes the
// rename less durable, it does not undo it, so its error is not reported.
void flushFolder(int folder) { ::fsync(folder); }

// A name no file of the folder has yet, short so that it fits wherever the target's name fits.
std::string temporaryName() { return ".kex-" + posix::uniqueLetters() + ".tmp"; }

// An unnamed file gets its name through /proc, or with a privilege that only root has.
bool canNameUnnamedFiles() { return ::geteuid() == 0 || ::access("/proc/self/fd", X_OK) == 0; }

// Only a file system without unnamed files makes them fail so; anything else (a folder without
// write rights, a full disk) a named file would meet too.
bool noUnnamedFiles(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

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
  int createIn(int folder) {
    folder_ = folder;
    int error = injectedError(WriteStep::CreateUnnamed);
#ifdef O_TMPFILE
    if (!error && !canNameUnnamedFiles()) error = EOPNOTSUPP;
    if (!error) error = openAt(folder, ".", O_TMPFILE | O_RDWR, 0666, fd_);
#else
    if (!error) error = EOPNOTSUPP;
#endif
    if (!noUnnamedFiles(error)) return error;
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::string name = temporaryName();
      error = injectedError(WriteStep::CreateNamed);
      if (!error) error = openAt(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, 0666, fd_);
      if (!error) name_ = std::move(name);
      if (error != EEXIST) return error;
    }
    return EEXIST;
  }

  // In the system's folder for temporary files, without a name.
  int createAside() {
    removeName();
    folder_ = -1;
    std::error_code error;
    const fs::path folder = fs::temp_directory_path(error);
    if (error) return error.value();
#ifdef O_TMPFILE
    const int unnamed = openAt(AT_FDCWD, folder.c_str(), O_TMPFILE | O_RDWR, 0600, fd_);
    if (!noUnnamedFiles(unnamed)) return unnamed;
#endif
    std::string pattern = (folder / ".kex-XXXXXX").string();
    const int temporary = ::mkstemp(pattern.data());
    if (temporary < 0) return errno;
    fd_.reset(temporary);
    ::unlink(pattern.c_str());
    return 0;
  }

  int write(std::string_view chunk) {
    if (const int error = posix::writeAll(fd_.get(), chunk, std::nullopt)) return error;
#ifdef SYNC_FILE_RANGE_WRITE
    // The disk starts on each piece now, so that the flush at the end waits only for the last.
    ::sync_file_range(fd_.get(), length_, static_cast<off_t>(chunk.size()), SYNC_FILE_RANGE_WRITE);
#endif
    length_ += static_cast<off_t>(chunk.size());
    return 0;
  }

  // A disk too full for a second copy in the target's folder: the content moves aside, and
  // the target is then rewritten in place, which needs no more space than its new length.
  int moveAside() {
    Spool aside;
    if (const int error = aside.createAside()) return error;
    if (const int error = posix::copyRange(fd_.get(), aside.fd_.get(), length_)) return error;
    if (::lseek(aside.fd_.get(), length_, SEEK_SET) < 0) return errno;
    removeName();
    fd_ = std::move(aside.fd_);
    folder_ = -1;
    return 0;
  }

  bool inFolder() const { return folder_ >= 0; }
  int fd() const { return fd_.get(); }
  off_t size() const { return length_; }

  // The finished file's final name in a folder where no file has it yet; EEXIST where one has.
  int linkAs(const std::string& target) {
    if (const int error = injectedError(WriteStep::Rename)) return error;
    if (name_.empty()) return linkUnnamed(target);
    const int error = ::linkat(folder_, name_.c_str(), folder_, target.c_str(), 0) == 0 ? 0 : errno;
    removeName();
    return error;
  }

  // The finished file over an existing one. An unnamed file needs a name for the rename; the
  // signals that end a program at a user's request wait while it has that name.
  int renameOver(const std::string& target) {
    if (const int error = injectedError(WriteStep::Rename)) return error;
    const posix::HoldSignals hold;
    if (name_.empty()) {
      std::string name = temporaryName();
      if (const int error = linkUnnamed(name)) return error;
      name_ = std::move(name);
    }
    if (::renameat(folder_, name_.c_str(), folder_, target.c_str()) != 0) {
      const int error = errno;
      removeName();
      return error;
    }
    name_.clear();
    return 0;
  }

 private:
  int linkUnnamed(const std::string& target) {
    const std::string source = "/proc/self/fd/" + std::to_string(fd_.get());
    if (::linkat(AT_FDCWD, source.c_str(), folder_, target.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    const int error = errno;
#ifdef AT_EMPTY_PATH
    // Without /proc; this needs a privilege.
    if (error == ENOENT && ::linkat(fd_.get(), "", folder_, target.c_str(), AT_EMPTY_PATH) == 0) return 0;
#endif
    return error;
  }

  void removeName() {
    if (!name_.empty()) ::unlinkat(folder_, name_.c_str(), 0);
    name_.clear();
  }

  int folder_ = -1;  // the target's folder, which the spool is in; -1 aside
  Fd fd_;
  std::string name_;
  off_t length_ = 0;
};

enum class Kind { None, New, Existing, Stream };

// Makes the file `length` bytes long with all of its space reserved, the holes of a sparse file
// included, so that a full disk or the size limit fails before any of its bytes changes. A
// failure gives the file its old length back. A file system without reservations is not
// reserved: a write that then fails is undone from the copy kept aside.
int reserve(int fd, off_t oldLength, off_t length) {
  if (const int error = injectedError(WriteStep::Reserve)) return error;
#ifdef __linux__
  if (length == 0 || ::fallocate(fd, 0, 0, length) == 0) return 0;
  const int error = errno;
  if (error == EOPNOTSUPP || error == ENOSYS) return length > oldLength && ::ftruncate(fd, length) != 0 ? errno : 0;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && st.st_size != oldLength) ::ftruncate(fd, oldLength);
  return error;
#else
  return length > oldLength && ::ftruncate(fd, length) != 0 ? errno : 0;
#endif
}

}  // namespace

struct OutputFile::State {
  fs::path path;
  Kind kind = Kind::None;
  IoKod failure = ioOk;  // the first failure, which ends the save
  bool done = false;
  Fd target;  // the existing target, or the pipe or device
  struct stat st {};
  bool created = false;   // the open itself created the target, empty
  bool readable = false;  // the target was opened for reading too
  Entry entry;            // where the new file gets its name, or the existing target's entry
  bool hasEntry = false;
  bool replaceLink = false;  // the entry is a link that the new file replaces
  Spool spool;
  std::uint64_t streamed = 0;  // bytes a pipe or device took
  bool touched = false;
  fs::path recoveryPath;

  IoKod open(LastLink link);
  IoKod commitNew();
  IoKod commitExisting();
  IoKod rewriteInPlace();
  enum class RenameResult { Done, Failed, InPlace, Moved };
  RenameResult replaceByRename(int& error);
};

IoKod OutputFile::State::open(LastLink link) {
  struct stat own {};
  if (link == LastLink::Replace && ::lstat(path.c_str(), &own) == 0 && S_ISLNK(own.st_mode)) {
    if (const int error = openEntry(path, entry)) return pathCode(error);
    kind = Kind::New;
    hasEntry = true;
    replaceLink = true;
    return pathCode(spool.createIn(entry.folder.get()));
  }
  for (int attempt = 0; attempt < 3; ++attempt) {
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0) {
      if (errno != ENOENT) return pathCode(errno);
      // A new file, or the destination of a dangling link: it appears once it is complete.
      fs::path place = path;
      struct stat jakoOdkaz {};
      if (::lstat(path.c_str(), &jakoOdkaz) == 0 && S_ISLNK(jakoOdkaz.st_mode)) {
        const int error = linkDestination(path, place);
        if (error == EEXIST) continue;
        if (error) return pathCode(error);
      }
      if (const int error = openEntry(place, entry)) return pathCode(error);
      kind = Kind::New;
      hasEntry = true;
      return pathCode(spool.createIn(entry.folder.get()));
    }
    // As a shell's `>` opens it, so that the system's protections of files and pipes in shared
    // sticky folders apply; without truncating it. A file is read too, for its old content to be
    // kept aside should it be rewritten in place; a pipe never, which would make its own reader.
    int error = S_ISREG(before.st_mode) ? openAt(AT_FDCWD, path.c_str(), O_RDWR | O_CREAT, 0666, target) : EACCES;
    readable = error == 0;
    if (error == EACCES) error = openAt(AT_FDCWD, path.c_str(), O_WRONLY | O_CREAT, 0666, target);
    if (error) return pathCode(error);
    if (::fstat(target.get(), &st) != 0) return fileCode(errno);
    if (!S_ISREG(st.st_mode)) {
      kind = Kind::Stream;
      return ioOk;
    }
    // Removed between the two looks, the file was created again by the open.
    created = !sameFile(st, before) && st.st_size == 0;
    kind = Kind::Existing;
    hasEntry = findEntry(path, target.get(), st, entry);
    if (hasEntry && !posix::foldersEntriesStay(entry.folder.get()) && spool.createIn(entry.folder.get()) == 0)
      return ioOk;
    // A folder that takes no new file can still hold a writable target.
    return pathCode(spool.createAside());
  }
  return pathCode(EEXIST);
}

IoKod OutputFile::State::commitNew() {
  if (const int error = flush(spool.fd(), WriteStep::Flush)) return fileCode(error);
  struct stat link {};
  const bool stale = replaceLink &&
                     ::fstatat(entry.folder.get(), entry.name.c_str(), &link, AT_SYMLINK_NOFOLLOW) == 0 &&
                     S_ISLNK(link.st_mode);
  const int error = stale ? spool.renameOver(entry.name) : spool.linkAs(entry.name);
  if (error == EEXIST) {
    // Another save made the file meanwhile: it is replaced as any existing file, unless it is
    // something else than a file (a link planted there is never followed).
    const auto openTarget = [&](int accessMode) {
      return openAt(entry.folder.get(), entry.name.c_str(), accessMode | O_CREAT | O_NOFOLLOW, 0666, target);
    };
    int e = openTarget(O_RDWR);
    readable = e == 0;
    if (e == EACCES) e = openTarget(O_WRONLY);
    if (e) return pathCode(e == ELOOP ? EEXIST : e);
    if (::fstat(target.get(), &st) != 0) return fileCode(errno);
    if (!S_ISREG(st.st_mode)) return pathCode(EEXIST);
    kind = Kind::Existing;
    return commitExisting();
  }
  if (error) return pathCode(error);
  flushFolder(entry.folder.get());
  return ioOk;
}

OutputFile::State::RenameResult OutputFile::State::replaceByRename(int& error) {
  // Only a failing disk stops the attempt; every other failure of the new file leaves the
  // rewrite in place, which needs neither the folder's rights nor a second copy's space.
  const auto back = [&](int e) {
    error = e;
    return e == EIO ? RenameResult::Failed : RenameResult::InPlace;
  };
  if (!posix::copyIdentity(target.get(), st, spool.fd())) return RenameResult::InPlace;
  if (const int e = flush(spool.fd(), WriteStep::Flush)) return back(e);
  // A change of the target's permissions or attributes during the save is taken along.
  struct stat current {};
  if (::fstat(target.get(), &current) == 0 &&
      (current.st_ctim.tv_sec != st.st_ctim.tv_sec || current.st_ctim.tv_nsec != st.st_ctim.tv_nsec)) {
    st = current;
    if (st.st_nlink != 1 || !posix::copyIdentity(target.get(), st, spool.fd())) return RenameResult::InPlace;
  }
  if (!isEntryOf(entry, st)) return RenameResult::Moved;
  if (const int e = spool.renameOver(entry.name)) return back(e);
  flushFolder(entry.folder.get());
  return RenameResult::Done;
}

IoKod OutputFile::State::commitExisting() {
  lockFile(target.get(), F_WRLCK);
  // The target stays the target: a file moved away or replaced meanwhile gets nothing.
  struct stat current {};
  if (::stat(path.c_str(), &current) != 0 || !sameFile(current, st)) return ioTargetMoved;
  if (::fstat(target.get(), &current) != 0) return fileCode(errno);
  st = current;  // as the file is now, after any change made to it during the save
  if (spool.inFolder() && st.st_nlink == 1 && hasEntry && !posix::isMounted(target.get(), st)) {
    int error = 0;
    switch (replaceByRename(error)) {
      case RenameResult::Done:
        return ioOk;  // the old file is gone from the folder; whatever its close says no longer matters
      case RenameResult::Failed: return fileCode(error);
      case RenameResult::Moved: return ioTargetMoved;
      case RenameResult::InPlace: break;
    }
  }
  return rewriteInPlace();
}

IoKod OutputFile::State::rewriteInPlace() {
  const int fd = target.get();
  const off_t oldLength = st.st_size;
  const off_t newLength = spool.size();
  // A write past the limit would stop short in the middle.
  rlimit limit{};
  if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      static_cast<rlim_t>(newLength) > limit.rlim_cur)
    return fileCode(EFBIG);

  // The old content of a file that may not be read cannot be kept aside.
  if (oldLength > 0 && !readable) return ioAccessDenied;
  posix::Recovery copy;
  if (oldLength > 0) {
    // Beside the file, unless its folder would keep the copy's name for ever.
    const bool beside = hasEntry && !posix::foldersEntriesStay(entry.folder.get());
    const fs::path folder = beside ? pathOf(entry.folder.get()) : fs::path();
    if (const int error =
            copy.keep(fd, oldLength, beside ? entry.folder.get() : -1, folder, entry.name, fs::absolute(path)))
      return fileCode(error);
  }
  if (const int error = reserve(fd, oldLength, newLength)) return fileCode(error);
  const posix::HoldSignals hold;
  touched = true;
  int error = injectedError(WriteStep::Rewrite);
  if (!error) error = posix::copyRange(spool.fd(), fd, newLength);
  if (!error && oldLength > newLength && ::ftruncate(fd, newLength) != 0) error = errno;
  if (!error) error = flush(fd, WriteStep::RewriteFlush);
  if (error) {
    const int restored = oldLength > 0 ? copy.restore(fd) : (::ftruncate(fd, 0) == 0 ? ::fsync(fd) : errno);
    if (restored == 0) {
      touched = false;
    } else {
      copy.leave();
      recoveryPath = copy.path();
    }
    return fileCode(error);
  }
  const int closed = target.close();
  copy.discard();  // while the signals still wait, so that no copy outlives a finished rewrite
  return fileCode(closed);
}

OutputFile::OutputFile() : state_(std::make_unique<State>()) {}

OutputFile::~OutputFile() {
  // An empty file that the open itself created goes again with a save that did not finish.
  if (!state_->done && state_->created && state_->hasEntry && !state_->touched) {
    struct stat current {};
    if (::fstat(state_->target.get(), &current) == 0 && current.st_size == 0 && isEntryOf(state_->entry, state_->st))
      ::unlinkat(state_->entry.folder.get(), state_->entry.name.c_str(), 0);
  }
}

IoKod OutputFile::open(const fs::path& path, LastLink link) {
  state_ = std::make_unique<State>();
  if (const IoKod code = checkName(path)) return state_->failure = code;
  posix::ignoreWriteSignals();
  state_->path = path;
  state_->failure = state_->open(link);
  return state_->failure;
}

IoKod OutputFile::write(std::string_view piece) {
  State& s = *state_;
  if (s.failure || s.kind == Kind::None) return s.failure ? s.failure : ioInvalidFilename;
  int error = injectedError(WriteStep::Write);
  if (!error && s.kind == Kind::Stream) {
    error = posix::writeAll(s.target.get(), piece, NonRegularFileWait, &s.streamed);
    s.touched = s.streamed > 0;
  } else if (!error) {
    error = s.spool.write(piece);
    if ((error == ENOSPC || error == EDQUOT) && s.kind == Kind::Existing && s.spool.inFolder() &&
        s.spool.moveAside() == 0)
      error = s.spool.write(piece);
  }
  return s.failure = fileCode(error);
}

IoKod OutputFile::commit() {
  State& s = *state_;
  if (s.failure || s.kind == Kind::None) return s.failure ? s.failure : ioInvalidFilename;
  switch (s.kind) {
    case Kind::Stream: s.failure = fileCode(s.target.close()); break;
    case Kind::New: s.failure = s.commitNew(); break;
    default: s.failure = s.commitExisting();
  }
  s.done = s.failure == ioOk;
  return s.failure;
}

bool OutputFile::targetTouched() const { return state_->touched; }

fs::path OutputFile::recoveryCopy() const { return state_->recoveryPath; }

InputFile::~InputFile() {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

IoKod InputFile::open(const fs::path& path, ReadWait wait) {
  if (const IoKod code = checkName(path)) return code;
  Fd file;
  if (const int error = openAt(AT_FDCWD, path.c_str(), O_RDONLY, 0, file)) return pathCode(error);
  struct stat st {};
  if (::fstat(file.get(), &st) == 0 && S_ISREG(st.st_mode)) lockFile(file.get(), F_RDLCK);
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
  handle_ = file.release();
  wait_ = wait;
  return ioOk;
}

IoKod InputFile::readExactly(char* target, std::size_t n) {
  const int fd = static_cast<int>(handle_);
  while (n > 0) {
    const ssize_t r = ::read(fd, target, n);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (const int error = posix::waitFor(fd, POLLIN, wait_)) return fileCode(error);
      continue;
    }
    if (r < 0) return fileCode(errno);
    if (r == 0) return ioReadBeyondEnd;
    target += r;
    n -= static_cast<std::size_t>(r);
  }
  return ioOk;
}

IoKod InputFile::close() {
  const int fd = static_cast<int>(std::exchange(handle_, -1));
  return ::close(fd) == 0 ? ioOk : fileCode(errno);
}

IoKod replaceFile(const fs::path& path, std::string_view bytes, LastLink link) {
  OutputFile file;
  if (const IoKod code = file.open(path, link)) return code;
  if (const IoKod code = file.write(bytes)) return code;
  return file.commit();
}

IoKod writeStandardOutput(std::string_view bytes) {
  return fileCode(posix::writeAll(STDOUT_FILENO, bytes, std::nullopt));
}

}  // namespace kex
