// Form4: the help window with the user guide.
#pragma once

#include "ui/modalwindow.h"

class QPlainTextEdit;

namespace kex::ui {

class TForm4 : public ModalWindow {
  Q_OBJECT

 public:
  explicit TForm4(QWidget* rodic);

 private:
  QPlainTextEdit* Memo1;  // the guide; the user may type into it for the rest of the run
};

}  // namespace kex::ui
