// The window's print commands: "Tisk...", "Export do PDF..." and "Tisk souborů...".
#include "ui/tisk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "files/soubor.h"
#include "print/karta.h"
#include "print/pdf.h"
#include "ui/Unit1.h"
#include "ui/errorbox.h"
#include "ui/filedialog.h"
#include "ui/text.h"
#include "ui/tisk_modul.h"

namespace kex::ui {

namespace {

// The module's entry. The module is loaded at the first preview and stays loaded until the
// program ends (a QLibrary left without unload()); a later preview finds it loaded.
UkazNahledTisku nactiModul(QString& chyba) {
  const QString jmeno = souborModuluTisku();
  QStringList hledano;
  for (const QString& slozka : slozkyModuluTisku()) {
    hledano << QDir::toNativeSeparators(slozka);
    const QString cesta = QDir(slozka).filePath(jmeno);
    if (!QFileInfo::exists(cesta)) continue;
    QLibrary modul(cesta);
    if (!modul.load()) {
      chyba = QCoreApplication::translate("kex::ui::Tisk", "Modul tisku %1 nelze načíst: %2")
                  .arg(QDir::toNativeSeparators(cesta), modul.errorString());
      return nullptr;
    }
    const auto funkce = reinterpret_cast<UkazNahledTisku>(modul.resolve(FunkceModuluTisku));
    if (funkce == nullptr)
      chyba = QCoreApplication::translate("kex::ui::Tisk", "Modul tisku %1 nepatří k této verzi programu.")
                  .arg(QDir::toNativeSeparators(cesta));
    return funkce;
  }
  chyba =
      QCoreApplication::translate("kex::ui::Tisk", "Tisk potřebuje modul %1, který není nainstalován (hledán v: %2).")
          .arg(jmeno, hledano.join(QStringLiteral(", ")));
  return nullptr;
}

}  // namespace

QString souborModuluTisku() {
#ifdef Q_OS_WIN
  return QStringLiteral("kex-tisk.dll");
#else
  return QStringLiteral("kex-tisk.so");
#endif
}

QStringList slozkyModuluTisku() {
  if (!slozkyModuluTestu.isEmpty()) return slozkyModuluTestu;
  QStringList slozky{QCoreApplication::applicationDirPath()};
#ifdef KEX_MODULE_DIR
  slozky << QString::fromUtf8(KEX_MODULE_DIR);
#endif
  return slozky;
}

void ukazNahledTisku(QWidget* rodic, const std::vector<TPostava>& postavy) {
  QString chyba;
  const UkazNahledTisku ukaz = nactiModul(chyba);
  ZadaniTisku zadani;
  zadani.maluj = [&postavy](QPagedPaintDevice& stranky, print::Layout layout) {
    return print::paintCards(stranky, postavy, layout);
  };
  zadani.test = nahledTestu;
  if (ukaz == nullptr || !ukaz(VerzeModuluTisku, rodic, zadani)) {
    showError(rodic, chyba.isEmpty()
                         ? QCoreApplication::translate("kex::ui::Tisk", "Modul tisku nepatří k této verzi programu.")
                         : chyba);
  }
}

void TForm1::Tisk1Click() { ukazNahledTisku(this, {postava_}); }

void TForm1::ExportPdf1Click() {
  FileDialog* d = ExportPdfD.get();
  d->openInLastFolder();
  const auto soubor = d->choose();
  if (!soubor) return;
  const auto layout = d->selectedNameFilter().startsWith(QCoreApplication::translate("kex::ui::Tisk", FiltrListu))
                          ? print::Layout::Sheet
                          : print::Layout::Card;
  if (const IoKod kod = print::ExportujPdf(std::vector{postava_}, layout, filePath(*soubor)); kod != ioOk)
    ohlasChybu(kod);
}

void TForm1::TiskSouboru1Click() {
  TiskD->openInLastFolder();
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
    showError(this,
              (postavy.empty() ? QCoreApplication::translate("kex::ui::Tisk", "Žádný ze souborů nelze přečíst:")
                               : QCoreApplication::translate(
                                     "kex::ui::Tisk", "Tyto soubory nelze přečíst, jejich karty se nevytisknou:")) +
                  nectene);
  }
  if (!postavy.empty()) ukazNahledTisku(this, postavy);
}

}  // namespace kex::ui
