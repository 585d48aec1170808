// The print commands of the menu "Akce": the preview of the cards, the PDF export and the
// printing of several character files, read back from the documents they produce.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>

#include "engine/generovani.h"
#include "files/soubor.h"
#include "formats/module.h"
#include "model/cp1250.h"
#include "print/karta.h"
#include "tests/support/dice.h"
#include "tests/support/okno.h"
#include "tests/support/poppler.h"
#include "ui/filedialog.h"
#include "ui/text.h"
#include "ui/tisk.h"
#include "ui/tisk_modul.h"

namespace kex::testing {
namespace {

// Runs the print commands of the main window and checks the PDF files they leave in a temporary
// folder, by text, position, page count and ink. The fixture hooks the print preview and the
// multi-file dialog, so no user is needed. The preview hook applies the layout and the cut-line
// choice held in the fixture and prints to one fixed file. A test therefore sets those members
// first, triggers the command, and reads the file before the next preview overwrites it. The count
// of previews shows whether a command got as far as opening one.
constexpr Area LevaHorniCtvrt = {0, 0, 297, 420};
// Starts at 298, one point past the left quarter, so that the two do not overlap: 298 + 297 = 595,
// the width of an A4 page in points.
constexpr Area PravaHorniCtvrt = {298, 0, 297, 420};

// Compares whole lines. Where only the beginning of a line is known, the tests search with
// starts_with instead.
bool obsahuje(const std::vector<std::string>& radky, const std::string& radek) {
  return std::find(radky.begin(), radky.end(), radek) != radky.end();
}

class Tisk : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(slozka.isValid());
    openWindow(std::make_unique<ConstantDice>(2));
    // The preview prints into a PDF file, in the layout the test picks in it.
    ui::testPreview = [this](QPrintPreviewDialog& d) {
      // Counted before the assertions: they only leave this lambda, so a preview lacking its
      // controls still counts as opened.
      ++nahledu;
      auto* rozvrzeni = d.findChild<QComboBox*>(QStringLiteral("Rozvrzeni"));
      auto* cary = d.findChild<QCheckBox*>(QStringLiteral("CaryRezu"));
      ASSERT_NE(rozvrzeni, nullptr);
      ASSERT_NE(cary, nullptr);
      EXPECT_EQ(rozvrzeni->count(), 3);
      // Uses the enum value as the item index, so the items of the box must stand in the order of
      // print::Layout. The check of the cut-line box comes after it, because that box is enabled
      // according to the chosen layout.
      rozvrzeni->setCurrentIndex(static_cast<int>(layout));
      EXPECT_EQ(cary->isEnabled(), layout != print::Layout::Sheet) << "a sheet is not cut";
      cary->setChecked(caryRezu);
      d.printer()->setOutputFormat(QPrinter::PdfFormat);
      d.printer()->setOutputFileName(soubor("tisk.pdf"));
      // The preview dialog draws through this signal. Emitting it by hand runs the program's own
      // painting code on the printer, which by now points at the PDF file.
      Q_EMIT d.paintRequested(d.printer());
    };
    // Stands in for the user picking several files. An empty dalsiSoubory acts as a cancelled
    // dialog.
    ui::FileDialog::testAnswerMany = [this](ui::FileDialog& d) {
      askedDialogs.push_back(d.objectName());
      EXPECT_EQ(d.fileMode(), QFileDialog::ExistingFiles);
      return dalsiSoubory;
    };
  }
  // The hooks are global and capture this fixture, so they must be cleared before it is destroyed.
  // The module folders are put back here too, since a failed ASSERT would skip the restoring done
  // inside a test.
  void TearDown() override {
    ui::testPreview = nullptr;
    formats::testModuleFolders = slozkyModulu;
    ui::FileDialog::testAnswerMany = nullptr;
    WindowTest::TearDown();
  }

  // Only builds the path and does not look whether the file exists, so it also serves for files
  // that must be missing.
  QString soubor(const char* jmeno) const { return slozka.filePath(QString::fromLatin1(jmeno)); }
  std::filesystem::path cestaPdf() const { return ui::filePath(soubor("tisk.pdf")); }

  // Writes a character file with fixed dice and a fixed day, so its contents do not change between
  // runs. The name is turned from UTF-8 into the record's code page. A failed save is reported
  // with EXPECT, as ASSERT cannot be used in a function that returns a value. The trailing
  // underscore of soubor_ keeps the parameter from hiding soubor(), which is called here.
  QString ulozPostavu(const char* jmeno, const char* soubor_, std::uint8_t rasa, std::uint8_t povolani) {
    TPostava p{};
    ConstantDice kostky(3);
    NovaPostava(p, rasa, povolani, kostky, FixedDayClock(0));
    p.jmeno.assign(cp1250::encode(jmeno));
    QString cesta = soubor(soubor_);
    EXPECT_EQ(UlozPostavu(p, ui::filePath(cesta)), ioOk);
    return cesta;
  }

