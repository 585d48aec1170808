// The start-up of the program up to its shown main window, and the whole run of the program.
#pragma once

#include <QStringList>
#include <memory>

#include "engine/random.h"

class QApplication;

namespace kex::ui {

class TForm1;

// The application's name, version, style, icon and font.
void prepareApplication(QApplication& application);

// The whole start-up: prepares the application, creates the windows (the dialogs right after
// the main window) and shows the main window. Closing that window ends the event loop.
std::unique_ptr<TForm1> startUp(QApplication& application,
                                std::unique_ptr<RandomSource> random = std::make_unique<SystemRandom>(),
                                std::unique_ptr<DayClock> clock = std::make_unique<SystemDayClock>());

// The window's one command-line argument, `kex [FILE]`: a character file, loaded once the main
// window has first painted, as "Načíst postavu" with that file would. Further arguments are
// named on standard error and ignored.
void handleArguments(TForm1& Form1, const QStringList& arguments);

// The program: creates the application, starts up and runs the event loop until the main
// window closes; returns the exit code.
int runProgram(int argc, char** argv);

}  // namespace kex::ui
