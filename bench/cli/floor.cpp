// The floor of a command's start-up: a C++ program that prints one line through the standard
// library's streams and exits.
#include <iostream>

int main() {
  std::cout << "Bezejmenný,Elf,Válečník,1,0,11\n";
  return 0;
}
