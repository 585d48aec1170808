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

constexpr std::string_view Pripona = ".kex-recovery";
constexpr std::string_view PoznamkaPredpona = "recovery-";
constexpr std::size_t NejdelsiJmeno = 255;

// A lock that tells other processes the note belongs to a save still running.
bool lockNote(int fd, short druh, bool cekat) {
  struct flock zamek {};
  zamek.l_type = druh;
  zamek.l_whence = SEEK_SET;
  return ::fcntl(fd, cekat ? F_OFD_SETLKW : F_OFD_SETLK, &zamek) == 0;
}

// A file without a name in the folder, where the file system has such files.
bool openUnnamed(int slozka, Fd& soubor) {
#ifdef O_TMPFILE
  return openAt(slozka, ".", O_TMPFILE | O_RDWR, 0600, soubor) == 0;
#else
  (void)slozka;
  (void)soubor;
  return false;
#endif
}

int makeFolder(const fs::path& cesta) {
  std::error_code chyba;
  fs::create_directories(cesta, chyba);
  if (chyba) return chyba.value();
  return ::access(cesta.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
}

bool writeNote(int fd, const std::vector<std::string>& pole) {
  std::string text;
  for (const auto& p : pole) text += p + '\0';
  return pwriteAll(fd, text, 0) == 0 && ::ftruncate(fd, static_cast<off_t>(text.size())) == 0 && ::fsync(fd) == 0;
}

std::vector<std::string> readNote(int fd) {
  std::string text(16384, '\0');
  const ssize_t n = ::pread(fd, text.data(), text.size(), 0);
  text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  std::vector<std::string> pole;
  for (std::size_t od = 0; od < text.size();) {
    const std::size_t konec = text.find('\0', od);
    if (konec == std::string::npos) break;
    pole.push_back(text.substr(od, konec - od));
    od = konec + 1;
  }
  return pole;
}

}  // namespace

fs::path cacheFolder() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg && xdg[0] == '/') return fs::path(xdg) / "kex";
  const char* domov = std::getenv("HOME");
  if (!domov || domov[0] != '/') {
    const passwd* uzivatel = ::getpwuid(::geteuid());
    domov = uzivatel ? uzivatel->pw_dir : nullptr;
  }
  if (!domov || domov[0] != '/') return {};
  return fs::path(domov) / ".cache" / "kex";
}

void Recovery::discard() {
  if (nechat_ || cesta_.empty()) return;
  ::unlink(cesta_.c_str());
  if (!poznamka_.empty()) ::unlink(poznamka_.c_str());
  cesta_.clear();
  poznamka_.clear();
}

int Recovery::copyInto(int slozka, const fs::path& slozkaCesta, const std::string& jmeno, int soubor) {
  Fd kopie;
  // Unnamed until complete, so that a kill never leaves half a copy under its name.
  const bool nepojmenovana = openUnnamed(slozka, kopie);
  if (!nepojmenovana) {
    if (const int chyba = openAt(slozka, jmeno.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, 0600, kopie))
      return chyba;
  }
  cesta_ = slozkaCesta / jmeno;
  int chyba = copyRange(soubor, kopie.get(), delka_);
  if (!chyba && ::fsync(kopie.get()) != 0) chyba = errno;
  if (!chyba && nepojmenovana) {
    const std::string zdroj = "/proc/self/fd/" + std::to_string(kopie.get());
    if (::linkat(AT_FDCWD, zdroj.c_str(), slozka, jmeno.c_str(), AT_SYMLINK_FOLLOW) != 0) chyba = errno;
  }
  if (!chyba) ::fsync(slozka);
  if (chyba) {
    if (!nepojmenovana) ::unlinkat(slozka, jmeno.c_str(), 0);
    cesta_.clear();
    return chyba;
  }
  kopie_ = std::move(kopie);
  return 0;
}

