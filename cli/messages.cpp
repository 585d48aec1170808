#include "cli/messages.h"

#include <cerrno>

#include "cli/system.h"

namespace kex::cli {

namespace fs = std::filesystem;

std::string shownPath(const fs::path& path, bool terminal) {
  std::string text = utf8Text(path);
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
      const auto byte = static_cast<unsigned char>(text[i + k]);
      out += '\\';
      for (const unsigned shift : {6U, 3U, 0U}) out += static_cast<char>('0' + ((byte >> shift) & 7U));
    }
    i += c1 ? 1 : 0;
  }
  return out;
}

bool isFolder(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

std::string ioMessage(const fs::path& path, IoKod code, bool terminal) {
  std::error_code error;
  const fs::file_type type = fs::status(path, error).type();
  if (type == fs::file_type::directory) return "is a folder";
  // Opening a pipe for writing without waiting fails so when nothing reads from it.
  if (type == fs::file_type::fifo && code == ioOsErrorBase + ENXIO) return "no reader on the pipe";
  if (type == fs::file_type::socket && code == ioOsErrorBase + ENXIO) return "is a socket, which takes no file";
  // The nearest part of the path that exists, which must be a folder to hold the rest.
  fs::path part = path;
  while (part.has_relative_path()) {
    part = part.parent_path();
    const fs::file_type t = fs::symlink_status(part, error).type();
    if (t == fs::file_type::not_found) continue;
    if (fs::is_directory(part, error)) break;
    if (!path.has_filename() && part == path.parent_path()) return "is not a folder";
    return shownPath(part, terminal) + " is not a folder";
  }
  return ZpravaChyby(code);
}

std::string standardOutputMessage(IoKod code) {
  const std::string problem = standardOutputProblem();
  return "standard output" + (problem.empty() ? ": " + ZpravaChyby(code) : " " + problem);
}

std::string takenMessage(const fs::path& path) {
  return isFolder(path) ? "is a folder" : "the file exists; --force replaces it";
}

}  // namespace kex::cli
