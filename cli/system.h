// What kexgen needs of the system beyond the standard library, for POSIX systems and Windows
// in one place: the arguments and paths as UTF-8 and standard output as plain bytes.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/chyby.h"

namespace kex::cli {

// The command line's arguments in UTF-8. Windows hands a program its arguments in the ANSI
// code page, which cannot hold every Czech letter; there they are read from the wide
// command line instead.
std::vector<std::string> utf8Arguments(int argc, char** argv);

// Standard output carries the bytes as they are written (Windows would put a CR before each
// LF), a Windows console shows UTF-8 text as such, and a write over the file-size limit fails
// with "Disk full" instead of ending the program.
void prepareStandardStreams();

// Whether a failed write to standard output found its reader gone (`kexgen ... | head`); the
// program then ends quietly, by the signal that such a write raises, and this returns only
// where the system has no such signal.
bool readerHasGone(IoKod kod);

// What keeps anything from being written to standard output: "is closed", "is open for reading
// only", or nothing.
std::string standardOutputProblem();

// Reads the first `n` bytes of standard input; ioReadBeyondEnd when it ends before them.
[[nodiscard]] IoKod readStandardInput(char* bajty, std::size_t n);

// A path from UTF-8 text and back. On Windows a std::string would be read in the ANSI code
// page; on POSIX systems the bytes pass as they are.
std::filesystem::path utf8Path(std::string_view text);
std::string utf8Text(const std::filesystem::path& cesta);

}  // namespace kex::cli
