#include "ui/Unit3.h"

#include <QLabel>
#include <QPushButton>

#include "ui/look.h"

namespace kex::ui {

TForm3::TForm3(QWidget* rodic)
    : ModalniOkno(rodic, "Form3", QStringLiteral("Volba specializace"), {227, 158}, Tlacitka::Zadna) {
  setFont(arial(16, Tucny));
  setWindowIcon(malaIkona());

  Label1 = popisek(this, "Label1", 18, 6, QStringLiteral("Zvolte specializaci:"), arial(21, Tucny));

  Button1 = tlacitko("Button1", {6, 48, 217, 43}, QStringLiteral("Specializace 1"), mrYes);
  Button2 = tlacitko("Button2", {6, 108, 217, 43}, QStringLiteral("Specializace 2"), mrNo);

  doprostred();
}

}  // namespace kex::ui