int Recovery::keep(int soubor, off_t delka, int slozka, const fs::path& slozkaCesta, const std::string& jmeno,
                   const fs::path& cil) {
  if (const int chyba = injectedError(WriteStep::Recovery)) return chyba;
  delka_ = delka;
  const std::string id = uniqueLetters();

  // Where the copy may go, in this order: beside the file, in the user's cache folder, in the
  // system's folder for temporary files (for a user without a home).
  struct Misto {
    int slozka;
    fs::path cesta;
    std::string jmeno;
  };
  std::vector<Misto> mista;
  if (slozka >= 0 && !slozkaCesta.empty() && ::faccessat(slozka, ".", W_OK | X_OK, AT_EACCESS) == 0) {
    std::string vedle = "." + jmeno + std::string(Pripona) + "-" + id;
    if (vedle.size() > NejdelsiJmeno) vedle = std::string(Pripona) + "-" + id;
    mista.push_back({slozka, slozkaCesta, vedle});
  }
  const fs::path mezipamet = cacheFolder();
  const bool maMezipamet = !mezipamet.empty() && makeFolder(mezipamet) == 0;
  Fd slozkaMezipameti;
  if (maMezipamet && openAt(AT_FDCWD, mezipamet.c_str(), O_RDONLY | O_DIRECTORY, 0, slozkaMezipameti) == 0)
    mista.push_back({slozkaMezipameti.get(), mezipamet, id + std::string(Pripona)});
  std::error_code chybaCesty;
  const fs::path docasna = fs::temp_directory_path(chybaCesty);
  Fd slozkaDocasna;
  if (!chybaCesty && openAt(AT_FDCWD, docasna.c_str(), O_RDONLY | O_DIRECTORY, 0, slozkaDocasna) == 0)
    mista.push_back({slozkaDocasna.get(), docasna, ".kex-" + id + std::string(Pripona)});

  // The note first, naming the copy to come: a kill before the copy is complete leaves a note of
  // a copy that is not there, which the next run removes. Without a cache folder there is no
  // note, and only the message of a failed save names the copy.
  Fd poznamka;
  if (maMezipamet) {
    const fs::path cesta = mezipamet / (std::string(PoznamkaPredpona) + id);
    if (openAt(AT_FDCWD, cesta.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, 0600, poznamka) == 0) {
      if (lockNote(poznamka.get(), F_WRLCK, true)) {
        poznamka_ = cesta;
      } else {
        ::unlink(cesta.c_str());
        poznamka.reset();
      }
    }
  }
  int chyba = ENOENT;
  for (const Misto& m : mista) {
    if (!poznamka_.empty() &&
        !writeNote(poznamka.get(), {cil.string(), (m.cesta / m.jmeno).string(), std::to_string(delka)})) {
      chyba = errno ? errno : EIO;
      continue;
    }
    chyba = copyInto(m.slozka, m.cesta, m.jmeno, soubor);
    if (!chyba) break;
  }
  if (chyba) {
    if (!poznamka_.empty()) ::unlink(poznamka_.c_str());
    poznamka_.clear();
    return chyba;
  }
  poznamkaFd_ = std::move(poznamka);  // the lock stays while the save runs
  return 0;
}

int Recovery::restore(int soubor) const {
  if (const int chyba = copyRange(kopie_.get(), soubor, delka_)) return chyba;
  if (::ftruncate(soubor, delka_) != 0) return errno;
  return ::fsync(soubor) == 0 ? 0 : errno;
}

}  // namespace kex::posix

namespace kex {

std::vector<RecoveryCopy> leftRecoveryCopies() {
  std::vector<RecoveryCopy> kopie;
  const std::filesystem::path mezipamet = posix::cacheFolder();
  if (mezipamet.empty()) return kopie;
  std::error_code chyba;
  for (const auto& polozka : std::filesystem::directory_iterator(mezipamet, chyba)) {
    const std::string jmeno = polozka.path().filename().string();
    if (jmeno.rfind(posix::PoznamkaPredpona, 0) != 0) continue;
    posix::Fd poznamka;
    if (posix::openAt(AT_FDCWD, polozka.path().c_str(), O_RDWR | O_NOFOLLOW, 0, poznamka) != 0) continue;
    if (!posix::lockNote(poznamka.get(), F_WRLCK, false)) continue;  // a save that is running now
    const auto pole = posix::readNote(poznamka.get());
    struct stat st {};
    const bool uplna = pole.size() == 3 && ::lstat(pole[1].c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
                       std::to_string(st.st_size) == pole[2];
    if (uplna) {
      kopie.push_back({pole[0], pole[1]});
    } else {
      // The save ended before its copy was complete, so before it changed the file.
      if (pole.size() == 3 && ::lstat(pole[1].c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(pole[1].c_str());
      ::unlink(polozka.path().c_str());
    }
  }
  return kopie;
}

}  // namespace kex
