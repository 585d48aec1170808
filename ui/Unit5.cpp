#include "ui/Unit5.h"

#include "ui/look.h"

namespace kex::ui {

TForm5::TForm5(QWidget* rodic) : ModalWindow(rodic, Form5Layout, TitleButtons::None) {
  // No icon of its own: not the small icon of the main window, whose child it is.
  setWindowIcon(applicationIcon());
}

}  // namespace kex::ui
