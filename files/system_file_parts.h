// Helpers the implementations of system_file.h share; not for the callers of the file calls.
#pragma once

#include <filesystem>

#include "files/chyby.h"
#include "files/system_file.h"

namespace kex {

// 3 for a name no file system takes (empty, or holding a zero byte, which would cut it short).
[[nodiscard]] IoKod checkName(const std::filesystem::path& cesta);

// The error number the test hook makes the step fail with; 0 to run it.
[[nodiscard]] int injectedError(WriteStep krok);

}  // namespace kex
