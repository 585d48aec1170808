// The stat block: a party or a crowd at a glance, ten to an A4 page. The name, the race and class
// with the level, the bonuses on one line and the hit points to tick.
#include "print/oddily.h"
#include "print/rozvrzeni.h"

namespace kex::print {

namespace {

constexpr double Okraj = 6;
constexpr double Tloustka = 0.2;
constexpr Pismo Souhrn = {8};
constexpr Pismo Drobne = {7};
constexpr Pismo Paticka = {5.5};
constexpr double Mezera = 2;      // between the parts
constexpr double MezeraStop = 1;  // between the tracks and above the foot
constexpr RozmeryPasu Pas = {.vyska = 11,
                             .mezera = 1.2,
                             .odsazeni = 1,
                             .popisek = {6},
                             .bonus = {12, true},
                             .hodnota = {6},
                             .tloustka = Tloustka};
constexpr RozmeryStopy Stopa = {.sloupec = 15,
                                .popisek = {6},
                                .pocet = {12, true},
                                .strana = 2.4,
                                .mezera = 0.4,
                                .skupina = 1.4,
                                .radek = 0.6,
                                .radku = 2,
                                .tloustka = Tloustka};

QString q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

void kresliBlok(Platno& c, const CardText& k) {
  const Mrizka m = rozvrzeni(Layout::Block).mrizka;
  const double x = Okraj;
  const double sirka = m.sirka() - 2 * Okraj;
  const double radek = Souhrn.body * MmNaBod * 1.25;
  double y = kresliJmeno(c, x, Okraj + 12 * MmNaBod * 0.75, sirka, k.name, 12, 9);
  y = c.polozky(x, y + radek + 0.3, sirka, {k.race, k.specialisation, k.level, k.experience}, Souhrn, radek);
  y = c.polozky(x, y + radek, sirka, {k.alignment, k.sex}, Drobne, radek);
  y += Mezera - 0.5;
  kresliPas(c, x, y, sirka, k, Pas);
  y += Pas.vyska + Mezera;

  const double pata = m.vyska() - Okraj + 1.5;
  const double radekPaty = Paticka.body * MmNaBod * 1.25;
  const double nadPatou = pata - radekPaty - versalka(Paticka) - MezeraStop;
  y = kresliStopu(c, x, y, sirka, nadPatou, k.hitPoints, Stopa) + MezeraStop;
  kresliStopu(c, x, y, sirka, nadPatou, k.magic, Stopa);
  c.text(x, pata - radekPaty, q(k.vx), Paticka, Zarovnani::Vlevo, sirka);
  c.text(x, pata, q(k.footer), Paticka, Zarovnani::Vlevo, sirka);
}

}  // namespace kex::print
