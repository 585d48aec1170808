// The name box: a typing limit that the program's own texts do not obey.
#pragma once

#include <QLineEdit>

namespace kex::ui {

class NameBox : public QLineEdit {
  Q_OBJECT

 public:
  NameBox(QWidget* rodic, const char* jmeno, int limitPsani);

  // Shown whole, however long; typing cannot make it longer.
  void setWholeText(const QString& text);

 private:
  void hlidejDelku();

  int limitPsani_;
};

}  // namespace kex::ui
