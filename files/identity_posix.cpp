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

bool entriesStay(int slozka) {
  const auto priznaky = fileFlags(slozka);
  return priznaky && (*priznaky & (FS_APPEND_FL | FS_IMMUTABLE_FL)) != 0;
}
#else
bool copyAttributes(int, int) { return true; }
bool isMountPoint(int) { return false; }
bool entriesStay(int) { return false; }
#endif

}  // namespace

bool foldersEntriesStay(int slozka) { return entriesStay(slozka); }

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

namespace {

// A path of the mount table, where a space, a tab, a line end and a backslash are octal escapes.
std::string unescape(const std::string& pole) {
  std::string cesta;
  for (std::size_t i = 0; i < pole.size(); ++i) {
    const bool osmickove = pole[i] == '\\' && i + 3 < pole.size() && (pole[i + 1] >= '0' && pole[i + 1] <= '3') &&
                           (pole[i + 2] >= '0' && pole[i + 2] <= '7') && (pole[i + 3] >= '0' && pole[i + 3] <= '7');
    if (osmickove) {
      cesta += static_cast<char>((pole[i + 1] - '0') * 64 + (pole[i + 2] - '0') * 8 + (pole[i + 3] - '0'));
      i += 3;
    } else {
      cesta += pole[i];
    }
  }
  return cesta;
}

// A bind mount of the file anywhere: a mount of the file's device whose root is no folder's and
// whose mount point shows this very file.
bool mountedElsewhere(const struct stat& st) {
  std::ifstream tabulka("/proc/self/mountinfo");
  const std::string zarizeni = std::to_string(major(st.st_dev)) + ":" + std::to_string(minor(st.st_dev));
  std::string radek;
  while (std::getline(tabulka, radek)) {
    std::istringstream pole(radek);
    std::string id, rodic, cislo, koren, misto;
    if (!(pole >> id >> rodic >> cislo >> koren >> misto) || cislo != zarizeni || koren == "/") continue;
    struct stat pripojeny {};
    if (::stat(unescape(misto).c_str(), &pripojeny) == 0 && S_ISREG(pripojeny.st_mode) &&
        pripojeny.st_dev == st.st_dev && pripojeny.st_ino == st.st_ino)
      return true;
  }
  return false;
}

}  // namespace

bool isMounted(int fd, const struct stat& st) { return isMountPoint(fd) || mountedElsewhere(st); }

}  // namespace kex::posix
