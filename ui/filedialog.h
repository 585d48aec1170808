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
  enum class Druh { Otevrit, OtevritVice, Ulozit };

  // filtr: pairs of a description and a pattern, separated by '|'.
  FileDialog(QWidget* rodic, const char* jmeno, Druh druh, const QString& titulek, const QString& filtr,
             const QString& vychoziPripona);

  // Shows the dialog modally: the chosen file, or nothing when the user cancelled.
  std::optional<QString> zvol();

  // Several existing files (Druh::OtevritVice): the chosen files, none when the user cancelled.
  QStringList zvolVice();

  // A test answers the dialog here in place of the user; it sees the dialog as it would be shown.
  static inline std::function<std::optional<QString>(FileDialog&)> odpovedTestu;
  static inline std::function<QStringList(FileDialog&)> odpovedTestuVice;

 protected:
  // A file cannot be saved into a folder that does not exist.
  void accept() override;
  // Nothing of the dialog stays on the screen once it has closed: the completion list of the
  // file name is a window of its own, which would stay mapped over the main window.
  void done(int vysledek) override;
};

// One of the window's file dialogs, which is built each time it is shown and gone when it
// closes: between its showings only the last chosen file is kept, and the list of recent
// folders, both for the run only.
class FileChoice {
 public:
  FileChoice(QWidget* rodic, const char* jmeno, FileDialog::Druh druh, QString titulek, QString filtr,
             QString vychoziPripona);

  // Where the dialog opens until a file has been chosen.
  void setDirectory(const QString& slozka);

  // The dialog opens in the folder of the last chosen file and offers that file again.
  std::optional<QString> zvol();

  // A file chosen another way, which the dialog then offers as its own choice.
  void setLastFile(const QString& soubor);

 private:
  QPointer<QWidget> rodic_;
  const char* jmeno_;
  FileDialog::Druh druh_;
  QString titulek_;
  QString filtr_;
  QString pripona_;
  QString slozka_;
  std::optional<QString> posledni_;
  // The recent folders of the dialogs' "Look in" list, shared as the toolkit shares them.
  static inline QStringList historie_;
};

}  // namespace kex::ui
