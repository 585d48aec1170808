#include "temp_folder.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

namespace kex::testing {

void TempFolder::SetUp() {
  std::string vzor = (fs::temp_directory_path() / "kex-files-XXXXXX").string();
  ASSERT_NE(::mkdtemp(vzor.data()), nullptr);
  slozka = vzor;
}

void TempFolder::TearDown() {
  // Open up what a test closed, so that everything can be removed.
  std::error_code chyba;
  for (auto it = fs::recursive_directory_iterator(slozka, chyba); !chyba && it != fs::end(it);
       it.increment(chyba)) {
    if (!it->is_symlink()) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, chyba);
  }
  fs::remove_all(slozka, chyba);
}

std::string readBytes(const fs::path& cesta) {
  std::ifstream in(cesta, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& cesta, std::string_view bytes) {
  std::ofstream out(cesta, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string listFolder(const fs::path& slozka) {
  std::vector<std::string> jmena;
  for (const auto& e : fs::directory_iterator(slozka)) jmena.push_back(e.path().filename().string());
  std::sort(jmena.begin(), jmena.end());
  std::string seznam;
  for (const auto& j : jmena) seznam += (seznam.empty() ? "" : " ") + j;
  return seznam;
}

std::optional<IoKod> runInChild(const std::function<IoKod()>& krok) {
  int trubka[2];
  if (::pipe(trubka) != 0) return std::nullopt;
  const pid_t dite = ::fork();
  if (dite == 0) {
    ::close(trubka[0]);
    const IoKod kod = krok();
    ::_exit(::write(trubka[1], &kod, sizeof kod) == sizeof kod ? 0 : 4);
  }
  ::close(trubka[1]);
  IoKod kod = -1;
  const bool precteno = dite > 0 && ::read(trubka[0], &kod, sizeof kod) == sizeof kod;
  ::close(trubka[0]);
  int stav = 0;
  if (dite > 0) ::waitpid(dite, &stav, 0);
  if (!precteno || !WIFEXITED(stav) || WEXITSTATUS(stav) != 0) return std::nullopt;
  return kod;
}

std::optional<IoKod> runAsNobody(const std::function<IoKod()>& krok) {
  return runInChild([&] {
    if (::setgroups(0, nullptr) != 0 || ::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0) ::_exit(2);
    return krok();
  });
}

std::optional<IoKod> runUnprivileged(const fs::path& slozka, const std::function<IoKod()>& krok) {
  if (::geteuid() != 0) return krok();

  if (::lchown(slozka.c_str(), NobodyId, NobodyId) != 0) return std::nullopt;
  for (const auto& e : fs::recursive_directory_iterator(slozka)) {
    if (::lchown(e.path().c_str(), NobodyId, NobodyId) != 0) return std::nullopt;
  }
  return runAsNobody([&] {
    if (::access(slozka.c_str(), X_OK) != 0) ::_exit(3);
    return krok();
  });
}

}  // namespace kex::testing
