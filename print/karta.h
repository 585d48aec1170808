// Printed character cards: what a card says, and the painting of cards on pages.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "model/typy.h"

class QPagedPaintDevice;

namespace kex::print {

// Cards: A6, four to an A4 page with cut marks. Sheet: one character on a whole A4 page in
// type twice the size.
enum class Layout { Card, Sheet };

// One line of a card: the window's label and the value it shows, both UTF-8.
struct CardLine {
  std::string label;
  std::string value;
};

// What one card says, in the order it is printed. The values are the sheet evaluation's texts.
struct CardText {
  std::string name;
  std::vector<CardLine> lines;       // race to experience, hit points, magic
  std::vector<CardLine> attributes;  // the five attributes, value / bonus
  std::vector<CardLine> traits;      // alignment and sex
  std::string vx;                    // "VX:35 = 57%"
  std::string vxRange;               // "Rozsah pro toto povolání: ..."
  std::string vxPercentile;          // "lepší než 57,6 % hodů", or empty for a class without VX
};

CardText cardText(const TPostava& postava);

// The title line of every card, and the program's name and version at its foot.
std::string cardTitle();
std::string cardFooter();

// Pages on which `count` characters go.
int pageCount(std::size_t count, Layout layout);

// Paints the characters on the device, starting at its current page and opening each further
// page. The device's origin must be the paper's corner (no margins) and its page A4 portrait.
// Returns false when the device could not be painted on.
bool paintCards(QPagedPaintDevice& device, std::span<const TPostava> postavy, Layout layout);

}  // namespace kex::print
