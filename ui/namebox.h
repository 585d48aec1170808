// The name box: a typing limit that the program's own texts do not obey.
#pragma once

#include <QLineEdit>

namespace kex::ui {

class NameBox : public QLineEdit {
  Q_OBJECT

 public:
  NameBox(QWidget* parent, const char* name, int typingLimit);

  // Shown whole, however long; typing cannot make it longer.
  void setWholeText(const QString& text);

 private:
  void holdLength();

  int typingLimit_;
};

}  // namespace kex::ui
