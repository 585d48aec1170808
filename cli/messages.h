// What kexgen says of an I/O error: the cause it can see at the path (a folder where a file
// should be, a file where a folder should be, a pipe without a reader, a socket), or else the program's
// message for the error's code, as the window words it.
#pragma once

#include <filesystem>
#include <string>

#include "files/chyby.h"

namespace kex::cli {

// The message for a failure at the path, without the path and the closing full stop; a path in it
// is shown as shownPath shows it.
std::string ioMessage(const std::filesystem::path& path, IoKod code, bool terminal);

// "standard output is closed", or "standard output: " and the message for the code.
std::string standardOutputMessage(IoKod code);

// A path as a message shows it: on a `terminal` its control characters escaped as `ls -b` does
// (a file name from a folder's listing may hold what the terminal acts on); elsewhere as it is.
std::string shownPath(const std::filesystem::path& path, bool terminal);

// What stands at a path that must not be replaced without --force: "is a folder" (which
// --force does not replace either) or "the file exists; --force replaces it".
std::string takenMessage(const std::filesystem::path& path);
bool isFolder(const std::filesystem::path& path);

}  // namespace kex::cli
