// basics: the choice of race and basic class that opens every new character.
#pragma once

#include "ui/modalwindow.h"

namespace kex::ui {

class RadioGroup;

class Tbasics : public ModalniOkno {
  Q_OBJECT

 public:
  explicit Tbasics(QWidget* rodic);

  RadioGroup* RasaGrp;  // item index = race code
  RadioGroup* PovoGrp;  // item index = basic class code
  QPushButton* Button1;
  QPushButton* Button2;
};

}  // namespace kex::ui
