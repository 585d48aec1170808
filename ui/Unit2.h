// basics: the choice of race and basic class that opens every new character.
#pragma once

#include <optional>

#include "model/typy.h"
#include "ui/modalwindow.h"

namespace kex::ui {

class RadioGroup;

class Tbasics : public ModalWindow {
  Q_OBJECT

 public:
  struct Volba {
    Rasa rasa;
    Povolani povolani;  // a basic class
  };

  explicit Tbasics(QWidget* rodic);

  // Shows the dialog modally: the race and class chosen with "Pokračovat...", or nothing when
  // it is cancelled. The dialog keeps its choice for the next time either way.
  std::optional<Volba> zvol();

 private:
  RadioGroup* RasaGrp;  // item index = race code
  RadioGroup* PovoGrp;  // item index = basic class code
};

}  // namespace kex::ui
