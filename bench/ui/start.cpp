// The start-up benchmark: kex's own start-up, run until the first paint of the
// main window (first_paint.cpp ends the event loop there).
#include <QApplication>

#include "ui/Unit1.h"
#include "ui/start.h"

int main(int argc, char* argv[]) {
  QApplication aplikace(argc, argv);
  const auto Form1 = kex::ui::Spust(aplikace);
  return aplikace.exec();
}
