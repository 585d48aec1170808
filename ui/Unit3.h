// Form3: the choice between the two specialisations on the step into level 6.
#pragma once

#include <QString>

#include "engine/uroven.h"
#include "ui/modalwindow.h"

class QPushButton;

namespace kex::ui {

class TForm3 : public ModalWindow {
  Q_OBJECT

 public:
  explicit TForm3(QWidget* rodic);

  // Shows the dialog modally with the two names on its buttons: which one was chosen, or none
  // when the dialog was closed by the system.
  Specializace zvol(const QString& prvni, const QString& druha);

 private:
  QPushButton* Button1;  // the first specialisation: Yes
  QPushButton* Button2;  // the second: No
};

}  // namespace kex::ui
