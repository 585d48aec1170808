// kexgen's process: its standard streams and arguments handed to the program.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "cli/kexgen.h"
#include "cli/output.h"
#include "cli/system.h"
#include "files/system_file.h"

int main(int argc, char** argv) {
  // The program's own code throws nothing; the argument parser's errors are caught where it
  // parses, and what is left (memory running out) ends the run with a message.
  try {
    kex::cli::prepareStandardStreams();
    kex::cli::Streams streams{&kex::writeStandardOutput, std::cerr, &kex::cli::readStandardInput,
                              ::isatty(STDOUT_FILENO) == 1, ::isatty(STDERR_FILENO) == 1};
    kex::cli::tellRecoveryCopies(streams);
    const std::vector<std::string> arguments = kex::cli::utf8Arguments(argc, argv);
    return kex::cli::run(std::span(arguments).subspan(arguments.empty() ? 0 : 1), streams);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kexgen: %s\n", e.what());
  } catch (...) {
    std::fputs("kexgen: unexpected error\n", stderr);
  }
  return 1;
}
