// The program's open and save dialogs: Qt's own dialog, so that every option holds everywhere.
#pragma once

#include <QFileDialog>
#include <QPointer>
#include <functional>
#include <optional>

namespace kex::ui {

class FileDialog : public QFileDialog {
  Q_OBJECT

 public:
  enum class Kind { Open, OpenMany, Save, Folder };

  // filter: pairs of a description and a pattern, separated by '|'.
  FileDialog(QWidget* parent, const char* name, Kind kind, const QString& title, const QString& filter,
             const QString& defaultSuffix);

  // Shows the dialog modally: the chosen file, or nothing when the user cancelled.
  std::optional<QString> choose();

  // The index of the filter the user picked among those given; -1 for none.
  int selectedFilter() const;
  // Picks the filter at `index` as the user does.
  void selectFilter(int index);

  // Several existing files (Kind::OpenMany): the chosen files, none when the user cancelled.
  QStringList chooseMany();

  // The folder of the file last chosen in any of the program's dialogs, or loaded from the
  // command line or a drop; empty until then. For the run only.
  static QString lastFolder() { return lastFolder_; }
  static void setLastFolderOf(const QString& file);
  // A dialog that lives on opens in that folder, as the others do.
  void openInLastFolder();

  // A test answers the dialog here in place of the user; it sees the dialog as it would be shown.
  static inline std::function<std::optional<QString>(FileDialog&)> testAnswer;
  static inline std::function<QStringList(FileDialog&)> testAnswerMany;

 protected:
  // A file cannot be saved into a folder that does not exist.
  void accept() override;
  // Nothing of the dialog stays on the screen once it has closed: the completion list of the
  // file name is a window of its own, which would stay mapped over the main window.
  void done(int result) override;

 private:
  // A name typed without an extension takes that of the filter picked.
  void followFilter();

  static inline QString lastFolder_;
  QStringList descriptions_;
  QStringList patterns_;
};

// One of the window's file dialogs, which is built each time it is shown and gone when it
// closes: between its showings only the last chosen file and its filter are kept, and the list
// of recent folders, all for the run only.
class FileChoice {
 public:
  FileChoice(QWidget* parent, const char* name, FileDialog::Kind kind, QString title, QString filter,
             QString defaultSuffix);

  // Where the dialog opens until a file has been chosen in it or in any other dialog.
  void setDirectory(const QString& folder);

  // The dialog opens in the folder of its last chosen file and offers that file again, in its
  // filter; before its first choice, in the last folder of any dialog.
  std::optional<QString> choose();

  // A file chosen another way, which the dialog then offers as its own choice.
  void setLastFile(const QString& file);

  // The index of the filter in which the last file was chosen; -1 for none.
  int chosenFilter() const { return chosenFilter_; }

 private:
  QPointer<QWidget> parent_;
  const char* name_;
  FileDialog::Kind kind_;
  QString title_;
  QString filter_;
  QString suffix_;
  QString folder_;
  std::optional<QString> last_;
  int chosenFilter_ = 0;
  // The recent folders of the dialogs' "Look in" list, shared as the toolkit shares them.
  static inline QStringList history_;
};

}  // namespace kex::ui
