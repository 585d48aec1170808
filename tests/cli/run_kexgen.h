// Runs the built kexgen as a user would, and what it gave back.
#pragma once

#include <spawn.h>
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run_in_process.h"

namespace kex::testing {

// Starts the program with the arguments and the given descriptors (`actions`); its pid, or -1.
pid_t spawnWith(const std::filesystem::path& program, const std::vector<std::string>& args,
                const posix_spawn_file_actions_t& actions);

// Standard input is empty, standard output and error are files (not a terminal).
Run runKexgen(const std::vector<std::string>& args, const std::filesystem::path& scratch);
// The same with a copy of the program somewhere else.
Run runKexgenAt(const std::filesystem::path& program, const std::vector<std::string>& args,
                const std::filesystem::path& scratch);

// The same with standard input from a file.
Run runKexgenWithInput(const std::vector<std::string>& args, const std::filesystem::path& scratch,
                       const std::filesystem::path& input);
// The same with standard output closed.
Run runKexgenWithoutStandardOutput(const std::vector<std::string>& args, const std::filesystem::path& scratch);

// The same with standard output on a terminal (a pseudo-terminal in raw mode, so that what the
// program writes arrives unchanged).
// With `errorsToo`, standard error goes to the same terminal.
Run runKexgenOnTerminal(const std::vector<std::string>& args, const std::filesystem::path& scratch,
                        bool errorsToo = false);

}  // namespace kex::testing
