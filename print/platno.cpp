/*
 * Draws text, item lists, lines and frames through a QPainter, turning millimetres from one corner
 * of the page into device dots. Widths are measured with the font and the device that also draw
 * the text, so what fits by measure fits on paper. Pen, font and brush are set as needed and not
 * restored, so the painter's state changes with each drawing call.
 */
#include "print/platno.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QTextLayout>
#include <QTextOption>

namespace kex::print {

namespace {

// The window's fonts: Arial, or its metric clone where Arial is not installed. Their figures are
// all of one width, so that numbers right-aligned in a column line up.
QFont font(Pismo pismo) {
  QFont f;
  f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  f.setPointSizeF(pismo.body);
  f.setBold(pismo.tucne);
  // Hinting could round glyph widths to whole dots; without it the width keeps in step with the
  // type size, which shrinking by a ratio in `text` relies on.
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

const QColor Cerna(0, 0, 0);

}  // namespace

Platno::Platno(QPainter& p, double dotsPerMm, QPointF rohMm) : p_(p), dotsPerMm_(dotsPerMm), roh_(rohMm) {}

double Platno::sirka(const QString& text, Pismo pismo) const {
  return QFontMetricsF(font(pismo), p_.device()).horizontalAdvance(text) / dotsPerMm_;
}

void Platno::text(double x, double y, const QString& text, Pismo pismo, Zarovnani zarovnani, double nejvyse) {
  const double siroky = sirka(text, pismo);
  // A text 50 mm wide with a limit of 40 is set at 0.8 of its size. A limit of 0 means none.
  if (nejvyse > 0 && siroky > nejvyse) pismo.body *= nejvyse / siroky;
  // `siroky` is still the width before shrinking, so a right-aligned text that was shrunk starts a
  // full `nejvyse` left of x.
  const double s = nejvyse > 0 && siroky > nejvyse ? nejvyse : siroky;
  p_.setFont(font(pismo));
  p_.setPen(Cerna);
  p_.drawText(bod(zarovnani == Zarovnani::Vlevo ? x : x - s, y), text);
}

std::vector<QString> Platno::radky(const QString& text, Pismo pismo, double sirka) const {
  QTextLayout sazba(text, font(pismo), p_.device());
  QTextOption volby;
  volby.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  sazba.setTextOption(volby);
  std::vector<QString> r;
  sazba.beginLayout();
  for (QTextLine l = sazba.createLine(); l.isValid(); l = sazba.createLine()) {
    // A line takes in its characters only when its width is set, so this comes before reading its
    // start and length.
    l.setLineWidth(mm(sirka));
    r.push_back(text.mid(l.textStart(), l.textLength()).trimmed());
  }
  sazba.endLayout();
  return r;
}

double Platno::polozky(double x, double y, double sirka, const std::vector<std::string>& polozky, Pismo pismo,
                       double radek) {
  const QString oddelovac = QStringLiteral(" · ");
  QString radka;
  for (const std::string& p : polozky) {
    const QString polozka = QString::fromStdString(p);
    // An item on an empty line is accepted unmeasured, so no blank line precedes one that is too
    // wide; `text` shrinks it.
    if (!radka.isEmpty() && this->sirka(radka + oddelovac + polozka, pismo) > sirka) {
      text(x, y, radka, pismo, Zarovnani::Vlevo, sirka);
      y += radek;
      radka.clear();
    }
    radka += (radka.isEmpty() ? QString() : oddelovac) + polozka;
  }
  // The loop leaves its last line undrawn. An empty list draws an empty text and returns y
  // unchanged.
  text(x, y, radka, pismo, Zarovnani::Vlevo, sirka);
  return y;
}

void Platno::cara(double x1, double y1, double x2, double y2, double tloustka) {
  p_.setPen(QPen(Cerna, mm(tloustka)));
  p_.drawLine(bod(x1, y1), bod(x2, y2));
}

void Platno::ramecek(double x, double y, double sirka, double vyska, double tloustka) {
  p_.setPen(QPen(Cerna, mm(tloustka)));
  p_.setBrush(Qt::NoBrush);
  p_.drawRect(QRectF(bod(x, y), bod(x + sirka, y + vyska)));
}

}  // namespace kex::print
