#include "ui/Unit5.h"

#include <QLabel>
#include <QPushButton>

#include "ui/look.h"

namespace kex::ui {

TForm5::TForm5(QWidget* rodic) : ModalniOkno(rodic, "Form5", QStringLiteral("O programu"), {284, 178}, Tlacitka::Zadna) {
  setFont(arial(21, Tucny));

  Label1 = popisek(this, "Label1", 24, 12, QStringLiteral("Vytvořil tým Kex"));
  Label2 = popisek(this, "Label2", 36, 48, QStringLiteral("Napsáno v roce 2026"));
  Label3 = popisek(this, "Label3", 12, 84, QStringLiteral("Určeno pro Pány Jeskyně"), arial(21, Tucny));
  barvaTextu(Label3, clLime);

  BitBtn1 = tlacitko("BitBtn1", {234, 138, 45, 37}, QStringLiteral("X"), mrOk);
  BitBtn1->setFont(arial(27, Tucny));
  barvaTextu(BitBtn1, clRed);

  doprostred();
}

}  // namespace kex::ui
