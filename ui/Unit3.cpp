#include "ui/Unit3.h"

#include <QLabel>
#include <QPushButton>

#include "ui/look.h"

namespace kex::ui {

TForm3::TForm3(QWidget* rodic) : ModalniOkno(rodic, Form3Layout, Tlacitka::Zadna) {
  setWindowIcon(malaIkona());
  Label1 = controls().get<QLabel>("Label1");
  Button1 = controls().get<QPushButton>("Button1");
  Button2 = controls().get<QPushButton>("Button2");
}

}  // namespace kex::ui
