#include "cli/messages.h"

#include <cerrno>

#include "cli/system.h"

namespace kex::cli {

namespace fs = std::filesystem;

bool isFolder(const fs::path& cesta) {
  std::error_code chyba;
  return fs::is_directory(cesta, chyba);
}

std::string ioMessage(const fs::path& cesta, IoKod kod) {
  std::error_code chyba;
  const fs::file_type typ = fs::status(cesta, chyba).type();
  if (typ == fs::file_type::directory) return "is a folder";
  // Opening a pipe for writing without waiting fails so when nothing reads from it.
  if (typ == fs::file_type::fifo && kod == ioOsErrorBase + ENXIO) return "no reader on the pipe";
  // The nearest part of the path that exists, which must be a folder to hold the rest.
  fs::path cast = cesta;
  while (cast.has_relative_path()) {
    cast = cast.parent_path();
    const fs::file_type t = fs::symlink_status(cast, chyba).type();
    if (t == fs::file_type::not_found) continue;
    if (fs::is_directory(cast, chyba)) break;
    if (!cesta.has_filename() && cast == cesta.parent_path()) return "is not a folder";
    return utf8Text(cast) + " is not a folder";
  }
  return ZpravaChyby(kod);
}

std::string standardOutputMessage(IoKod kod) {
  const std::string problem = standardOutputProblem();
  return "standard output" + (problem.empty() ? ": " + ZpravaChyby(kod) : " " + problem);
}

std::string takenMessage(const fs::path& cesta) {
  return isFolder(cesta) ? "is a folder" : "the file exists; --force replaces it";
}

}  // namespace kex::cli
