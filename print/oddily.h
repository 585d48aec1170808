// The parts a card, a sheet and a stat block are made of, each drawn at the sizes its layout gives.
#pragma once

#include <string>

#include "print/karta.h"
#include "print/platno.h"

namespace kex::print {

inline constexpr double MmNaBod = 25.4 / 72;

// The height of a capital letter of the type, in millimetres.
constexpr double versalka(Pismo pismo) { return pismo.body * MmNaBod * 0.72; }

// The name in bold at `body` points with its first baseline at y; a name too wide goes on a second
// line, and only when two lines are not enough is it set smaller, down to `nejmene` points.
// Returns the baseline of its last line.
double kresliJmeno(Platno& c, double x, double y, double sirka, const std::string& jmeno, double body, double nejmene);

// The five attributes as boxes side by side: the name at the top, the bonus large and the value
// small under it, both right-aligned.
struct RozmeryPasu {
  double vyska;
  double mezera;    // between the boxes
  double odsazeni;  // of the texts from a box's edges
  Pismo popisek;
  Pismo bonus;
  Pismo hodnota;
  double tloustka;
};
void kresliPas(Platno& c, double x, double y, double sirka, const CardText& karta, const RozmeryPasu& r);

// A number to keep track of: its name and the number large in a column, beside it boxes to tick in
// groups of five, row under row, as many rows as `radku` and the space down to `dole` allow.
// Returns the bottom of what it drew.
struct RozmeryStopy {
  double sloupec;  // the width of the name's and number's column
  Pismo popisek;
  Pismo pocet;
  double strana;   // of a box
  double mezera;   // between the boxes of a group
  double skupina;  // between groups
  double radek;    // between rows
  int radku;
  double tloustka;
};
// The same track with another number of rows.
constexpr RozmeryStopy sRadky(RozmeryStopy r, int radku) {
  r.radku = radku;
  return r;
}
double kresliStopu(Platno& c, double x, double y, double sirka, double dole, const CardTrack& stopa,
                   const RozmeryStopy& r);

// Lines to write on in play, from y down to `dole`: weapons and armour, equipment, money, notes.
void kresliZapis(Platno& c, double x, double y, double sirka, double dole, double radek, Pismo popisek,
                 double tloustka);

// The play aid, as a card and as a sheet: the name, the race and class with the level and experience,
// alignment and sex small; the attributes' strip, the hit points and magic to tick, the lines to write
// on, and at the foot the VX and the card's number, seed and the program's version.
struct RozmeryKarty {
  double sirka;
  double vyska;
  double okraj;
  double jmeno;  // points, and the least it is set in
  double jmenoNejmene;
  Pismo souhrn;  // race to experience
  Pismo drobne;  // alignment and sex
  RozmeryPasu pas;
  RozmeryStopy zivoty;
  RozmeryStopy magy;
  double mezera;  // between the parts
  double radekZapisu;
  Pismo popisekZapisu;
  double tloustkaZapisu;
  Pismo paticka;
};
void kresliHraciKartu(Platno& c, const CardText& karta, const RozmeryKarty& r);

}  // namespace kex::print
