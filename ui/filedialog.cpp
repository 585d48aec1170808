#include "ui/filedialog.h"

#include <QAbstractItemView>
#include <QCollator>
#include <QCompleter>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMessageBox>
#include <QSortFilterProxyModel>
#include <QTreeView>

#include "ui/errorbox.h"

namespace kex::ui {

namespace {

// The dialog's list as its views and its completion list show it: folders first, then by the
// chosen column, names in Czech order with numbers by value, sizes and dates in the Czech format.
// The toolkit formats dates in the system's locale and sorts a folder only once a view shows
// it, so that the completion list of another folder came unsorted.
class FileList : public QSortFilterProxyModel {
 public:
  explicit FileList(QObject* parent) : QSortFilterProxyModel(parent) {
    names_.setNumericMode(true);
    names_.setCaseSensitivity(Qt::CaseInsensitive);
    setDynamicSortFilter(true);
    sort(0);
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::DisplayRole && index.column() == DateColumn)
      return QLocale().toString(files()->lastModified(mapToSource(index)), QLocale::ShortFormat);
    if (role == Qt::DisplayRole && index.column() == SizeColumn && !files()->isDir(mapToSource(index)))
      return QLocale().formattedDataSize(files()->size(mapToSource(index)));
    return QSortFilterProxyModel::data(index, role);
  }

 protected:
  bool lessThan(const QModelIndex& a, const QModelIndex& b) const override {
    const QFileSystemModel* m = files();
    const QModelIndex a0 = a.siblingAtColumn(0);
    const QModelIndex b0 = b.siblingAtColumn(0);
    // Folders stay above the files in either order of the column.
    if (m->isDir(a0) != m->isDir(b0)) return (sortOrder() == Qt::AscendingOrder) == m->isDir(a0);
    switch (a.column()) {
      case SizeColumn:
        if (m->size(a0) != m->size(b0)) return m->size(a0) < m->size(b0);
        break;
      case TypeColumn:
        if (const int c = names_.compare(m->type(a0), m->type(b0)); c != 0) return c < 0;
        break;
      case DateColumn:
        if (m->lastModified(a0) != m->lastModified(b0)) return m->lastModified(a0) < m->lastModified(b0);
        break;
      default: break;
    }
    return names_.compare(m->fileName(a0), m->fileName(b0)) < 0;
  }

 private:
  enum Column { SizeColumn = 1, TypeColumn = 2, DateColumn = 3 };
  const QFileSystemModel* files() const { return static_cast<const QFileSystemModel*>(sourceModel()); }
  QCollator names_{QLocale()};
};

}  // namespace

FileDialog::FileDialog(QWidget* parent, const char* name, Kind kind, const QString& title, const QString& filter,
                       const QString& defaultSuffix)
    : QFileDialog(parent, title) {
  setObjectName(QString::fromLatin1(name));
  setOptions(DontUseNativeDialog | HideNameFilterDetails);
  setAcceptMode(kind == Kind::Save ? AcceptSave : AcceptOpen);
  setFileMode(kind == Kind::Save       ? AnyFile
              : kind == Kind::OpenMany ? ExistingFiles
              : kind == Kind::Folder   ? Directory
                                       : ExistingFile);
  if (kind == Kind::Folder) setOption(ShowDirsOnly);
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    descriptions_ << parts[i];
    patterns_ << parts[i + 1];
    filters << parts[i] + QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
  }
  setNameFilters(filters);
  setDefaultSuffix(defaultSuffix);
  connect(this, &QFileDialog::filterSelected, this, &FileDialog::followFilter);
  setProxyModel(new FileList(this));
  // The completion list of a folder that was still being read comes up once it has been read,
  // which the toolkit does only when the list shows the files straight from the folder.
  auto* files = qobject_cast<QFileSystemModel*>(proxyModel()->sourceModel());
  auto* completion = findChild<QCompleter*>();
  if (files != nullptr && completion != nullptr) {
    connect(files, &QFileSystemModel::directoryLoaded, completion, [completion](const QString& folder) {
      const QWidget* box = completion->widget();
      if (box != nullptr && box->hasFocus() && !completion->popup()->isVisible() &&
          completion->completionPrefix().startsWith(folder))
        completion->complete();
    });
  }
  // The size, the type and the date are shown whole; the name takes the rest.
  if (auto* details = findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* header = details->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
      header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
}

int FileDialog::selectedFilter() const {
  // The filter as the dialog names it: its description alone where the details are hidden.
  const QString nazev = selectedNameFilter();
  for (int i = 0; i < descriptions_.size(); ++i)
    if (nazev == descriptions_[i] || nazev == nameFilters().value(i)) return i;
  return -1;
}

void FileDialog::selectFilter(int index) {
  selectNameFilter(nameFilters().value(index));
  followFilter();
}

void FileDialog::followFilter() {
  const int i = selectedFilter();
  if (i < 0 || !patterns_[i].startsWith(QStringLiteral("*."))) return;
  if (const QString extension = patterns_[i].mid(2); !extension.contains(QLatin1Char('*'))) setDefaultSuffix(extension);
}

void FileDialog::setLastFolderOf(const QString& file) { lastFolder_ = QFileInfo(file).absolutePath(); }

void FileDialog::openInLastFolder() {
  if (!lastFolder_.isEmpty()) setDirectory(lastFolder_);
}

std::optional<QString> FileDialog::choose() {
  std::optional<QString> file;
  if (testAnswer)
    file = testAnswer(*this);
  else if (exec() == Accepted && !selectedFiles().isEmpty())
    file = selectedFiles().first();
  if (file) setLastFolderOf(*file);
  return file;
}

QStringList FileDialog::chooseMany() {
  QStringList files;
  if (testAnswerMany)
    files = testAnswerMany(*this);
  else if (exec() == Accepted)
    files = selectedFiles();
  if (!files.isEmpty()) setLastFolderOf(files.first());
  return files;
}

void FileDialog::accept() {
  const QStringList files = selectedFiles();
  if (acceptMode() == AcceptSave && !files.isEmpty()) {
    const QFileInfo file(files.first());
    if (!file.isDir() && !file.absoluteDir().exists()) {
      QMessageBox warning(QMessageBox::Warning, windowTitle(), tr("Složka %1 neexistuje.").arg(file.absolutePath()),
                          QMessageBox::Ok, this);
      warning.setObjectName(QStringLiteral("ChybiSlozka"));
      nameIcon(warning);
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

void FileChoice::setLastFile(const QString& file) {
  last_ = file;
  FileDialog::setLastFolderOf(file);
}

std::optional<QString> FileChoice::choose() {
  std::optional<QString> file;
  int filter = 0;
  {
    FileDialog dialog(parent_, name_, kind_, title_, filter_, suffix_);
    dialog.setHistory(history_);
    if (chosenFilter_ > 0) dialog.selectFilter(chosenFilter_);
    if (last_) {
      const QFileInfo last(*last_);
      dialog.setDirectory(last.absolutePath());
      dialog.selectFile(last.fileName());
    } else {
      dialog.setDirectory(FileDialog::lastFolder().isEmpty() ? folder_ : FileDialog::lastFolder());
    }
    file = dialog.choose();
    history_ = dialog.history();
    filter = dialog.selectedFilter();
  }
  // The window was activated again as the dialog closed, and lost it as the dialog, still the
  // active window, was destroyed; without a window manager nothing would give it back.
  if (parent_ != nullptr && parent_->isVisible()) parent_->activateWindow();
  if (file) {
    last_ = file;
    chosenFilter_ = filter;
  }
  return file;
}

}  // namespace kex::ui
