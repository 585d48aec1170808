#include "ui/Unit5.h"

#include <QLabel>
#include <QPushButton>

namespace kex::ui {

TForm5::TForm5(QWidget* rodic) : ModalniOkno(rodic, Form5Layout, Tlacitka::Zadna) {
  Label1 = controls().get<QLabel>("Label1");
  Label2 = controls().get<QLabel>("Label2");
  Label3 = controls().get<QLabel>("Label3");
  BitBtn1 = controls().get<QPushButton>("BitBtn1");
}

}  // namespace kex::ui
