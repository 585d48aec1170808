// Replacing a file's content so that a failure leaves the file as it was.
#pragma once

#include <filesystem>
#include <string_view>

#include "files/chyby.h"

namespace kex {

// Writes the bytes to a new file in the target's folder, flushes it to disk and renames it
// over the target, which keeps its permissions. A symbolic link is followed and its target
// replaced. A target that exists but is no regular file (a device, a pipe) is written
// directly. An existing target that may not be written fails with ioAccessDenied.
IoKod writeAtomically(const std::filesystem::path& cil, std::string_view bytes);

}  // namespace kex
