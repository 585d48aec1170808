// Printed character cards: what a card says, and the painting of cards on pages.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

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

// An attribute as a card shows it: its name, its bonus signed ("+3", "0", "−1" with a true minus
// sign) and its value.
struct CardAttribute {
  std::string label;
  std::string bonus;
  std::string value;
};

// A number kept track of in play: its name, the number as shown and the boxes to tick, one a point
// (none where the sheet gives no number: magic a class has not, or past the rules' table).
struct CardTrack {
  std::string label;
  std::string count;
  std::int32_t boxes = 0;
};

// What a card says, in the order it is read, UTF-8. The values are the sheet evaluation's.
struct CardText {
  std::string name;
  std::string race;  // the rules' names, as the window shows them
  std::string specialisation;
  std::string level;       // "úroveň 1"
  std::string experience;  // "zkušenost 0"
  std::string alignment;   // written out, as the window's list only abbreviates it
  std::string sex;
  std::array<CardAttribute, PocetVlastnosti> attributes;
  CardTrack hitPoints;
  CardTrack magic;     // a dash in place of the sheet's "???"
  std::string vx;      // "VX:35 = 57%" and the share of rolls it beats
  std::string footer;  // the card's number and seed, and the program's version
};

CardText cardText(const TPostava& postava, const CardMeta& meta = {});

// "Karta postavy", a document's title.
std::string cardTitle();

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
