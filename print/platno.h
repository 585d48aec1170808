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

  // Items joined by " · " on lines of `sirka` millimetres, each line broken only between items; an item
  // wider than the line is shrunk to it. Returns the baseline of the last line.
  double polozky(double x, double y, double sirka, const std::vector<std::string>& polozky, Pismo pismo, double radek);

  // The text broken at its words (or within a word too long for the width) into lines of `sirka`
  // millimetres.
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
