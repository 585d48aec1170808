/*
 * Computes the segments along which a page of equal cards is cut and paints them with one pen.
 * Only the inner edges of the grid count, so a grid of 1 by 1 gives none.
 */
#include "print/rez.h"

#include <QPainter>
#include <QPen>

namespace kex::print {

std::vector<Usecka> znackyRezu(const Mrizka& m) {
  std::vector<Usecka> z;
  // The vertical cuts between columns, then the horizontal ones between rows.
  for (int s = 1; s < m.sloupcu; ++s) {
    const double x = s * m.sirka();
    z.push_back({x, 0, x, ZnackaOdKraje});
    z.push_back({x, VyskaA4 - ZnackaOdKraje, x, VyskaA4});
    // With 2 by 2 cards, x is 105 and this arm runs from 142.5 to 154.5 mm; the row loop adds the
    // arm across it.
    for (int r = 1; r < m.radku; ++r) z.push_back({x, r * m.vyska() - RamenoKrize, x, r * m.vyska() + RamenoKrize});
  }
  for (int r = 1; r < m.radku; ++r) {
    const double y = r * m.vyska();
    z.push_back({0, y, ZnackaOdKraje, y});
    z.push_back({SirkaA4 - ZnackaOdKraje, y, SirkaA4, y});
    for (int s = 1; s < m.sloupcu; ++s) z.push_back({s * m.sirka() - RamenoKrize, y, s * m.sirka() + RamenoKrize, y});
  }
  return z;
}

std::vector<Usecka> caryRezu(const Mrizka& m) {
  std::vector<Usecka> c;
  for (int s = 1; s < m.sloupcu; ++s) c.push_back({s * m.sirka(), 0, s * m.sirka(), VyskaA4});
  for (int r = 1; r < m.radku; ++r) c.push_back({0, r * m.vyska(), SirkaA4, r * m.vyska()});
  return c;
}

void kresliRez(QPainter& p, double dotsPerMm, const Mrizka& mrizka, bool cary) {
  QPen pero(QColor(0, 0, 0), (cary ? TloustkaCary : TloustkaZnacky) * dotsPerMm);
  // Qt's default square cap would lengthen each mark and dash by half a pen width at both ends,
  // narrowing the gaps.
  pero.setCapStyle(Qt::FlatCap);
  // 2 mm at a 0.15 mm pen is about 13.3 widths, whatever the device's resolution.
  if (cary) pero.setDashPattern({CarkaCary / (TloustkaCary), CarkaCary / TloustkaCary});  // in pen widths
  p.setPen(pero);
  for (const Usecka& u : cary ? caryRezu(mrizka) : znackyRezu(mrizka))
    p.drawLine(QPointF(u.x1, u.y1) * dotsPerMm, QPointF(u.x2, u.y2) * dotsPerMm);
}

}  // namespace kex::print
