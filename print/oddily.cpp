/*
 * Draws the parts of a card from the top down, in millimetres, with type sizes in points.
 * kresliJmeno and kresliStopu return where they ended, and the caller places the next part from
 * that; after the strip it adds the strip's fixed height itself. kresliHraciKartu stacks the
 * parts, having first worked out from the foot how far down the tracks and writing lines may
 * reach. Nothing is kept between calls.
 */
#include "print/oddily.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cmath>

namespace kex::print {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

double kresliJmeno(Platno& c, double x, double y, double sirka, const std::string& jmeno, double body, double nejmene) {
  const QString j = q(jmeno);
  for (Pismo p{body, true};; p.body -= 0.5) {
    const std::vector<QString> r = c.radky(j, p, sirka);
    // Tries again half a point smaller while the name needs over two lines and the next size is
    // still allowed. From 16 down to 11 points the last try is 11, and its lines are drawn however
    // many they are.
    if (r.size() > 2 && p.body - 0.5 >= nejmene) continue;
    const double radek = p.body * MmNaBod * 1.15;
    for (std::size_t i = 0; i < r.size(); ++i) c.text(x, y + static_cast<double>(i) * radek, r[i], p);
    // An empty list is handled apart because size() - 1 would wrap round; y is then returned
    // unchanged.
    return y + static_cast<double>(r.empty() ? 0 : r.size() - 1) * radek;
  }
}

void kresliPas(Platno& c, double x, double y, double sirka, const CardText& karta, const RozmeryPasu& r) {
  const double n = static_cast<double>(karta.attributes.size());
  // There is one gap fewer than boxes: on A6 (91 - 4 * 1.5) / 5 = 17 mm a box.
  const double w = (sirka - (n - 1) * r.mezera) / n;
  const double vnitrek = w - 2 * r.odsazeni;
  // The bonus stands in the middle of the space between the name and the value.
  const double nahore = y + r.odsazeni + versalka(r.popisek);
  const double dole = y + r.vyska - r.odsazeni;
  // Text is placed by its baseline, so half the bonus's capital height is added to the middle of
  // the gap. On A6 the gap runs from 3.28 to 13.47 mm below y, and the baseline falls at 8.37 +
  // 2.29 = 10.66.
  const double bonus = nahore + (dole - versalka(r.hodnota) - nahore + versalka(r.bonus)) / 2;
  for (std::size_t i = 0; i < karta.attributes.size(); ++i) {
    const CardAttribute& a = karta.attributes[i];
    const double l = x + static_cast<double>(i) * (w + r.mezera);
    c.ramecek(l, y, w, r.vyska, r.tloustka);
    c.text(l + r.odsazeni, nahore, q(a.label), r.popisek, Zarovnani::Vlevo, vnitrek);
    c.text(l + w - r.odsazeni, bonus, q(a.bonus), r.bonus, Zarovnani::Vpravo, vnitrek);
    c.text(l + w - r.odsazeni, dole, q(a.value), r.hodnota, Zarovnani::Vpravo, vnitrek);
  }
}

double kresliStopu(Platno& c, double x, double y, double sirka, double dole, const CardTrack& stopa,
                   const RozmeryStopy& r) {
  const double popisek = y + versalka(r.popisek);
  const double pocet = popisek + 1 + versalka(r.pocet);
  c.text(x, popisek, q(stopa.label), r.popisek, Zarovnani::Vlevo, r.sloupec - 2);
  c.text(x + r.sloupec - 2, pocet, q(stopa.count), r.pocet, Zarovnani::Vpravo, r.sloupec - 2);
  double spodek = pocet + 0.25 * r.pocet.body * MmNaBod;  // below the figures' baseline
  // A track without boxes takes just the height of its name and number.
  if (stopa.boxes <= 0) return spodek;

  const double skupina = 5 * r.strana + 4 * r.mezera;
  const double sirkaCtverecku = sirka - r.sloupec;
  // The last group has no gap after it, so one gap is added to the width before dividing: (72 +
  // 1.8) / 17.8 gives 4 groups. At least one is drawn even where the width is too small.
  const int skupinNaRadek = std::max(1, static_cast<int>((sirkaCtverecku + r.skupina) / (skupina + r.skupina)));
  const int naRadek = 5 * skupinNaRadek;
  const double krok = r.strana + r.radek;
  const int vejde = std::max(1, static_cast<int>((dole - y + r.radek) / krok));
  // The least of the layout's limit, the rows that fit and the rows needed; 23 points at 20 a row
  // need 2.
  const int radku = std::min({r.radku, vejde, (stopa.boxes + naRadek - 1) / naRadek});
  // Points past the last row get no box, though the number beside them still counts them.
  const int ctverecku = std::min(stopa.boxes, radku * naRadek);
  for (int i = 0; i < ctverecku; ++i) {
    const int sloupec = i % naRadek;
    const int radek = i / naRadek;
    const int veSkupine = sloupec % 5;
    const int skupinaRadku = sloupec / 5;
    // At 20 a row, box 27 is column 7 of row 1: the third box of the second group.
    const double cx = x + r.sloupec + skupinaRadku * (skupina + r.skupina) + veSkupine * (r.strana + r.mezera);
    c.ramecek(cx, y + radek * krok, r.strana, r.strana, r.tloustka);
  }
  // The number may reach lower than a single row of boxes, so the lower of the two bottoms counts.
  return std::max(spodek, y + radku * krok - r.radek);
}

void kresliZapis(Platno& c, double x, double y, double sirka, double dole, double radek, Pismo popisek,
                 double tloustka) {
  static constexpr std::array<const char*, 4> Nazvy = {
      QT_TRANSLATE_NOOP("kex::print::Karta", "Zbraně a zbroj"), QT_TRANSLATE_NOOP("kex::print::Karta", "Vybavení"),
      QT_TRANSLATE_NOOP("kex::print::Karta", "Peníze"), QT_TRANSLATE_NOOP("kex::print::Karta", "Poznámky")};
  // The parts in the order they get a line: one each, then two more for equipment and one more for
  // weapons; the rest goes to the notes.
  static constexpr std::array<std::size_t, 7> Poradi = {0, 1, 2, 3, 1, 0, 1};
  // A negative height is raised to 0 before the cast to unsigned, and a part of a line is dropped.
  const auto radku = static_cast<std::size_t>(std::max(0.0, (dole - y) / radek));
  std::array<int, Nazvy.size()> radkuOddilu{};
  // Nine lines give weapons 2, equipment 3, money 1 and notes 3; with two lines, money and notes
  // do not appear.
  for (std::size_t i = 0; i < radku; ++i) ++radkuOddilu[i < Poradi.size() ? Poradi[i] : Nazvy.size() - 1];
  double baseline = y + radek;
  for (std::size_t o = 0; o < Nazvy.size(); ++o) {
    for (int i = 0; i < radkuOddilu[o]; ++i, baseline += radek) {
      double od = x;
      if (i == 0) {
        const QString nazev = QCoreApplication::translate("kex::print::Karta", Nazvy[o]);
        c.text(x, baseline, nazev, popisek);
        od += c.sirka(nazev, popisek) + 1.5;
      }
      // The first line of a part starts 1.5 mm after its title, the others at the left edge.
      c.cara(od, baseline, x + sirka, baseline, tloustka);
    }
  }
}

void kresliHraciKartu(Platno& c, const CardText& k, const RozmeryKarty& r) {
  const double x = r.okraj;
  const double sirka = r.sirka - 2 * r.okraj;
  const auto radek = [](Pismo p) { return p.body * MmNaBod * 1.25; };
  double y = kresliJmeno(c, x, r.okraj + r.jmeno * MmNaBod * 0.75, sirka, k.name, r.jmeno, r.jmenoNejmene);
  y = c.polozky(x, y + radek(r.souhrn) + 0.5, sirka, {k.race, k.specialisation, k.level, k.experience}, r.souhrn,
                radek(r.souhrn));
  y = c.polozky(x, y + radek(r.drobne), sirka, {k.alignment, k.sex}, r.drobne, radek(r.drobne));

  y += r.mezera;
  kresliPas(c, x, y, sirka, k, r.pas);
  y += r.pas.vyska + r.mezera;

  // The parts above the foot stop where it begins.
  const double pata = r.vyska - r.okraj;
  const double radekPaty = radek(r.paticka);
  // Leaves room for the two foot lines and a gap above them: on A6 141.5 - 2.65 - 1.52 - 3 = 134.3
  // mm.
  const double nadPatou = pata - radekPaty - versalka(r.paticka) - r.mezera;
  y = kresliStopu(c, x, y, sirka, nadPatou, k.hitPoints, r.zivoty) + r.mezera;
  // No gap is added here, as the first writing line already lies a full line height below y.
  y = kresliStopu(c, x, y, sirka, nadPatou, k.magic, r.magy);
  kresliZapis(c, x, y, sirka, nadPatou, r.radekZapisu, r.popisekZapisu, r.tloustkaZapisu);
  c.text(x, pata - radekPaty, q(k.vx), r.paticka, Zarovnani::Vlevo, sirka);
  c.text(x, pata, q(k.footer), r.paticka, Zarovnani::Vlevo, sirka);
}

}  // namespace kex::print
