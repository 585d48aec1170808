// The name box: a typing limit that the program's own texts do not obey, and no Ctrl+X of its own.
#pragma once

#include <QLineEdit>

namespace kex::ui {

class NameBox : public QLineEdit {
  Q_OBJECT

 public:
  NameBox(QWidget* rodic, const char* jmeno, int limitPsani);

  // Shown whole, however long; typing cannot make it longer.
  void setWholeText(const QString& text);

 protected:
  // Ctrl+X belongs to the menu's Konec1 wherever the focus is.
  bool event(QEvent* e) override;

 private:
  void hlidejDelku();

  int limitPsani_;
};

}  // namespace kex::ui
