// Printed character cards: what a card says, and the painting of cards on pages.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/typy.h"

class QPagedPaintDevice;

namespace kex::print {

// Card: A6, four to an A4 page with cut marks. Sheet: one character on a whole A4 page.
// Block: compact stat blocks of a party or a crowd, ten to an A4 page.
enum class Layout { Card, Sheet, Block };

struct CardOptions {
  Layout layout = Layout::Card;
  bool cutLines = false;  // dashed cut lines across the page in place of the marks at the corners
};

// What a card says beside the record: its number in the batch or party (from 1; 0 for none) and
// the seed it was made from.
struct CardMeta {
  std::uint64_t number = 0;
  std::optional<std::uint64_t> seed;
};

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

// The title line of every card, and the program's name and version at its foot with the
// card's number and seed.
std::string cardTitle();
std::string cardFooter(const CardMeta& meta = {});

// Pages on which `count` characters go.
int pageCount(std::size_t count, Layout layout);

// Paints cards one at a time, opening each further page when the last is full, so that a batch of
// any size is painted without holding its records. The device's origin must be the paper's corner
// (no margins) and its page A4 portrait; painting starts at its current page.
class CardPainter {
 public:
  CardPainter(QPagedPaintDevice& device, const CardOptions& options);
  ~CardPainter();
  CardPainter(const CardPainter&) = delete;
  CardPainter& operator=(const CardPainter&) = delete;

  // False once the device could not be painted on; later cards are then not painted.
  bool add(const TPostava& postava, const CardMeta& meta);
  // Ends the document: false when no card was added or the device failed.
  bool finish();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The window's cards, numbered in the order given. False when there are none or painting failed.
bool paintCards(QPagedPaintDevice& device, std::span<const TPostava> postavy, const CardOptions& options);

}  // namespace kex::print
