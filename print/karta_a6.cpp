// The card: A6, four to an A4 page, cut apart along the marks.
#include "print/oddily.h"
#include "print/rozvrzeni.h"

namespace kex::print {

namespace {

constexpr double Tloustka = 0.25;

// On the A6 card 91 mm lie between the margins, 72 of them beside the column. A group is 5 * 2.8 +
// 4 * 0.5 = 16 mm wide, so four groups fit: 20 boxes a row and at most 60 in three rows.
constexpr RozmeryStopy Zivoty = {.sloupec = 19,
                                 .popisek = {7},
                                 .pocet = {18, true},
                                 .strana = 2.8,
                                 .mezera = 0.5,
                                 .skupina = 1.8,
                                 .radek = 0.8,
                                 .radku = 3,
                                 .tloustka = Tloustka};

// Lengths are in millimetres and type sizes in points. Magic shares the hit points' measures but
// has two rows, so at most 40 boxes.
constexpr RozmeryKarty A6 = {
    .sirka = SirkaA4 / 2,
    .vyska = VyskaA4 / 2,
    .okraj = 7,
    .jmeno = 16,
    .jmenoNejmene = 11,
    .souhrn = {10},
    .drobne = {8},
    .pas = {.vyska = 17,
            .mezera = 1.5,
            .odsazeni = 1.5,
            .popisek = {7},
            .bonus = {18, true},
            .hodnota = {8},
            .tloustka = Tloustka},
    .zivoty = Zivoty,
    .magy = sRadky(Zivoty, 2),
    .mezera = 3,
    .radekZapisu = 6.5,
    .popisekZapisu = {7},
    .tloustkaZapisu = 0.15,
    .paticka = {6},
};

}  // namespace

void kresliKartuA6(Platno& c, const CardText& karta) { kresliHraciKartu(c, karta, A6); }

}  // namespace kex::print
