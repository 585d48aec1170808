// The module of the print preview: the toolkit's preview dialog with the choice of layout and of
// cut lines, from which its print dialog prints (to a printer or to a PDF file). The window paints
// the pages.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>

#include "formats/module.h"
#include "ui/tisk_modul.h"

namespace kex::ui {
namespace {

void ukazNahled(QWidget* rodic, const PrintJob& zadani) {
  QPrinter tiskarna(QPrinter::HighResolution);
  tiskarna.setDocName(QCoreApplication::translate("kex::ui::NahledTisku", "Karty postav"));
  tiskarna.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  tiskarna.setFullPage(true);  // the cards are placed on the paper, not within the printer's margins

  QPrintPreviewDialog nahled(&tiskarna, rodic);
  nahled.setObjectName(QStringLiteral("NahledTisku"));
  nahled.setWindowTitle(QCoreApplication::translate("kex::ui::NahledTisku", "Tisk karet postav"));
  // Wide enough for the whole tool bar, the print button at its end included.
  if (const QScreen* obrazovka = nahled.screen()) nahled.resize(QSize(1000, 800).boundedTo(obrazovka->availableSize()));

  // Names for a screen reader where the toolkit gives its controls none.
  for (auto* cislo : nahled.findChildren<QLineEdit*>())
    if (qobject_cast<QComboBox*>(cislo->parent()) == nullptr)
      cislo->setAccessibleName(QCoreApplication::translate("kex::ui::NahledTisku", "Číslo stránky"));
  for (auto* zvetseni : nahled.findChildren<QComboBox*>()) {
    zvetseni->setAccessibleName(QCoreApplication::translate("kex::ui::NahledTisku", "Zvětšení"));
    if (zvetseni->lineEdit() != nullptr)
      zvetseni->lineEdit()->setAccessibleName(QCoreApplication::translate("kex::ui::NahledTisku", "Zvětšení"));
  }
  if (auto* stranky = nahled.findChild<QPrintPreviewWidget*>())
    stranky->setAccessibleName(QCoreApplication::translate("kex::ui::NahledTisku", "Stránky"));
  auto* rozvrzeni = new QComboBox(&nahled);
  rozvrzeni->setObjectName(QStringLiteral("Rozvrzeni"));
  rozvrzeni->setAccessibleName(QCoreApplication::translate("kex::ui::NahledTisku", "Rozvržení"));
  // In the order of print::Layout.
  rozvrzeni->addItems({QCoreApplication::translate("kex::ui::NahledTisku", "4 karty A6 na stránku"),
                       QCoreApplication::translate("kex::ui::NahledTisku", "Postava na celou stránku"),
                       QCoreApplication::translate("kex::ui::NahledTisku", "10 bloků hodnot na stránku")});
  auto* cary = new QCheckBox(QCoreApplication::translate("kex::ui::NahledTisku", "Čáry řezu"), &nahled);
  cary->setObjectName(QStringLiteral("CaryRezu"));
  // First in the tool bar, where a narrow dialog does not hide them behind the overflow button.
  if (auto* listy = nahled.findChild<QToolBar*>()) {
    QAction* prvni = listy->actions().value(0);
    listy->insertWidget(prvni, rozvrzeni);
    listy->insertWidget(prvni, cary);
    listy->insertSeparator(prvni);
  }
  const auto volby = [rozvrzeni, cary] {
    return print::CardOptions{.layout = static_cast<print::Layout>(rozvrzeni->currentIndex()),
                              .cutLines = cary->isChecked()};
  };
  QObject::connect(&nahled, &QPrintPreviewDialog::paintRequested, &nahled,
                   [&zadani, volby](QPrinter* p) { zadani.paint(*p, volby()); });
  const auto obnov = [&nahled, rozvrzeni, cary] {
    cary->setEnabled(static_cast<print::Layout>(rozvrzeni->currentIndex()) !=
                     print::Layout::Sheet);  // a sheet is not cut
    if (auto* stranky = nahled.findChild<QPrintPreviewWidget*>()) stranky->updatePreview();
  };
  QObject::connect(rozvrzeni, &QComboBox::currentIndexChanged, &nahled, obnov);
  QObject::connect(cary, &QCheckBox::toggled, &nahled, obnov);

  if (zadani.test) {
    zadani.test(nahled);
    return;
  }
  nahled.exec();
}

}  // namespace
}  // namespace kex::ui

KEX_MODULE_EXPORT int kex_module_interface() { return kex::formats::ModuleInterfaceVersion; }

KEX_MODULE_EXPORT void kex_show_print_preview(QWidget* parent, const kex::ui::PrintJob& job) {
  kex::ui::ukazNahled(parent, job);
}
