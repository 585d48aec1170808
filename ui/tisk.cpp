// The window's print commands: "Tisk...", "Export do PDF..." and "Tisk souborů...".
#include "ui/tisk.h"

#include <QComboBox>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>

#include "files/soubor.h"
#include "print/karta.h"
#include "print/pdf.h"
#include "ui/Unit1.h"
#include "ui/errorbox.h"
#include "ui/filedialog.h"
#include "ui/text.h"

namespace kex::ui {

void ukazNahledTisku(QWidget* rodic, const std::vector<TPostava>& postavy) {
  QPrinter tiskarna(QPrinter::HighResolution);
  tiskarna.setDocName(QStringLiteral("Karty postav"));
  tiskarna.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  tiskarna.setFullPage(true);  // the cards are placed on the paper, not within the printer's margins

  QPrintPreviewDialog nahled(&tiskarna, rodic);
  nahled.setObjectName(QStringLiteral("NahledTisku"));
  nahled.setWindowTitle(QStringLiteral("Tisk karet postav"));
  // Wide enough for the whole tool bar, the print button at its end included.
  if (const QScreen* obrazovka = nahled.screen()) nahled.resize(QSize(1000, 800).boundedTo(obrazovka->availableSize()));

  auto* rozvrzeni = new QComboBox(&nahled);
  rozvrzeni->setObjectName(QStringLiteral("Rozvrzeni"));
  rozvrzeni->addItems({QStringLiteral("4 karty A6 na stránku"), QStringLiteral("Postava na celou stránku")});
  // First in the tool bar, where a narrow dialog does not hide it behind the overflow button.
  if (auto* listy = nahled.findChild<QToolBar*>()) {
    QAction* prvni = listy->actions().value(0);
    listy->insertWidget(prvni, rozvrzeni);
    listy->insertSeparator(prvni);
  }
  QObject::connect(&nahled, &QPrintPreviewDialog::paintRequested, &nahled, [&](QPrinter* p) {
    print::paintCards(*p, postavy, rozvrzeni->currentIndex() == 0 ? print::Layout::Card : print::Layout::Sheet);
  });
  QObject::connect(rozvrzeni, &QComboBox::currentIndexChanged, &nahled, [&nahled] {
    if (auto* stranky = nahled.findChild<QPrintPreviewWidget*>()) stranky->updatePreview();
  });

  if (nahledTestu) {
    nahledTestu(nahled);
    return;
  }
  nahled.exec();
}

void TForm1::Tisk1Click() { ukazNahledTisku(this, {postava_}); }

void TForm1::ExportPdf1Click() {
  FileDialog* d = ExportPdfD.get();
  const auto soubor = d->choose();
  if (!soubor) return;
  const auto layout = d->selectedNameFilter().startsWith(FiltrListu) ? print::Layout::Sheet : print::Layout::Card;
  if (const IoKod kod = print::ExportujPdf(std::vector{postava_}, layout, filePath(*soubor)); kod != ioOk)
    ohlasChybu(kod);
}

void TForm1::TiskSouboru1Click() {
  const QStringList soubory = TiskD->chooseMany();
  if (soubory.isEmpty()) return;
  std::vector<TPostava> postavy;
  QString nectene;
  for (const QString& soubor : soubory) {
    TPostava p{};
    if (const IoKod kod = NactiPostavu(p, filePath(soubor)); kod != ioOk) {
      nectene += QStringLiteral("\n%1: %2.").arg(QFileInfo(soubor).fileName(), fromCp1250(ZpravaChyby(kod)));
      continue;
    }
    postavy.push_back(p);
  }
  if (!nectene.isEmpty()) {
    showError(this, (postavy.empty() ? QStringLiteral("Žádný ze souborů nelze přečíst:")
                                     : QStringLiteral("Tyto soubory nelze přečíst, jejich karty se nevytisknou:")) +
                        nectene);
  }
  if (!postavy.empty()) ukazNahledTisku(this, postavy);
}

}  // namespace kex::ui
