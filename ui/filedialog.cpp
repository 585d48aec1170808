#include "ui/filedialog.h"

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

}  // namespace kex::ui
