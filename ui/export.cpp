#include "ui/export.h"

#include <vector>

#include "formats/table.h"
#include "ui/Unit1.h"
#include "ui/text.h"

namespace kex::ui {

namespace {

// The formats of the export: text, written without a toolkit; the print commands make the PDF.
std::vector<const formats::Format*> exportFormats() {
  std::vector<const formats::Format*> found;
  for (const formats::Format& f : formats::formatTable())
    if (!f.binary && !f.fromModule()) found.push_back(&f);
  return found;
}

}  // namespace

QString exportFilter() {
  QStringList parts;
  for (const formats::Format* f : exportFormats())
    parts << QString::fromUtf8(f->label) << QStringLiteral("*") + QString::fromUtf8(f->extension);
  return parts.join(QLatin1Char('|'));
}

IoKod exportCharacter(const CharacterDocument& document, int index, const std::filesystem::path& path) {
  const std::vector<const formats::Format*> all = exportFormats();
  const formats::Format* format = index >= 0 && index < static_cast<int>(all.size()) ? all[index] : all[0];
  return document.exportAs(path, [format](const TPostava& postava) {
    const auto writer = format->writer({});
    std::string bytes;
    writer->begin(bytes);
    writer->character(bytes, postava);
    writer->end(bytes);
    return bytes;
  });
}

void TForm1::Export1Click() {
  const auto soubor = ExportD.choose();
  if (!soubor) return;
  if (const IoKod kod = exportCharacter(document_, ExportD.chosenFilter(), filePath(*soubor)); kod != ioOk)
    ohlasChybu(kod);
}

}  // namespace kex::ui
