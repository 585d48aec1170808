// Form3: the choice between the two specialisations on the step into level 6.
#pragma once

#include "ui/modalwindow.h"

class QLabel;

namespace kex::ui {

class TForm3 : public ModalniOkno {
  Q_OBJECT

 public:
  explicit TForm3(QWidget* rodic);

  QLabel* Label1;
  QPushButton* Button1;  // the first specialisation: Yes
  QPushButton* Button2;  // the second: No
};

}  // namespace kex::ui