  // Made anew for each test and removed with its contents when the fixture is destroyed.
  QTemporaryDir slozka;
  print::Layout layout = print::Layout::Card;  // picked in the preview
  bool caryRezu = false;
  int nahledu = 0;
  QStringList dalsiSoubory;
  // Copied while the fixture is constructed, before a test can change the global list, so it holds
  // the value to return to.
  const std::vector<std::filesystem::path> slozkyModulu = formats::testModuleFolders;
};

TEST_F(Tisk, TheMenuOffersThePrintCommandsAfterTheTextExport) {
  QStringList polozky;
  for (const QAction* a : mainWindow->findChild<QMenu*>(QStringLiteral("Akce1"))->actions()) polozky << a->objectName();
  EXPECT_EQ(polozky, (QStringList{"Export1", "Tisk1", "ExportPdf1", "TiskSouboru1"}));
  EXPECT_EQ(findAction("Tisk1")->text(), QStringLiteral("Tisk..."));
  EXPECT_EQ(findAction("Tisk1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
  EXPECT_EQ(findAction("ExportPdf1")->text(), QStringLiteral("Export do PDF..."));
  EXPECT_EQ(findAction("TiskSouboru1")->text(), QStringLiteral("Tisk souborů..."));

  // Without a character only the files can be printed; Ctrl+P does nothing.
  EXPECT_FALSE(findAction("Tisk1")->isEnabled());
  EXPECT_FALSE(findAction("ExportPdf1")->isEnabled());
  EXPECT_TRUE(findAction("TiskSouboru1")->isEnabled());
  // The shortcut is pressed as well, because the menu state alone would not show that the key is
  // ignored.
  pressKey(Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(nahledu, 0);

  newCharacter(Elf, Kouzelnik);
  for (const char* a : {"Tisk1", "ExportPdf1", "TiskSouboru1"}) EXPECT_TRUE(findAction(a)->isEnabled()) << a;
}

TEST_F(Tisk, CtrlPPreviewsTheCharactersCardInTheLayoutPickedThere) {
  newCharacter(Kroll, Valecnik);
  findControl<QLineEdit>("Edit1")->setText(QStringLiteral("Řehoř Ďas"));
  // Expected values are read from the window, so the test compares the card with the sheet on
  // screen and not with constants.
  const QString sila = text("show_sil");  // "18 / 3"
  for (const print::Layout l : {print::Layout::Card, print::Layout::Sheet, print::Layout::Block}) {
    layout = l;
    pressKey(Qt::Key_P, Qt::ControlModifier);
    const auto radky = rawLines(cestaPdf());
    EXPECT_EQ(pageCount(cestaPdf()), 1);
    // The card prints an attribute's value and its bonus as separate lines, so only the part
    // before the first space is looked up: "18" out of "18 / 3".
    for (const QString& hodnota : {QStringLiteral("Řehoř Ďas"), QStringLiteral("Síla"), sila.section(' ', 0, 0)})
      EXPECT_TRUE(obsahuje(radky, hodnota.toStdString())) << hodnota.toStdString();
    // Only the beginning is compared, since level and experience follow on the same line.
    EXPECT_TRUE(std::any_of(radky.begin(), radky.end(), [&](const std::string& r) {
      return r.starts_with((text("show_rasa") + QStringLiteral(" · ") + text("show_povo")).toStdString());
    }));
    EXPECT_TRUE(std::any_of(radky.begin(), radky.end(),
                            [&](const std::string& r) { return r.starts_with(text("show_totrel").toStdString()); }));
    // A card and a block stand in the top-left quarter of the page; a sheet fills the whole page.
    EXPECT_EQ(areaLines(cestaPdf(), 1, LevaHorniCtvrt) == pageLines(cestaPdf(), 1), l != print::Layout::Sheet);
  }
  EXPECT_EQ(nahledu, 3);
}

// The check box puts dashed lines along the whole length of each cut in place of the marks at its
// ends: half way down the page's middle, only the lines have ink.
TEST_F(Tisk, ThePreviewsCheckBoxDrawsTheCutLines) {
  newCharacter(Kroll, Valecnik);
  for (const bool cary : {false, true}) {
    caryRezu = cary;
    pressKey(Qt::Key_P, Qt::ControlModifier);
    // At 72 dots per inch one pixel is one point, so the rows below can be read as points on the
    // page.
    const Raster r = pageRaster(cestaPdf(), 1, 72);
    ASSERT_FALSE(r.pixels.empty());
    int inked = 0;
    // Rows 50 to 369 lie between the marks at the paper's edge and the cross at the page's middle,
    // near row 421, so without cut lines they stay blank. Two neighbouring columns are tested
    // because the middle of the page may fall on either. A dashed line inks only part of the 320
    // rows, hence the limit of 100.
    for (int y = 50; y < 370; ++y) inked += r.at(r.width / 2, y) < 160 || r.at(r.width / 2 - 1, y) < 160 ? 1 : 0;
    EXPECT_EQ(inked > 100, cary) << inked << " of 320 points of the middle cut";
  }
}

TEST_F(Tisk, WithoutItsModuleThePreviewIsAnErrorBoxAndThePdfExportStillWorks) {
  newCharacter(Elf, Kouzelnik);
  // No module in the folder, then a file of its name that is no library.
  formats::testModuleFolders = {ui::filePath(slozka.path())};
  pressKey(Qt::Key_P, Qt::ControlModifier);
  QFile nemodul(soubor(formats::moduleFileName(ui::PrintModule).c_str()));
  ASSERT_TRUE(nemodul.open(QIODevice::WriteOnly));
  nemodul.write("not a library");
  // Closed before the key is pressed, so that the text is on the disk when the program tries to
  // load the file.
  nemodul.close();
  pressKey(Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(nahledu, 0);
  // Stops the test here if a box is missing, since both are indexed below.
  ASSERT_EQ(errorBoxes.size(), 2u);
  EXPECT_TRUE(errorBoxes[0].text.startsWith(QStringLiteral("Tisk potřebuje modul kex-tisk")))
      << errorBoxes[0].text.toStdString();
  EXPECT_TRUE(errorBoxes[0].text.contains(QDir::toNativeSeparators(slozka.path())));
  EXPECT_TRUE(errorBoxes[1].text.startsWith(QStringLiteral("Modul tisku "))) << errorBoxes[1].text.toStdString();
  EXPECT_TRUE(errorBoxes[1].text.contains(QStringLiteral(" nelze načíst: ")));

  // The PDF export needs no module.
  answerFileDialog(soubor("elf.pdf"));
  findAction("ExportPdf1")->trigger();
  EXPECT_EQ(pageCount(ui::filePath(soubor("elf.pdf"))), 1);

  // With the folders back, the same window must preview again: the two failed attempts may not be
  // remembered.
  formats::testModuleFolders = slozkyModulu;
  pressKey(Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(nahledu, 1);
  EXPECT_EQ(errorBoxes.size(), 2u);
}

TEST_F(Tisk, ExportsTheCardAsPdfAndReportsAFailureAsSavingDoes) {
  newCharacter(Elf, Kouzelnik);
  answerFileDialog(soubor("elf.pdf"));
  findAction("ExportPdf1")->trigger();
  const std::filesystem::path pdf = ui::filePath(soubor("elf.pdf"));
  ASSERT_EQ(pageCount(pdf), 1);
  const auto karta = areaLines(pdf, 1, LevaHorniCtvrt);
  // The character was given no name, and this is what the card prints in its place.
  EXPECT_TRUE(obsahuje(karta, "Bezejmenný"));
  EXPECT_TRUE(std::any_of(karta.begin(), karta.end(),
                          [&](const std::string& r) { return r.starts_with(text("show_totrel").toStdString()); }));

  // The folder chybi is never created, so writing there has to fail.
  const QString chybna = soubor("chybi/elf.pdf");
  answerFileDialog(chybna);
  // F2 saves the character to the same impossible path. Its error box is the pattern that the box
  // of the export must match in text and title.
  pressKey(Qt::Key_F2);
  answerFileDialog(chybna);
  findAction("ExportPdf1")->trigger();
  ASSERT_EQ(errorBoxes.size(), 2u);
  EXPECT_EQ(errorBoxes[1].text, errorBoxes[0].text);
  EXPECT_EQ(errorBoxes[1].title, errorBoxes[0].title);
  EXPECT_EQ(errorBoxes[1].icon, QMessageBox::Critical);
  EXPECT_EQ(askedDialogs, (std::vector<QString>{"ExportPdfD", "SDiag", "ExportPdfD"}));
}

TEST_F(Tisk, TheSaveDialogsSecondKindWritesASheet) {
  newCharacter(Elf, Kouzelnik);
  ui::FileDialog::testAnswer = [this](ui::FileDialog& d) {
    // The kind of document follows from the chosen filter. value() gives an empty string for a
    // missing index, so a shorter list fails the check below instead of crashing.
    d.selectNameFilter(d.nameFilters().value(1));
    EXPECT_TRUE(d.selectedNameFilter().startsWith(ui::SheetFilter));
    return std::optional(soubor("list.pdf"));
  };
  findAction("ExportPdf1")->trigger();
  const std::filesystem::path pdf = ui::filePath(soubor("list.pdf"));
  EXPECT_TRUE(obsahuje(pageLines(pdf, 1), "Bezejmenný"));
  const auto ctvrt = areaLines(pdf, 1, LevaHorniCtvrt);
  // On a card this foot line stands inside the quarter, so its absence there tells the sheet from
  // a card.
  EXPECT_FALSE(std::any_of(ctvrt.begin(), ctvrt.end(), [](const std::string& r) {
    return r.find("Kex Generátor postav") != std::string::npos;
  })) << "a sheet's foot is below the quarter";
}

TEST_F(Tisk, TheSaveDialogsThirdKindWritesAStatBlock) {
  newCharacter(Elf, Kouzelnik);
  ui::FileDialog::testAnswer = [this](ui::FileDialog& d) {
    d.selectNameFilter(d.nameFilters().value(2));
    EXPECT_TRUE(d.selectedNameFilter().startsWith(ui::BlocksFilter));
    return std::optional(soubor("blok.pdf"));
  };
  findAction("ExportPdf1")->trigger();
  const auto strana = pageLines(ui::filePath(soubor("blok.pdf")), 1);
  EXPECT_TRUE(obsahuje(strana, "Bezejmenný"));
  EXPECT_FALSE(std::any_of(strana.begin(), strana.end(), [](const std::string& r) {
    return r.find("Vybavení") != std::string::npos;
  })) << "a stat block has no lines to write in";
}

TEST_F(Tisk, PrintsTheReadableFilesInOneJobAndReportsTheOthers) {
  const QString prvni = ulozPostavu("Ámos", "amos.kex", Elf, Kouzelnik);
  const QString druhy = ulozPostavu("Žaneta", "zaneta.kex", Kroll, Valecnik);
  QFile kratky(soubor("kratky.kex"));
  ASSERT_TRUE(kratky.open(QIODevice::WriteOnly));
  kratky.write("too short for a character");
  kratky.close();

  // The unreadable files stand between the good ones. Žaneta in the second quarter then shows that
  // skipped files leave no gap.
  dalsiSoubory = {prvni, soubor("kratky.kex"), soubor("chybi.kex"), druhy};
  findAction("TiskSouboru1")->trigger();
  ASSERT_EQ(errorBoxes.size(), 1u);
  EXPECT_TRUE(errorBoxes[0].text.contains(QStringLiteral("kratky.kex: ")));
  EXPECT_TRUE(errorBoxes[0].text.contains(QStringLiteral("chybi.kex: ")));
  EXPECT_FALSE(errorBoxes[0].text.contains(QStringLiteral("amos.kex")));
  EXPECT_EQ(nahledu, 1);
  EXPECT_EQ(pageCount(cestaPdf()), 1);
  EXPECT_TRUE(obsahuje(areaLines(cestaPdf(), 1, LevaHorniCtvrt), "Ámos"));
  EXPECT_TRUE(obsahuje(areaLines(cestaPdf(), 1, PravaHorniCtvrt), "Žaneta"));
  EXPECT_EQ(askedDialogs, (std::vector<QString>{"TiskD"}));

  // Sheets: a page for each character. Nothing readable: the report alone, no preview.
  layout = print::Layout::Sheet;
  // The first file is listed twice and gives two pages, so repeated files are not merged.
  dalsiSoubory = {prvni, druhy, prvni};
  findAction("TiskSouboru1")->trigger();
  EXPECT_EQ(pageCount(cestaPdf()), 3);
  dalsiSoubory = {soubor("kratky.kex")};
  findAction("TiskSouboru1")->trigger();
  EXPECT_EQ(errorBoxes.size(), 2u);
  EXPECT_EQ(nahledu, 2);
  dalsiSoubory = {};  // cancelled
  findAction("TiskSouboru1")->trigger();
  EXPECT_EQ(errorBoxes.size(), 2u);
  EXPECT_EQ(nahledu, 2);
}

}  // namespace
}  // namespace kex::testing
