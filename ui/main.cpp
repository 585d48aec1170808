// Kex - Generátor postav: a character generator for the game master.
#include "ui/start.h"

int main(int argc, char** argv) { return kex::ui::runProgram(argc, argv); }
