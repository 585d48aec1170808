#include "ui/Unit5.h"

namespace kex::ui {

TForm5::TForm5(QWidget* rodic) : ModalWindow(rodic, Form5Layout, TitleButtons::None) {}

}  // namespace kex::ui
