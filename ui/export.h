// The window's export: the character in one of the table's text formats, the export's sheet
// first and by default.
#pragma once

#include <QString>
#include <filesystem>

#include "files/character_document.h"
#include "files/chyby.h"
#include "model/typy.h"

namespace kex::ui {

// The export dialog's filter: a description and a pattern for each format, separated by '|'.
QString exportFilter();

// Writes the character in the format of the filter at `index` as the whole content of the file,
// which keeps all else it had (see replaceFile); the sheet for an index of none.
[[nodiscard]] IoKod exportCharacter(const CharacterDocument& document, int index, const std::filesystem::path& path);

}  // namespace kex::ui
