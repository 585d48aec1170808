// Drawing on one card, sheet or block of a page, in millimetres from its top-left corner and type
// in points; the painter's device has its origin at the paper's corner.
#pragma once

#include <QPointF>
#include <QString>
#include <string>
#include <vector>

class QPainter;

namespace kex::print {

struct Pismo {
  double body;
  bool tucne = false;
};

enum class Zarovnani { Vlevo, Vpravo };

class Platno {
 public:
  Platno(QPainter& p, double dotsPerMm, QPointF rohMm);

  // The width of a text in millimetres.
  double sirka(const QString& text, Pismo pismo) const;

  // Text with its baseline at y, starting at x (Vlevo) or ending at x (Vpravo); shrunk to `nejvyse`
  // millimetres where it is wider, which only values no roll gives are.
  void text(double x, double y, const QString& text, Pismo pismo, Zarovnani zarovnani = Zarovnani::Vlevo,
            double nejvyse = 0);

  // A text broken at its words (or within a word too long for the width) into lines of `sirka`
  // millimetres; the first baseline at y. Returns the baseline of its last line.
  double odstavec(double x, double y, double sirka, const QString& text, Pismo pismo, double radek);

  // The lines of the text broken to the width, each a line's text.
  std::vector<QString> radky(const QString& text, Pismo pismo, double sirka) const;

  void cara(double x1, double y1, double x2, double y2, double tloustka);
  void ramecek(double x, double y, double sirka, double vyska, double tloustka);

 private:
  double mm(double delka) const { return delka * dotsPerMm_; }
  QPointF bod(double x, double y) const { return (roh_ + QPointF(x, y)) * dotsPerMm_; }

  QPainter& p_;
  double dotsPerMm_;
  QPointF roh_;
};

}  // namespace kex::print
