#include "ui/Unit2.h"

#include <QPushButton>

#include "model/konst.h"
#include "ui/look.h"
#include "ui/radiogroup.h"
#include "ui/text.h"

namespace kex::ui {

Tbasics::Tbasics(QWidget* rodic)
    : ModalniOkno(rodic, "basics", QStringLiteral("Základ postavy - rasa a povolání"), {296, 210},
                  Tlacitka::SystemoveMenu) {
  setFont(arial(16));
  setWindowIcon(malaIkona());

  RasaGrp = new RadioGroup(this, "RasaGrp", QStringLiteral("Rasa:"), nazvy(JmenaRas, PocetRas));
  RasaGrp->setGeometry(6, 6, 139, 151);
  RasaGrp->setItemIndex(Clovek);
  PovoGrp = new RadioGroup(this, "PovoGrp", QStringLiteral("Základní povolání"),
                           nazvy(JmenaPovolani, PocetZakladnichPovolani));
  PovoGrp->setGeometry(150, 6, 139, 151);
  PovoGrp->setItemIndex(Valecnik);

  Button1 = tlacitko("Button1", {6, 162, 139, 43}, QStringLiteral("Pokračovat..."), mrOk);
  Button1->setToolTip(
      QStringLiteral("Po volbě rasy a povolání klikněte na toto tlačítko pro vytvoření základu postavy"));
  Button2 = tlacitko("Button2", {216, 180, 75, 25}, QStringLiteral("Zrušit"), mrCancel);
  Button2->setToolTip(QStringLiteral("Nová postava nebude vytvořena."));

  doprostred();
}

}  // namespace kex::ui
