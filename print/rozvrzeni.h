// The three layouts: how many characters go on a page, whether the page is cut apart, and the
// painting of one character in its part of the page.
#pragma once

#include "print/karta.h"
#include "print/rez.h"

namespace kex::print {

class Platno;

struct Rozvrzeni {
  Mrizka mrizka;
  bool rezat;  // with marks or lines to cut the page apart
  void (*kresli)(Platno& platno, const CardText& karta);
};

const Rozvrzeni& rozvrzeni(Layout layout);

}  // namespace kex::print
