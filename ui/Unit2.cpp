/*
 * Runs the modal choice of race and basic class, and turns the item indexes of its two radio
 * groups into enum values.
 */
#include "ui/Unit2.h"

#include "ui/look.h"
#include "ui/radiogroup.h"

namespace kex::ui {

Tbasics::Tbasics(QWidget* rodic) : ModalWindow(rodic, basicsLayout, TitleButtons::SystemMenu) {
  setWindowIcon(smallIcon());
  RasaGrp = controls().get<RadioGroup>("RasaGrp");
  PovoGrp = controls().get<RadioGroup>("PovoGrp");
}

std::optional<Tbasics::Volba> Tbasics::zvol() {
  if (exec() != mrOk) return std::nullopt;
  // Both casts hold only while the items stand in the order of the enum values.
  return Volba{static_cast<Rasa>(RasaGrp->itemIndex()), static_cast<Povolani>(PovoGrp->itemIndex())};
}

}  // namespace kex::ui
