// The floor of a command's start-up: a C++ program that prints one line and exits.
#include <cstdio>

int main() {
  std::puts("Bezejmenný,Elf,Válečník,1,0,11");
  return 0;
}
