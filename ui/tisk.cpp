// The window's print commands: "Tisk...", "Export do PDF..." and "Tisk souborů...".
#include "ui/tisk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "files/soubor.h"
#include "formats/module.h"
#include "print/karta.h"
#include "print/pdf.h"
#include "ui/Unit1.h"
#include "ui/errorbox.h"
#include "ui/filedialog.h"
#include "ui/text.h"
#include "ui/tisk_modul.h"

namespace kex::ui {

namespace {

// A path as the error box shows it: decoded as the file functions encode it (ui/text.h).
QString shownPath(const std::filesystem::path& path) {
  return QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(path.string())));
}

// The module's entry, or null with the reason in `error`. The module is loaded at the first
// preview and stays loaded until the program ends; a later preview finds it loaded.
ShowPrintPreview printModule(QString& error) {
  // The entry carries either the function or a fault with its details: the folders searched or the
  // loader's reason.
  const formats::ModuleEntry entry = formats::loadModuleEntry(PrintModule, PrintPreviewSymbol);
  const QString path = shownPath(entry.file);
  // Each fault leaves its own message in error; None leaves it untouched.
  switch (entry.fault) {
    case formats::ModuleFault::None: break;
    case formats::ModuleFault::NotInstalled: {
      QStringList searched;
      for (const auto& folder : entry.searched) searched << shownPath(folder);
      error = QCoreApplication::translate("kex::ui::Tisk",
                                          "Tisk potřebuje modul %1, který není nainstalován (hledán v: %2).")
                  .arg(path, searched.join(QStringLiteral(", ")));
      break;
    }
    case formats::ModuleFault::CannotLoad:
      error = QCoreApplication::translate("kex::ui::Tisk", "Modul tisku %1 nelze načíst: %2")
                  .arg(path, QString::fromLocal8Bit(entry.reason));
      break;
    case formats::ModuleFault::DoesNotFit:
      error = QCoreApplication::translate("kex::ui::Tisk", "Modul tisku %1 nepatří k této verzi programu.").arg(path);
      break;
  }
  // The caller tells success from failure by this pointer alone and shows error when it is null.
  return reinterpret_cast<ShowPrintPreview>(entry.function);
}

}  // namespace

// The characters are not copied for the paint callback, which holds a reference to postavy. The
// vector must therefore live until show returns; a temporary passed by the caller does, as it
// lasts to the end of the call expression.
void showPrintPreview(QWidget* parent, const std::vector<TPostava>& postavy) {
  QString error;
  const ShowPrintPreview show = printModule(error);
  if (show == nullptr) {
    showError(parent, error);
    return;
  }
  PrintJob job;
  job.paint = [&postavy](QPagedPaintDevice& pages, const print::CardOptions& options) {
    return print::paintCards(pages, postavy, options);
  };
  job.test = testPreview;
  show(parent, job);
}

// Joins the kinds as label and pattern pairs, all separated by a bar:
// first|*.pdf|second|*.pdf|third|*.pdf. The order of the loop must match the cases of pdfLayout,
// which knows a kind only by its place.
QString pdfFilters() {
  QString filters;
  for (const char* kind : {CardsFilter, SheetFilter, BlocksFilter})
    filters += (filters.isEmpty() ? QString() : QStringLiteral("|")) +
               QCoreApplication::translate("kex::ui::Tisk", kind) + QStringLiteral("|*.pdf");
  return filters;
}

// Places count from 0: 1 is the whole sheet, 2 the blocks, and 0 or an unexpected number gives the
// cards.
print::Layout pdfLayout(int filter) {
  switch (filter) {
    case 1: return print::Layout::Sheet;
    case 2: return print::Layout::Block;
    default: return print::Layout::Card;
  }
}

void TForm1::Tisk1Click() { showPrintPreview(this, {postava()}); }

// Leaves without a word when the dialog is cancelled. The layout is read from the dialog after the
// choice, because the kind of PDF is picked there together with the file name.
void TForm1::ExportPdf1Click() {
  FileDialog* d = ExportPdfD.get();
  d->openInLastFolder();
  const auto soubor = d->choose();
  if (!soubor) return;
  if (const IoKod kod =
          print::ExportujPdf(std::vector{postava()}, {.layout = pdfLayout(d->selectedFilter())}, filePath(*soubor));
      kod != ioOk)
    ohlasChybu(kod);
}

// One unreadable file does not stop the others. Of three files with one bad, a box names the bad
// one and then the preview opens with two cards; if all three are bad, the box has a different
// heading and no preview follows.
void TForm1::TiskSouboru1Click() {
  TiskD->openInLastFolder();
  const QStringList soubory = TiskD->chooseMany();
  if (soubory.isEmpty()) return;
  std::vector<TPostava> postavy;
  QString nectene;
  for (const QString& soubor : soubory) {
    // Made anew for each file, so nothing from a failed or earlier read stays in the next
    // character.
    TPostava p{};
    if (const IoKod kod = NactiPostavu(p, filePath(soubor)); kod != ioOk) {
      // Collected as one line per file, so that the user gets a single box after the whole list
      // has been tried.
      nectene +=
          QStringLiteral("\n%1: %2.").arg(QFileInfo(soubor).fileName(), QString::fromStdString(ZpravaChyby(kod)));
      continue;
    }
    postavy.push_back(p);
  }
  if (!nectene.isEmpty()) {
    showError(this,
              (postavy.empty() ? QCoreApplication::translate("kex::ui::Tisk", "Žádný ze souborů nelze přečíst:")
                               : QCoreApplication::translate(
                                     "kex::ui::Tisk", "Tyto soubory nelze přečíst, jejich karty se nevytisknou:")) +
                  nectene);
  }
  if (!postavy.empty()) showPrintPreview(this, postavy);
}

}  // namespace kex::ui
