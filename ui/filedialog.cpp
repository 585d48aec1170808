#include "ui/filedialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QMessageBox>

namespace kex::ui {

namespace {

QStringList filtryQt(const QString& dvojice) {
  const QStringList casti = dvojice.split(QLatin1Char('|'));
  QStringList filtry;
  for (int i = 0; i + 1 < casti.size(); i += 2)
    filtry << casti[i] + QStringLiteral(" (") + casti[i + 1] + QLatin1Char(')');
  return filtry;
}

}  // namespace

FileDialog::FileDialog(QWidget* rodic, const char* jmeno, Druh druh, const QString& titulek, const QString& filtr,
                       const QString& vychoziPripona)
    : QFileDialog(rodic, titulek) {
  setObjectName(QString::fromLatin1(jmeno));
  setOptions(DontUseNativeDialog | HideNameFilterDetails);
  setAcceptMode(druh == Druh::Ulozit ? AcceptSave : AcceptOpen);
  setFileMode(druh == Druh::Ulozit ? AnyFile : druh == Druh::OtevritVice ? ExistingFiles : ExistingFile);
  setNameFilters(filtryQt(filtr));
  setDefaultSuffix(vychoziPripona);
}

std::optional<QString> FileDialog::zvol() {
  if (odpovedTestu) return odpovedTestu(*this);
  if (exec() != Accepted || selectedFiles().isEmpty()) return std::nullopt;
  return selectedFiles().first();
}

QStringList FileDialog::zvolVice() {
  if (odpovedTestuVice) return odpovedTestuVice(*this);
  if (exec() != Accepted) return {};
  return selectedFiles();
}

void FileDialog::accept() {
  const QStringList soubory = selectedFiles();
  if (acceptMode() == AcceptSave && !soubory.isEmpty()) {
    const QFileInfo soubor(soubory.first());
    if (!soubor.isDir() && !soubor.absoluteDir().exists()) {
      QMessageBox varovani(QMessageBox::Warning, windowTitle(),
                           QStringLiteral("Složka %1 neexistuje.").arg(soubor.absolutePath()), QMessageBox::Ok, this);
      varovani.setObjectName(QStringLiteral("ChybiSlozka"));
      varovani.exec();
      return;
    }
  }
  QFileDialog::accept();
}

void FileDialog::done(int vysledek) {
  for (const QCompleter* c : findChildren<QCompleter*>())
    if (c->popup() != nullptr) c->popup()->hide();
  QFileDialog::done(vysledek);
}

FileChoice::FileChoice(QWidget* rodic, const char* jmeno, FileDialog::Druh druh, QString titulek, QString filtr,
                       QString vychoziPripona)
    : rodic_(rodic),
      jmeno_(jmeno),
      druh_(druh),
      titulek_(std::move(titulek)),
      filtr_(std::move(filtr)),
      pripona_(std::move(vychoziPripona)) {}

void FileChoice::setDirectory(const QString& slozka) { slozka_ = slozka; }

void FileChoice::setLastFile(const QString& soubor) { posledni_ = soubor; }

std::optional<QString> FileChoice::zvol() {
  std::optional<QString> soubor;
  {
    FileDialog dialog(rodic_, jmeno_, druh_, titulek_, filtr_, pripona_);
    dialog.setHistory(historie_);
    if (posledni_) {
      const QFileInfo posledni(*posledni_);
      dialog.setDirectory(posledni.absolutePath());
      dialog.selectFile(posledni.fileName());
    } else {
      dialog.setDirectory(slozka_);
    }
    soubor = dialog.zvol();
    historie_ = dialog.history();
  }
  // The window was activated again as the dialog closed, and lost it as the dialog, still the
  // active window, was destroyed; without a window manager nothing would give it back.
  if (rodic_ != nullptr && rodic_->isVisible()) rodic_->activateWindow();
  if (soubor) posledni_ = soubor;
  return soubor;
}

}  // namespace kex::ui
