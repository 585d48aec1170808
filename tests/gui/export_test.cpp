// The export's choice of format: the sheet unless the user picks another of the table's text
// formats in the dialog, whose extension a name typed without one then takes; the dialog offers
// the last file again in its format.
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "formats/table.h"
#include "tests/support/dice.h"
#include "tests/support/okno.h"
#include "ui/filedialog.h"

namespace kex::testing {
namespace {

class Export : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(slozka.isValid());
    openWindow(std::make_unique<ConstantDice>(2));
    newCharacter(Elf, Kouzelnik);
  }

  // Exports the character with the filter `filtr` picked as the user picks it and the name `jmeno`
  // typed, or without them what the dialog offers; the file the dialog chose.
  QString exportuj(std::optional<int> filtr, const QString& jmeno = {}) {
    QString vybrany;
    ui::FileDialog::testAnswer = [&](ui::FileDialog& d) -> std::optional<QString> {
      filtry = d.nameFilters();
      auto* typy = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      if (typy == nullptr) return std::nullopt;
      if (filtr) {
        typy->setCurrentIndex(*filtr);
        Q_EMIT typy->activated(*filtr);
        Q_EMIT typy->textActivated(typy->currentText());
        d.setDirectory(slozka.path());
        d.selectFile(jmeno);
      }
      vybrany = d.selectedFiles().value(0);
      return vybrany;
    };
    pressKey(Qt::Key_F4);
    return vybrany;
  }

  std::string zapsano(std::string_view format) const {
    const auto writer = formats::findFormat(format)->writer({});
    std::string obsah;
    writer->begin(obsah);
    writer->character(obsah, mainWindow->postava());
    writer->end(obsah);
    return obsah;
  }

  QTemporaryDir slozka;
  QStringList filtry;
};

TEST_F(Export, OffersTheTextFormatsTheSheetFirst) {
  exportuj(0, QStringLiteral("elf"));
  EXPECT_EQ(filtry, (QStringList{"Textové soubory Poznámkový blok (*.txt)", "Tabulka CSV (*.csv)", "JSON (*.json)",
                                 "JSON, objekt na řádek (*.jsonl)"}));
}

TEST_F(Export, WritesTheFormatPickedWithItsExtension) {
  for (const auto& [filtr, format] : {std::pair{0, "txt"}, {1, "csv"}, {2, "json"}, {3, "jsonl"}}) {
    const QString soubor = exportuj(filtr, QStringLiteral("elf"));
    EXPECT_EQ(soubor, slozka.filePath(QStringLiteral("elf.") + QString::fromLatin1(format)));
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << format;
    EXPECT_EQ(f.readAll().toStdString(), zapsano(format)) << format;
  }
  EXPECT_TRUE(errorBoxes.empty());
}

TEST_F(Export, TheNextExportOffersTheLastFileInItsFormat) {
  ASSERT_EQ(exportuj(1, QStringLiteral("elf")), slozka.filePath(QStringLiteral("elf.csv")));
  QFile(slozka.filePath(QStringLiteral("elf.csv"))).remove();
  EXPECT_EQ(exportuj(std::nullopt), slozka.filePath(QStringLiteral("elf.csv")));
  QFile f(slozka.filePath(QStringLiteral("elf.csv")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll().toStdString(), zapsano("csv"));
}

}  // namespace
}  // namespace kex::testing
