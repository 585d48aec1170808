/*
 * Runs a test step in a forked child and brings its code back through a pipe, so a change of user
 * or mounts ends with that child. The other runners wrap the step in their own preparation and
 * hand it on to runInChild.
 */
#include "tests/support/unprivileged.h"

#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kex::testing {

namespace fs = std::filesystem;

std::optional<IoKod> runInChild(const std::function<IoKod()>& step) {
  int fds[2];
  if (::pipe(fds) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    const IoKod code = step();
    ::_exit(::write(fds[1], &code, sizeof code) == sizeof code ? 0 : 4);
  }
  ::close(fds[1]);
  IoKod code = -1;
  // With the parent's write end closed, a child that dies before writing gives end of file here,
  // not an endless wait.
  const bool received = child > 0 && ::read(fds[0], &code, sizeof code) == sizeof code;
  ::close(fds[0]);
  int status = 0;
  if (child > 0) ::waitpid(child, &status, 0);
  if (!received || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return code;
}

std::optional<IoKod> runWithOwnMounts(const std::function<IoKod()>& step) {
  return runInChild([&] {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return -1;
    return step();
  });
}

std::optional<IoKod> runAsNobody(const std::function<IoKod()>& step) {
  return runInChild([&] {
    // Groups and group id go first: after setuid the process no longer has the right to change
    // them.
    if (::setgroups(0, nullptr) != 0 || ::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0) ::_exit(2);
    return step();
  });
}

std::optional<IoKod> runUnprivileged(const fs::path& folder, const std::function<IoKod()>& step) {
  if (::geteuid() != 0) return step();

  if (::lchown(folder.c_str(), NobodyId, NobodyId) != 0) return std::nullopt;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (::lchown(e.path().c_str(), NobodyId, NobodyId) != 0) return std::nullopt;
  }
  return runAsNobody([&] {
    if (::access(folder.c_str(), X_OK) != 0) ::_exit(3);
    return step();
  });
}

}  // namespace kex::testing
