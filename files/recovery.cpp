#include "files/recovery.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "files/system_file.h"
#include "files/system_file_parts.h"

namespace kex::posix {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Suffix = ".kex-recovery";
constexpr std::string_view NotePrefix = "recovery-";
constexpr std::size_t LongestName = 255;

// A lock that tells other processes the note belongs to a save still running.
bool lockNote(int fd, short kind, bool wait) {
  struct flock lock {};
  lock.l_type = kind;
  lock.l_whence = SEEK_SET;
  return ::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock) == 0;
}

// A file without a name in the folder, where the file system has such files.
bool openUnnamed(int folder, Fd& file) {
#ifdef O_TMPFILE
  return openAt(folder, ".", O_TMPFILE | O_RDWR, 0600, file) == 0;
#else
  (void)folder;
  (void)file;
  return false;
#endif
}

int makeFolder(const fs::path& path) {
  std::error_code error;
  fs::create_directories(path, error);
  if (error) return error.value();
  return ::access(path.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
}

bool writeNote(int fd, const std::vector<std::string>& fields) {
  std::string text;
  for (const auto& p : fields) text += p + '\0';
  return pwriteAll(fd, text, 0) == 0 && ::ftruncate(fd, static_cast<off_t>(text.size())) == 0 && ::fsync(fd) == 0;
}

std::vector<std::string> readNote(int fd) {
  std::string text(16384, '\0');
  const ssize_t n = ::pread(fd, text.data(), text.size(), 0);
  text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  std::vector<std::string> fields;
  for (std::size_t offset = 0; offset < text.size();) {
    const std::size_t stop = text.find('\0', offset);
    if (stop == std::string::npos) break;
    fields.push_back(text.substr(offset, stop - offset));
    offset = stop + 1;
  }
  return fields;
}

}  // namespace

fs::path cacheFolder() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg && xdg[0] == '/') return fs::path(xdg) / "kex";
  const char* home = std::getenv("HOME");
  if (!home || home[0] != '/') {
    const passwd* user = ::getpwuid(::geteuid());
    home = user ? user->pw_dir : nullptr;
  }
  if (!home || home[0] != '/') return {};
  return fs::path(home) / ".cache" / "kex";
}

void Recovery::discard() {
  if (keep_ || path_.empty()) return;
  ::unlink(path_.c_str());
  if (!note_.empty()) ::unlink(note_.c_str());
  path_.clear();
  note_.clear();
}

int Recovery::copyInto(int folder, const fs::path& folderPath, const std::string& name, int file) {
  Fd copy;
  // Unnamed until complete, so that a kill never leaves half a copy under its name.
  const bool unnamed = openUnnamed(folder, copy);
  if (!unnamed) {
    if (const int error = openAt(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, 0600, copy))
      return error;
  }
  path_ = folderPath / name;
  int error = copyRange(file, copy.get(), length_);
  if (!error && ::fsync(copy.get()) != 0) error = errno;
  if (!error && unnamed) {
    const std::string source = "/proc/self/fd/" + std::to_string(copy.get());
    if (::linkat(AT_FDCWD, source.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) != 0) error = errno;
  }
  if (!error) ::fsync(folder);
  if (error) {
    if (!unnamed) ::unlinkat(folder, name.c_str(), 0);
    path_.clear();
    return error;
  }
  copy_ = std::move(copy);
  return 0;
}

int Recovery::keep(int file, off_t length, int folder, const fs::path& folderPath, const std::string& name,
                   const fs::path& target) {
  if (const int error = injectedError(WriteStep::Recovery)) return error;
  length_ = length;
  const std::string id = uniqueLetters();

  // Where the copy may go, in this order: beside the file, in the user's cache folder, in the
  // system's folder for temporary files (for a user without a home).
  struct Place {
    int folder;
    fs::path path;
    std::string name;
  };
  std::vector<Place> places;
  if (folder >= 0 && !folderPath.empty() && ::faccessat(folder, ".", W_OK | X_OK, AT_EACCESS) == 0) {
    std::string beside = "." + name + std::string(Suffix) + "-" + id;
    if (beside.size() > LongestName) beside = std::string(Suffix) + "-" + id;
    places.push_back({folder, folderPath, beside});
  }
  const fs::path cache = cacheFolder();
  const bool hasCache = !cache.empty() && makeFolder(cache) == 0;
  Fd cacheDir;
  if (hasCache && openAt(AT_FDCWD, cache.c_str(), O_RDONLY | O_DIRECTORY, 0, cacheDir) == 0)
    places.push_back({cacheDir.get(), cache, id + std::string(Suffix)});
  std::error_code pathError;
  const fs::path temporary = fs::temp_directory_path(pathError);
  Fd tempFolder;
  if (!pathError && openAt(AT_FDCWD, temporary.c_str(), O_RDONLY | O_DIRECTORY, 0, tempFolder) == 0)
    places.push_back({tempFolder.get(), temporary, ".kex-" + id + std::string(Suffix)});

  // The note first, naming the copy to come: a kill before the copy is complete leaves a note of
  // a copy that is not there, which the next run removes. Without a cache folder there is no
  // note, and only the message of a failed save names the copy.
  Fd note;
  if (hasCache) {
    const fs::path path = cache / (std::string(NotePrefix) + id);
    if (openAt(AT_FDCWD, path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, 0600, note) == 0) {
      if (lockNote(note.get(), F_WRLCK, true)) {
        note_ = path;
      } else {
        ::unlink(path.c_str());
        note.reset();
      }
    }
  }
  int error = ENOENT;
  for (const Place& m : places) {
    if (!note_.empty() &&
        !writeNote(note.get(), {target.string(), (m.path / m.name).string(), std::to_string(length)})) {
      error = errno ? errno : EIO;
      continue;
    }
    error = copyInto(m.folder, m.path, m.name, file);
    if (!error) break;
  }
  if (error) {
    if (!note_.empty()) ::unlink(note_.c_str());
    note_.clear();
    return error;
  }
  noteFd_ = std::move(note);  // the lock stays while the save runs
  return 0;
}

int Recovery::restore(int file) const {
  if (const int error = copyRange(copy_.get(), file, length_)) return error;
  if (::ftruncate(file, length_) != 0) return errno;
  return ::fsync(file) == 0 ? 0 : errno;
}

}  // namespace kex::posix

namespace kex {

std::vector<RecoveryCopy> leftRecoveryCopies() {
  std::vector<RecoveryCopy> copies;
  const std::filesystem::path cache = posix::cacheFolder();
  if (cache.empty()) return copies;
  std::error_code error;
  for (const auto& item : std::filesystem::directory_iterator(cache, error)) {
    const std::string name = item.path().filename().string();
    if (name.rfind(posix::NotePrefix, 0) != 0) continue;
    posix::Fd note;
    if (posix::openAt(AT_FDCWD, item.path().c_str(), O_RDWR | O_NOFOLLOW, 0, note) != 0) continue;
    if (!posix::lockNote(note.get(), F_WRLCK, false)) continue;  // a save that is running now
    const auto fields = posix::readNote(note.get());
    struct stat st {};
    const bool complete = fields.size() == 3 && ::lstat(fields[1].c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
                          std::to_string(st.st_size) == fields[2];
    if (complete) {
      copies.push_back({fields[0], fields[1]});
    } else {
      // The save ended before its copy was complete, so before it changed the file.
      if (fields.size() == 3 && ::lstat(fields[1].c_str(), &st) == 0 && S_ISREG(st.st_mode))
        ::unlink(fields[1].c_str());
      ::unlink(item.path().c_str());
    }
  }
  return copies;
}

}  // namespace kex
