// kexgen as a library: the whole program, from its arguments to its exit status.
#pragma once

#include <span>
#include <string>

#include "cli/streams.h"

namespace kex::cli {

// Runs kexgen with the arguments after the program's name; the exit status.
int run(std::span<const std::string> arguments, Streams& streams);

}  // namespace kex::cli
