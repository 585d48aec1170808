/*
 * Maps a layout to its grid, cutting and painting function; the entries are static, so the
 * returned reference stays valid.
 */
#include "print/rozvrzeni.h"

namespace kex::print {

void kresliKartuA6(Platno& platno, const CardText& karta);
void kresliListA4(Platno& platno, const CardText& karta);
void kresliBlok(Platno& platno, const CardText& karta);

const Rozvrzeni& rozvrzeni(Layout layout) {
  static constexpr Rozvrzeni Karta = {{2, 2}, true, kresliKartuA6};
  static constexpr Rozvrzeni List = {{1, 1}, false, kresliListA4};
  static constexpr Rozvrzeni Blok = {{2, 5}, true, kresliBlok};
  switch (layout) {
    case Layout::Card: break;
    case Layout::Sheet: return List;
    case Layout::Block: return Blok;
  }
  // Reached by Card and also by a value outside the enumeration.
  return Karta;
}

}  // namespace kex::print
