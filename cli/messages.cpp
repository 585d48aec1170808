#include "cli/messages.h"

#include <unistd.h>

#include <cerrno>

#include "cli/system.h"

namespace kex::cli {

namespace fs = std::filesystem;

std::string shownPath(const fs::path& cesta) {
  static const bool terminal = ::isatty(STDERR_FILENO) == 1;
  std::string text = utf8Text(cesta);
  if (!terminal) return text;
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    // C0 and DEL, and the C1 controls (U+0080..U+009F), byte by byte.
    const bool c1 = b == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                    static_cast<unsigned char>(text[i + 1]) < 0xA0;
    if (b >= 0x20 && b != 0x7F && !c1) {
      out += text[i];
      continue;
    }
    for (std::size_t k = 0; k < (c1 ? 2U : 1U); ++k) {
      const auto z = static_cast<unsigned char>(text[i + k]);
      out += '\\';
      for (const unsigned posun : {6U, 3U, 0U}) out += static_cast<char>('0' + ((z >> posun) & 7U));
    }
    i += c1 ? 1 : 0;
  }
  return out;
}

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
  if (typ == fs::file_type::socket && kod == ioOsErrorBase + ENXIO) return "is a socket, which takes no file";
  // The nearest part of the path that exists, which must be a folder to hold the rest.
  fs::path cast = cesta;
  while (cast.has_relative_path()) {
    cast = cast.parent_path();
    const fs::file_type t = fs::symlink_status(cast, chyba).type();
    if (t == fs::file_type::not_found) continue;
    if (fs::is_directory(cast, chyba)) break;
    if (!cesta.has_filename() && cast == cesta.parent_path()) return "is not a folder";
    return shownPath(cast) + " is not a folder";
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
