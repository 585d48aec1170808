// Steps of a file test run in a child process, as a user whom file permissions bind (POSIX).
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "files/chyby.h"

namespace kex::testing {

// The code `step` returns when run by a user whom file permissions bind. Under root it runs
// in a child process that has become the user "nobody", after `folder` and everything in it
// has been given to that user; nullopt when that cannot be done (no such user, or a folder
// above `folder` closed to others).
std::optional<IoKod> runUnprivileged(const std::filesystem::path& folder, const std::function<IoKod()>& step);

// The code `step` returns in a child process; nullopt when the child ends without returning
// (it was killed, or `step` ended it).
std::optional<IoKod> runInChild(const std::function<IoKod()>& step);

// The code `step` returns in a child process that has become the user "nobody"; no file is
// given to that user. nullopt when the child cannot become it.
std::optional<IoKod> runAsNobody(const std::function<IoKod()>& step);

// The code `step` returns in a child process with its own view of the mounts, which no other
// process sees and which ends with the child; -1 when that cannot be had.
std::optional<IoKod> runWithOwnMounts(const std::function<IoKod()>& step);

// The user id of "nobody", whom runUnprivileged and runAsNobody become.
inline constexpr uid_t NobodyId = 65534;

}  // namespace kex::testing
