// The sheet: one character on an A4 page in body type, with a longer track of hit points and magic
// and the rest of the page to write on.
#include "print/oddily.h"
#include "print/rozvrzeni.h"

namespace kex::print {

namespace {

constexpr double Tloustka = 0.3;

constexpr RozmeryStopy Zivoty = {.sloupec = 30,
                                 .popisek = {10},
                                 .pocet = {26, true},
                                 .strana = 4.2,
                                 .mezera = 0.8,
                                 .skupina = 2.5,
                                 .radek = 1.2,
                                 .radku = 11,
                                 .tloustka = Tloustka};

constexpr RozmeryKarty A4 = {
    .sirka = SirkaA4,
    .vyska = VyskaA4,
    .okraj = 15,
    .jmeno = 24,
    .jmenoNejmene = 14,
    .souhrn = {11},
    .drobne = {10},
    .pas = {.vyska = 26,
            .mezera = 3,
            .odsazeni = 2.5,
            .popisek = {10},
            .bonus = {30, true},
            .hodnota = {11},
            .tloustka = Tloustka},
    .zivoty = Zivoty,
    .magy = sRadky(Zivoty, 6),
    .mezera = 5,
    .radekZapisu = 9,
    .popisekZapisu = {10},
    .tloustkaZapisu = 0.2,
    .paticka = {8},
};

}  // namespace

void kresliListA4(Platno& c, const CardText& karta) { kresliHraciKartu(c, karta, A4); }

}  // namespace kex::print
