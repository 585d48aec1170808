// The window's export: the character in one of the table's text formats, the export's sheet
// first and by default.
#pragma once

#include <QString>
#include <filesystem>
#include <vector>

#include "files/character_document.h"
#include "files/chyby.h"
#include "formats/table.h"
#include "model/typy.h"

namespace kex::ui {

// The formats of the export: text, written without a toolkit, in the table's order; the print
// commands make the PDF.
std::vector<const formats::Format*> exportFormats();

// The export dialog's filter: a description and a pattern for each format, separated by '|'.
QString exportFilter();

// Writes the character in the format of the filter at `index` as the whole content of the file,
// which keeps all else it had (see replaceFile); the sheet for an index of none.
[[nodiscard]] IoKod exportCharacter(const CharacterDocument& document, int index, const std::filesystem::path& path);

}  // namespace kex::ui
