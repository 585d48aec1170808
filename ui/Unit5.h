// Form5: the about window.
#pragma once

#include "ui/modalwindow.h"

class QLabel;

namespace kex::ui {

class TForm5 : public ModalniOkno {
  Q_OBJECT

 public:
  explicit TForm5(QWidget* rodic);

  QLabel* Label1;  // who made the program
  QLabel* Label2;  // when it was written
  QLabel* Label3;
  QPushButton* BitBtn1;
};

}  // namespace kex::ui
