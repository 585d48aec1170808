// File flags, extended attributes and mounts, read through Linux's own calls where there are.
#include "files/identity_posix.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#ifdef __linux__
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/xattr.h>
#endif

namespace kex::posix {
namespace {

#ifdef __linux__
// The flags a user sets on a file (chattr), without those that record how the file system
// stores it.
constexpr unsigned UserFlags = FS_SECRM_FL | FS_UNRM_FL | FS_COMPR_FL | FS_SYNC_FL | FS_IMMUTABLE_FL | FS_APPEND_FL |
                               FS_NODUMP_FL | FS_NOATIME_FL | FS_JOURNAL_DATA_FL | FS_NOTAIL_FL | FS_DIRSYNC_FL |
                               FS_TOPDIR_FL | FS_NOCOW_FL | FS_PROJINHERIT_FL;

std::optional<unsigned> fileFlags(int fd) {
  int userFlags = 0;
  if (::ioctl(fd, FS_IOC_GETFLAGS, &userFlags) != 0) return std::nullopt;
  return static_cast<unsigned>(userFlags) & UserFlags;
}

// Every extended attribute the process can see, the access-control list included; nullopt
// when they cannot be read.
std::optional<std::map<std::string, std::string>> attributes(int fd) {
  std::map<std::string, std::string> attrs;
  ssize_t length = ::flistxattr(fd, nullptr, 0);
  if (length < 0) return errno == ENOTSUP ? std::optional(attrs) : std::nullopt;
  std::string names(static_cast<std::size_t>(length), '\0');
  length = ::flistxattr(fd, names.data(), names.size());
  if (length < 0) return std::nullopt;
  names.resize(static_cast<std::size_t>(length));
  for (std::size_t offset = 0; offset < names.size();) {
    const std::string name = names.c_str() + offset;
    offset += name.size() + 1;
    const ssize_t n = ::fgetxattr(fd, name.c_str(), nullptr, 0);
    if (n < 0) return std::nullopt;
    std::string value(static_cast<std::size_t>(n), '\0');
    const ssize_t m = ::fgetxattr(fd, name.c_str(), value.data(), value.size());
    if (m < 0) return std::nullopt;
    value.resize(static_cast<std::size_t>(m));
    attrs.emplace(name, std::move(value));
  }
  return attrs;
}

// Gives `fresh` the attributes of `old` and takes away those it has of its own (an access
// list inherited from the folder); false when the system does not let it.
bool copyAttributes(int old, int fresh) {
  const auto original = attributes(old);
  const auto own = attributes(fresh);
  if (!original || !own) return false;
  for (const auto& [name, value] : *own) {
    if (!original->contains(name) && ::fremovexattr(fresh, name.c_str()) != 0) return false;
  }
  for (const auto& [name, value] : *original) {
    const auto it = own->find(name);
    if ((it == own->end() || it->second != value) &&
        ::fsetxattr(fresh, name.c_str(), value.data(), value.size(), 0) != 0)
      return false;
  }
  return attributes(fresh) == original && fileFlags(fresh) == fileFlags(old);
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

bool entriesStay(int folder) {
  const auto userFlags = fileFlags(folder);
  return userFlags && (*userFlags & (FS_APPEND_FL | FS_IMMUTABLE_FL)) != 0;
}
#else
bool copyAttributes(int, int) { return true; }
bool isMountPoint(int) { return false; }
bool entriesStay(int) { return false; }
#endif

}  // namespace

bool foldersEntriesStay(int folder) { return entriesStay(folder); }

bool copyIdentity(int old, const struct stat& st, int fresh) {
  struct stat after {};
  if (::fstat(fresh, &after) != 0) return false;
  if ((after.st_uid != st.st_uid || after.st_gid != st.st_gid) &&
      ::fchown(fresh, after.st_uid != st.st_uid ? st.st_uid : static_cast<uid_t>(-1), st.st_gid) != 0)
    return false;
  // After the owner, whose change clears the set-user and set-group bits.
  if (::fchmod(fresh, st.st_mode & 07777) != 0) return false;
  if (!copyAttributes(old, fresh)) return false;
  if (::fstat(fresh, &after) != 0) return false;
  return after.st_uid == st.st_uid && after.st_gid == st.st_gid && (after.st_mode & 07777) == (st.st_mode & 07777);
}

namespace {

// A path of the mount table, where a space, a tab, a line end and a backslash are octal escapes.
std::string unescape(const std::string& fields) {
  std::string path;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const bool octal = fields[i] == '\\' && i + 3 < fields.size() && (fields[i + 1] >= '0' && fields[i + 1] <= '3') &&
                       (fields[i + 2] >= '0' && fields[i + 2] <= '7') && (fields[i + 3] >= '0' && fields[i + 3] <= '7');
    if (octal) {
      path += static_cast<char>((fields[i + 1] - '0') * 64 + (fields[i + 2] - '0') * 8 + (fields[i + 3] - '0'));
      i += 3;
    } else {
      path += fields[i];
    }
  }
  return path;
}

// A bind mount of the file anywhere: a mount of the file's device whose root is no folder's and
// whose mount point shows this very file.
bool mountedElsewhere(const struct stat& st) {
  std::ifstream mountTable("/proc/self/mountinfo");
  const std::string device = std::to_string(major(st.st_dev)) + ":" + std::to_string(minor(st.st_dev));
  std::string line;
  while (std::getline(mountTable, line)) {
    std::istringstream fields(line);
    std::string id, parent, number, root, mountPoint;
    if (!(fields >> id >> parent >> number >> root >> mountPoint) || number != device || root == "/") continue;
    struct stat mounted {};
    if (::stat(unescape(mountPoint).c_str(), &mounted) == 0 && S_ISREG(mounted.st_mode) &&
        mounted.st_dev == st.st_dev && mounted.st_ino == st.st_ino)
      return true;
  }
  return false;
}

}  // namespace

bool isMounted(int fd, const struct stat& st) { return isMountPoint(fd) || mountedElsewhere(st); }

}  // namespace kex::posix
