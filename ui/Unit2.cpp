#include "ui/Unit2.h"

#include <QPushButton>

#include "ui/look.h"
#include "ui/radiogroup.h"

namespace kex::ui {

Tbasics::Tbasics(QWidget* rodic) : ModalniOkno(rodic, basicsLayout, Tlacitka::SystemoveMenu) {
  setWindowIcon(malaIkona());
  RasaGrp = controls().get<RadioGroup>("RasaGrp");
  PovoGrp = controls().get<RadioGroup>("PovoGrp");
  Button1 = controls().get<QPushButton>("Button1");
  Button2 = controls().get<QPushButton>("Button2");
}

}  // namespace kex::ui
