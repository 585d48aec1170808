/*
 * Builds file names from character names and tells whether a path is occupied. memberFileStem
 * chooses the text, with or without the number, and passes it through safeFileStem, which replaces
 * unfit bytes first and then looks at the ends and the stem of the result.
 */
#include "files/file_names.h"

#include <system_error>

#include "engine/nazvy.h"
#include "model/jmeno.h"

namespace kex {

namespace fs = std::filesystem;

std::string safeFileStem(std::string_view utf8) {
  constexpr std::string_view Forbidden = "/\\:*?\"<>|";
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    // The controls U+0080 to U+009F are two bytes in UTF-8: C2 85 becomes a single "_", while C2
    // A0 is copied.
    const bool c1 = b == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0xA0;
    if (b < 0x20 || b == 0x7F || c1 || Forbidden.find(utf8[i]) != Forbidden.npos) {
      out += '_';
      i += c1 ? 1 : 0;
    } else {
      out += utf8[i];
    }
  }
  // Trailing dots and blanks vanish from names on some file systems.
  while (!out.empty() && (out.back() == '.' || out.back() == ' ')) out.back() = '_';
  if (out.empty()) return "_";
  // Hidden files ("." and ".." among them) and names read as options.
  if (out.front() == '.' || out.front() == '-') out.front() = '_';
  // The device names of Windows, with or without an extension.
  const std::string stem = fold(out.substr(0, out.find('.')));
  for (const std::string_view device :
       {"con",  "prn",  "aux",  "nul",  "com1", "com2", "com3", "com4", "com5", "com6", "com7",
        "com8", "com9", "lpt1", "lpt2", "lpt3", "lpt4", "lpt5", "lpt6", "lpt7", "lpt8", "lpt9"})
    if (stem == device) return "_" + out;
  return out;
}

std::string memberFileStem(const TPostava& postava, std::uint64_t number, bool nameHasNumber) {
  const std::string name = utf8::JmenoPostavy(postava);
  return safeFileStem(nameHasNumber ? name : name + " " + std::to_string(number));
}

bool isTaken(const fs::path& path, bool named) {
  std::error_code error;
  // The link itself is looked at here, so a dangling one counts as present. An error other than
  // "not found" also counts as taken.
  if (fs::symlink_status(path, error).type() == fs::file_type::not_found) return false;
  // This call follows links, so a named link to a pipe counts as the pipe.
  const fs::file_type type = fs::status(path, error).type();
  const bool stream = type == fs::file_type::fifo || type == fs::file_type::character || type == fs::file_type::block ||
                      type == fs::file_type::socket;
  return !named || !stream;
}

}  // namespace kex
