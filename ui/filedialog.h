// The program's open and save dialogs: Qt's own dialog, so that every option holds everywhere.
#pragma once

#include <QFileDialog>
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
};

}  // namespace kex::ui
