// Kex - Generátor postav: a character generator for the game master.
#include <QApplication>

#include "ui/Unit1.h"
#include "ui/start.h"

int main(int argc, char** argv) {
  QApplication aplikace(argc, argv);
  const auto Form1 = kex::ui::Spust(aplikace);
  return aplikace.exec();
}
