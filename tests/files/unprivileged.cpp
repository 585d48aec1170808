/*
 * Runs a test step in a forked child, so that a changed user or mount table ends with the child
 * and the test process keeps its own. The child sends the step's code through a pipe, and the
 * parent accepts it only from a child that exited with 0. Started without root, runUnprivileged
 * calls the step directly, with no child.
 */
#include "tests/files/unprivileged.h"

#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kex::testing {

namespace fs = std::filesystem;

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

std::optional<IoKod> runWithOwnMounts(const std::function<IoKod()>& krok) {
  return runInChild([&] {
    // Private, so that the step's mounts do not spread to the parent's namespace. A failure here
    // comes back as the code -1, not as an empty result.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return -1;
    return krok();
  });
}

std::optional<IoKod> runAsNobody(const std::function<IoKod()>& krok) {
  return runInChild([&] {
    // Groups first and the user last: after setuid the process may no longer change its groups.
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
    // Owning the folder is not enough if a folder above it shuts nobody out; exit 3 turns that
    // into an empty result.
    if (::access(slozka.c_str(), X_OK) != 0) ::_exit(3);
    return krok();
  });
}

}  // namespace kex::testing
