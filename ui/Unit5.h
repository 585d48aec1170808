// Form5: the about window.
#pragma once

#include "ui/modalwindow.h"

namespace kex::ui {

class TForm5 : public ModalWindow {
  Q_OBJECT

 public:
  explicit TForm5(QWidget* rodic);
};

}  // namespace kex::ui
