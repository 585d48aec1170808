/*
 * Offers the format table's text formats that have a writer, and writes the shown character in the
 * one chosen. The dialog's filter and the writing both take their formats from exportFormats(), so
 * the index of a filter is also the index of its format. The command asks for a file, stops
 * quietly if none was chosen, and reports any code other than ioOk.
 */
#include "ui/export.h"

#include <QCoreApplication>
#include <string_view>
#include <vector>

#include "formats/table.h"
#include "ui/Unit1.h"
#include "ui/text.h"

namespace kex::ui {

std::vector<const formats::Format*> exportFormats() {
  std::vector<const formats::Format*> found;
  // The pointers lead to the table's own entries, so the table must outlive the list.
  for (const formats::Format& f : formats::formatTable())
    if (!f.binary && f.writer != nullptr) found.push_back(&f);
  return found;
}

namespace {

// How the dialog describes a format: a text of the window; a format it has no text for by its name.
QString label(const formats::Format& format) {
  struct Label {
    std::string_view format;
    const char* text;
  };
  static constexpr Label Labels[] = {
      {"txt", QT_TRANSLATE_NOOP("kex::ui::Export", "Textové soubory Poznámkový blok")},
      {"csv", QT_TRANSLATE_NOOP("kex::ui::Export", "Tabulka CSV")},
      {"json", QT_TRANSLATE_NOOP("kex::ui::Export", "JSON")},
      {"jsonl", QT_TRANSLATE_NOOP("kex::ui::Export", "JSON, objekt na řádek")},
  };
  for (const Label& l : Labels)
    if (l.format == format.name) return QCoreApplication::translate("kex::ui::Export", l.text);
  return QString::fromUtf8(format.name.data(), static_cast<qsizetype>(format.name.size())).toUpper();
}

}  // namespace

// FileDialog splits this at each '|' and takes the parts in pairs, so neither a label nor an
// extension may contain that character.
QString exportFilter() {
  QStringList parts;
  for (const formats::Format* f : exportFormats())
    parts << label(*f) << QStringLiteral("*") + QString::fromUtf8(f->extension);
  return parts.join(QLatin1Char('|'));
}

IoKod exportCharacter(const CharacterDocument& document, int index, const std::filesystem::path& path) {
  const std::vector<const formats::Format*> all = exportFormats();
  // An index outside the list, such as -1 for no filter, falls back to the first format, so the
  // list must not be empty.
  const formats::Format* format = index >= 0 && index < static_cast<int>(all.size()) ? all[index] : all[0];
  return document.exportAs(
      path, [format](const TPostava& postava) { return formats::documentOf(*format->writer({}), postava); });
}

void TForm1::Export1Click() {
  const auto soubor = ExportD.choose();
  if (!soubor) return;
  if (const IoKod kod = exportCharacter(*shown_, ExportD.chosenFilter(), filePath(*soubor)); kod != ioOk)
    ohlasChybu(kod);
}

}  // namespace kex::ui
