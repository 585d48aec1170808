// Where kexgen reads and writes: the process's own standard streams in main, a test's strings
// when it runs kexgen in-process.
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <string_view>

#include "files/chyby.h"

namespace kex::cli {

struct Streams {
  std::function<IoKod(std::string_view)> out;  // standard output; its first error ends the output
  std::ostream& err;
  // The first `n` bytes of standard input; ioReadBeyondEnd when it ends before them.
  std::function<IoKod(char* bytes, std::size_t n)> in;
  bool outTerminal = false;  // a terminal gets the sheet in UTF-8, escaped controls and no binary
  bool errTerminal = false;  // progress is shown there, and paths with their controls escaped
};

}  // namespace kex::cli
