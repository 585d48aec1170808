// The text export: a 13-line Windows-1250 sheet of the character.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/hodnoty.h"
#include "files/chyby.h"
#include "model/typy.h"

namespace kex {

// The sheet as UTF-8 text for the screens, CR LF after every line, with `hodnoty.jmeno` as the name.
std::string TextListu(const HodnotyPostavy& hodnoty);

// The exact bytes of the export: the same sheet in Windows-1250.
std::string TextExportu(const TPostava& postava);
// The same sheet with another text (Windows-1250) in the name's place, of any length.
std::string TextExportu(const TPostava& postava, std::string_view jmeno);

// Writes the sheet as the whole content of the file, which keeps all else it had (see
// replaceFile). A failure leaves an existing file at the path as it was.
[[nodiscard]] IoKod ExportujPostavu(const TPostava& postava, const std::filesystem::path& cesta);

}  // namespace kex
