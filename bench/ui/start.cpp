// The start-up benchmark: kex's own program, run until the first paint of the main window
// (first_paint.cpp ends the event loop there).
#include "ui/start.h"

int main(int argc, char** argv) { return kex::ui::runProgram(argc, argv); }
