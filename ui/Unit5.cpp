#include "ui/Unit5.h"

namespace kex::ui {

TForm5::TForm5(QWidget* rodic) : ModalniOkno(rodic, Form5Layout, Tlacitka::Zadna) {}

}  // namespace kex::ui
