/*
 * Offers two specialisations by putting their names on two buttons, and maps the modal result to
 * the enum.
 */
#include "ui/Unit3.h"

#include <QPushButton>

#include "ui/look.h"

namespace kex::ui {

TForm3::TForm3(QWidget* rodic) : ModalWindow(rodic, Form3Layout, TitleButtons::None) {
  setWindowIcon(smallIcon());
  Button1 = controls().get<QPushButton>("Button1");
  Button2 = controls().get<QPushButton>("Button2");
}

Specializace TForm3::zvol(const QString& prvni, const QString& druha) {
  Button1->setText(prvni);
  Button2->setText(druha);
  switch (exec()) {
    case mrYes: return Specializace::Prvni;
    case mrNo: return Specializace::Druha;
    // Whatever ends the dialog other than Yes or No counts as no choice.
    default: return Specializace::Zadna;
  }
}

}  // namespace kex::ui
