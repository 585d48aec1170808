// Where a page of cards is cut apart: marks at the cards' corners that a home printer prints, or
// dashed lines across the page. Millimetres from the paper's top-left corner.
#pragma once

#include <cstddef>
#include <vector>

class QPainter;

namespace kex::print {

inline constexpr double SirkaA4 = 210;
inline constexpr double VyskaA4 = 297;

// Cards of one size filling the page in columns and rows from its top-left corner.
struct Mrizka {
  int sloupcu;
  int radku;
  std::size_t naStranu() const { return static_cast<std::size_t>(sloupcu) * static_cast<std::size_t>(radku); }
  double sirka() const { return SirkaA4 / sloupcu; }
  double vyska() const { return VyskaA4 / radku; }
};

// A mark where the cut along a card's edge meets a corner: where that corner is on the paper's edge,
// the mark runs in from the edge far enough to reach well into the area a printer prints; inside the
// page, the marks of the two cuts cross at the corner.
inline constexpr double ZnackaOdKraje = 12;     // from the paper's edge: 7 mm past a printer's 5 mm margin
inline constexpr double RamenoKrize = 6;        // each way from a corner inside the page: 12 mm long
inline constexpr double TloustkaZnacky = 0.25;  // black, so that a printer does not drop it
inline constexpr double TloustkaCary = 0.15;    // the dashed lines
inline constexpr double CarkaCary = 2;          // dash and gap of the lines

struct Usecka {
  double x1, y1, x2, y2;
};

// The marks at the corners, or the cut lines across the whole page.
std::vector<Usecka> znackyRezu(const Mrizka& mrizka);
std::vector<Usecka> caryRezu(const Mrizka& mrizka);

void kresliRez(QPainter& p, double dotsPerMm, const Mrizka& mrizka, bool cary);

}  // namespace kex::print
