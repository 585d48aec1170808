#include "ui/filedialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QMessageBox>

namespace kex::ui {

namespace {

QStringList qtFilters(const QString& pairs) {
  const QStringList parts = pairs.split(QLatin1Char('|'));
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2)
    filters << parts[i] + QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
  return filters;
}

}  // namespace

FileDialog::FileDialog(QWidget* parent, const char* name, Kind kind, const QString& title, const QString& filter,
                       const QString& defaultSuffix)
    : QFileDialog(parent, title) {
  setObjectName(QString::fromLatin1(name));
  setOptions(DontUseNativeDialog | HideNameFilterDetails);
  setAcceptMode(kind == Kind::Save ? AcceptSave : AcceptOpen);
  setFileMode(kind == Kind::Save ? AnyFile : kind == Kind::OpenMany ? ExistingFiles : ExistingFile);
  setNameFilters(qtFilters(filter));
  setDefaultSuffix(defaultSuffix);
}

std::optional<QString> FileDialog::choose() {
  if (testAnswer) return testAnswer(*this);
  if (exec() != Accepted || selectedFiles().isEmpty()) return std::nullopt;
  return selectedFiles().first();
}

QStringList FileDialog::chooseMany() {
  if (testAnswerMany) return testAnswerMany(*this);
  if (exec() != Accepted) return {};
  return selectedFiles();
}

void FileDialog::accept() {
  const QStringList files = selectedFiles();
  if (acceptMode() == AcceptSave && !files.isEmpty()) {
    const QFileInfo file(files.first());
    if (!file.isDir() && !file.absoluteDir().exists()) {
      QMessageBox warning(QMessageBox::Warning, windowTitle(),
                          QStringLiteral("Složka %1 neexistuje.").arg(file.absolutePath()), QMessageBox::Ok, this);
      warning.setObjectName(QStringLiteral("ChybiSlozka"));
      warning.exec();
      return;
    }
  }
  QFileDialog::accept();
}

void FileDialog::done(int result) {
  for (const QCompleter* c : findChildren<QCompleter*>())
    if (c->popup() != nullptr) c->popup()->hide();
  QFileDialog::done(result);
}

FileChoice::FileChoice(QWidget* parent, const char* name, FileDialog::Kind kind, QString title, QString filter,
                       QString defaultSuffix)
    : parent_(parent),
      name_(name),
      kind_(kind),
      title_(std::move(title)),
      filter_(std::move(filter)),
      suffix_(std::move(defaultSuffix)) {}

void FileChoice::setDirectory(const QString& folder) { folder_ = folder; }

void FileChoice::setLastFile(const QString& file) { last_ = file; }

std::optional<QString> FileChoice::choose() {
  std::optional<QString> file;
  {
    FileDialog dialog(parent_, name_, kind_, title_, filter_, suffix_);
    dialog.setHistory(history_);
    if (last_) {
      const QFileInfo last(*last_);
      dialog.setDirectory(last.absolutePath());
      dialog.selectFile(last.fileName());
    } else {
      dialog.setDirectory(folder_);
    }
    file = dialog.choose();
    history_ = dialog.history();
  }
  // The window was activated again as the dialog closed, and lost it as the dialog, still the
  // active window, was destroyed; without a window manager nothing would give it back.
  if (parent_ != nullptr && parent_->isVisible()) parent_->activateWindow();
  if (file) last_ = file;
  return file;
}

}  // namespace kex::ui
