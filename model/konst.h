// The rule tables of the game, indexed by the codes of the record.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/cp1250.h"
#include "model/typy.h"

namespace kex {

void textNeniKratkyRetezec();  // never defined: a call stops the compilation

template <std::size_t N, std::size_t M>
constexpr ShortString<N> kratky(const char (&utf8)[M]) {
  const auto t = cp1250::text(utf8);
  if (t.delka > N) textNeniKratkyRetezec();
  ShortString<N> s{};
  s.assign(t.view());
  return s;
}

// Name tables

// The name and the traits of a fresh record.
inline constexpr auto VychoziJmeno = cp1250::text("Bezejmenný");
inline constexpr auto ZadnyRys = cp1250::text("Žádný povahový rys nebyl zadán");

// clang-format off
inline constexpr std::array<ShortString<10>, PocetRas> JmenaRas = {
    kratky<10>("Hobit"), kratky<10>("Kudůk"),  kratky<10>("Trpaslík"), kratky<10>("Elf"),
    kratky<10>("Člověk"), kratky<10>("Barbar"), kratky<10>("Kroll"),
};
// clang-format on

// Codes 5..10 belong to no class; they hold eight spaces so that the index is the code.
// clang-format off
inline constexpr std::array<ShortString<30>, 21> JmenaPovolani = {
    kratky<30>("Válečník"),          kratky<30>("Hraničář"),           kratky<30>("Alchymista"),
    kratky<30>("Kouzelník"),         kratky<30>("Zloděj"),             kratky<30>("        "),
    kratky<30>("        "),          kratky<30>("        "),           kratky<30>("        "),
    kratky<30>("        "),          kratky<30>("        "),           kratky<30>("Válečník-bojovník"),
    kratky<30>("Válečník-šermíř"),   kratky<30>("Hraničář-chodec"),    kratky<30>("Hraničář-druid"),
    kratky<30>("Alchymista-pyrofor"), kratky<30>("Alchymista-theurg"), kratky<30>("Kouzelník-čaroděj"),
    kratky<30>("Kouzelník-mág"),     kratky<30>("Zloděj-lupič"),       kratky<30>("Zloděj-sicco"),
};
// clang-format on

inline constexpr std::array<ShortString<6>, PocetPohlavi> JmenaPohlavi = {kratky<6>("Mužské"), kratky<6>("Ženské")};

// Index: alignment code 1..5 (entry 0 unused).
inline constexpr std::array<cp1250::Text<16>, 6> JmenaPresvedceni = {
    cp1250::Text<16>{},
    cp1250::text<16>("Zákonně dobré"),
    cp1250::text<16>("Zmateně dobré"),
    cp1250::text<16>("Neutrální"),
    cp1250::text<16>("Zmateně zlé"),
    cp1250::text<16>("Zákonně zlé"),
};

// Short names of the alignment list, in code order 1..5.
inline constexpr std::array<std::string_view, PocetPresvedceni> ZkratkyPresvedceni = {"ZkD", "ZmD", "N", "ZmZ", "ZkZ"};

// Generation tables

struct HlavniVlastnost {
  Vlastnost vlastnost;
  std::uint8_t zaklad;
};

// Index: basic class 0..4; the two entries in the order generation treats them.
inline constexpr std::array<std::array<HlavniVlastnost, 2>, PocetZakladnichPovolani> HlavniVlastnosti = {{
    {{{Sila, 13}, {Odolnost, 13}}},
    {{{Sila, 13}, {Inteligence, 12}}},
    {{{Obratnost, 13}, {Odolnost, 12}}},
    {{{Inteligence, 14}, {Charisma, 13}}},
    {{{Obratnost, 14}, {Charisma, 12}}},
}};

// Index: race 0..6, attribute number − 1.
inline constexpr std::array<std::array<std::int32_t, PocetVlastnosti>, PocetRas> RasoveOpravy = {{
    {-5, +2, 0, -2, +3},
    {-3, +1, +1, -2, 0},
    {+1, -2, +3, -3, -2},
    {0, +1, -4, +2, +2},
    {0, 0, 0, 0, 0},
    {+1, -1, +1, 0, -2},
    {+3, -4, +3, -6, -5},
}};

struct RasovyHod {
  std::uint8_t zaklad;
  std::uint8_t kostky;  // each die adds 0..5
};

// Index: race 0..6, attribute number − 1.
inline constexpr std::array<std::array<RasovyHod, PocetVlastnosti>, PocetRas> RasoveHody = {{
    {{{3, 1}, {11, 1}, {8, 1}, {10, 1}, {8, 2}}},
    {{{5, 1}, {10, 1}, {10, 1}, {9, 1}, {7, 1}}},
    {{{7, 1}, {7, 1}, {12, 1}, {8, 1}, {7, 1}}},
    {{{6, 1}, {10, 1}, {6, 1}, {12, 1}, {8, 2}}},
    {{{6, 2}, {9, 1}, {9, 1}, {10, 1}, {2, 3}}},
    {{{10, 1}, {8, 1}, {11, 1}, {6, 1}, {1, 3}}},
    {{{11, 1}, {5, 1}, {13, 1}, {2, 1}, {1, 2}}},
}};

// A warrior's suitability grows with the distance of his Charisma from this value.
inline constexpr std::int32_t StredniCharismaValecnika = 14;

// The Charisma a Válečník gets in the two extreme modes of generation: within the race's range,
// the value nearest to 14 (for the minimum mode) and the value farthest from it (the maximum).
struct CharismaKrajni {
  std::uint8_t minimum;
  std::uint8_t maximum;
};

// Index: race 0..6.
// clang-format off
inline constexpr std::array<CharismaKrajni, PocetRas> CharismaValecnika = {{
    {14, 8}, {12, 7}, {12, 7}, {14, 8}, {14, 2}, {14, 1}, {11, 1},
}};
// clang-format on

// Index: attribute value 0..45.
// clang-format off
inline constexpr std::array<std::int32_t, 46> Bonusy = {
    -5, -5, -4, -4, -3, -3, -2, -2, -1, -1, 0,  0,  0,  1,  1,  2,  2,  3,  3,  4,  4,  5,  5,
    6,  6,  7,  7,  8,  8,  9,  9,  10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15, 16, 16, 17,
};
// clang-format on

// Index: ten-sided roll 0..9, race 0..6.
inline constexpr std::array<std::array<std::uint8_t, PocetRas>, 10> PresvedceniRas = {{
    {1, 1, 1, 1, 1, 1, 2},
    {1, 1, 1, 1, 1, 2, 2},
    {2, 2, 2, 1, 2, 2, 3},
    {2, 2, 2, 2, 2, 3, 3},
    {2, 2, 3, 2, 3, 3, 3},
    {3, 3, 3, 2, 3, 3, 4},
    {3, 3, 3, 3, 4, 4, 4},
    {4, 4, 4, 3, 4, 4, 4},
    {4, 4, 4, 4, 5, 5, 5},
    {5, 5, 5, 4, 5, 5, 5},
}};

// An Elf is never Zákonně zlé and a Kroll never Zákonně dobré: the roll's table holds neither,
// and a hand choice of one moves to its neighbour.
struct ZakazanePresvedceni {
  Rasa rasa;
  Presvedceni zakazane;
  Presvedceni misto;  // what a hand choice of the forbidden one gives
};
inline constexpr std::array<ZakazanePresvedceni, 2> ZakazanaPresvedceni = {{
    {Elf, ZakonneZle, ZmateneZle},
    {Kroll, ZakonneDobre, ZmateneDobre},
}};

constexpr bool RasaMuzeMit(std::uint8_t rasa, std::uint8_t presvedceni) {
  for (const auto& z : ZakazanaPresvedceni)
    if (z.rasa == rasa && z.zakazane == presvedceni) return false;
  return true;
}

// The alignment a hand choice gives a race: the chosen one, or the neighbour of a forbidden one.
constexpr std::uint8_t PresvedceniProRasu(std::uint8_t rasa, std::uint8_t presvedceni) {
  for (const auto& z : ZakazanaPresvedceni)
    if (z.rasa == rasa && z.zakazane == presvedceni) return z.misto;
  return presvedceni;
}

static_assert([] {
  for (const auto& radek : PresvedceniRas)
    for (std::uint8_t r = 0; r < PocetRas; ++r)
      if (!RasaMuzeMit(r, radek[r])) return false;
  return true;
}());

struct ZivotyTridy {
  std::uint8_t pocatecni;
  std::uint8_t kostka;    // faces of the hit die
  std::uint8_t pridavek;  // fixed addition per rolled level
};

// Index: basic class 0..4.
// clang-format off
inline constexpr std::array<ZivotyTridy, PocetZakladnichPovolani> ZivotyPovolani = {{
    {10, 10, 0}, {8, 6, 2}, {7, 6, 1}, {6, 6, 0}, {6, 6, 0},
}};
// clang-format on

// Advancement

inline constexpr std::uint8_t NejvyssiUroven = 36;
inline constexpr std::uint8_t UrovenSpecializace = 6;    // the step into it chooses the specialisation
inline constexpr std::uint8_t PosledniHazenaUroven = 9;  // hit points are rolled up to here, fixed above

// The fixed hit points of a level above the rolled ones: class codes up to 15 gain 2, the rest 1.
constexpr int PevnyPridavekZivotu(std::uint8_t povolani) { return povolani <= AlchymistaPyrofor ? 2 : 1; }

// The experience on reaching a level. Index: level 1..16 − 1, basic class 0..4.
inline constexpr std::array<std::array<std::int32_t, PocetZakladnichPovolani>, 16> Zkusenosti = {{
    {0, 0, 0, 0, 0},
    {450, 525, 575, 610, 325},
    {900, 1050, 1150, 1250, 730},
    {1825, 2075, 2300, 2575, 1575},
    {3675, 4125, 4650, 5250, 3450},
    {7400, 8225, 9325, 10750, 7450},
    {15000, 16350, 18700, 22000, 16150},
    {30000, 32500, 37500, 45000, 35000},
    {55000, 57500, 62500, 70000, 60000},
    {83000, 85500, 90500, 98000, 88000},
    {114000, 116500, 121500, 129000, 119000},
    {148000, 150500, 155500, 163000, 153000},
    {185000, 187500, 192500, 200000, 190000},
    {225000, 227500, 232500, 240000, 230000},
    {273000, 275500, 280500, 288000, 278000},
    {324000, 326500, 331500, 339000, 329000},
}};

// Experience from the table up to its last level; each level above it adds a fixed step.
inline constexpr std::uint8_t PosledniTabulkovaUroven = Zkusenosti.size();
inline constexpr std::int32_t ZkusenostNadTabulkou = 25000;

// Evaluation tables

struct Rozsah {
  std::int32_t min;
  std::int32_t max;
};

// Index: basic class 0..4.
// clang-format off
inline constexpr std::array<Rozsah, PocetZakladnichPovolani> RozsahVX = {{
    {0, 61}, {-6, 29}, {-5, 32}, {-8, 34}, {-10, 39},
}};
// clang-format on

// A magic-point table: rows are levels, columns Inteligence values, both from a first one.
// Rows and columns outside it give no entry.
struct TabulkaMagu {
  const std::int32_t* hodnoty;  // row-major
  int prvniUroven;
  int posledniUroven;
  int prvniInteligence;
  int posledniInteligence;

  constexpr std::optional<std::int32_t> at(int uroven, int inteligence) const {
    if (uroven < prvniUroven || uroven > posledniUroven) return std::nullopt;
    if (inteligence < prvniInteligence || inteligence > posledniInteligence) return std::nullopt;
    const int sirka = posledniInteligence - prvniInteligence + 1;
    return hodnoty[(uroven - prvniUroven) * sirka + (inteligence - prvniInteligence)];
  }
  // The same columns, from a later first row: the specialisation's own table.
  constexpr TabulkaMagu odUrovne(int uroven) const {
    const int sirka = posledniInteligence - prvniInteligence + 1;
    return {hodnoty + static_cast<std::ptrdiff_t>(uroven - prvniUroven) * sirka, uroven, posledniUroven,
            prvniInteligence, posledniInteligence};
  }
};

namespace detail {

// A table written row by row, stored as one array so that a view may start at any row.
template <std::size_t R, std::size_t C>
constexpr std::array<std::int32_t, R * C> poRadcich(const std::int32_t (&t)[R][C]) {
  std::array<std::int32_t, R * C> a{};
  for (std::size_t r = 0; r < R; ++r)
    for (std::size_t c = 0; c < C; ++c) a[r * C + c] = t[r][c];
  return a;
}

// clang-format off
inline constexpr std::int32_t MagyHranicar[15][14] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
    {6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 8, 8, 8, 8},
    {10, 10, 10, 10, 11, 11, 11, 11, 11, 11, 12, 12, 13, 13},
    {12, 12, 13, 13, 13, 13, 14, 14, 15, 15, 15, 15, 16, 16},
    {18, 18, 19, 19, 19, 19, 20, 20, 22, 22, 23, 23, 24, 24},
    {22, 22, 23, 23, 23, 23, 24, 24, 25, 25, 26, 26, 26, 26},
    {26, 26, 27, 27, 27, 27, 29, 29, 30, 30, 31, 31, 32, 32},
    {30, 30, 31, 31, 31, 31, 34, 34, 35, 35, 36, 36, 39, 39},
    {35, 35, 36, 36, 36, 36, 39, 39, 40, 40, 42, 42, 44, 44},
    {40, 40, 40, 40, 41, 41, 43, 43, 44, 44, 45, 45, 48, 48},
    {46, 46, 46, 46, 47, 47, 50, 50, 50, 50, 53, 53, 55, 55},
    {50, 50, 50, 50, 51, 51, 55, 55, 55, 55, 58, 58, 61, 61},
    {56, 56, 57, 57, 59, 59, 62, 62, 63, 63, 66, 66, 70, 70},
    {62, 62, 62, 62, 64, 64, 69, 69, 69, 69, 71, 71, 76, 76},
};
// clang-format on

// clang-format off
inline constexpr std::int32_t MagyChodec[10][14] = {
    {15, 15, 16, 16, 16, 16, 17, 17, 18, 18, 19, 19, 20, 20},
    {18, 18, 19, 19, 19, 19, 20, 20, 21, 21, 22, 22, 22, 22},
    {21, 21, 22, 22, 22, 22, 23, 23, 24, 24, 25, 25, 25, 25},
    {24, 24, 25, 25, 25, 25, 27, 27, 28, 28, 29, 29, 31, 31},
    {27, 27, 28, 28, 28, 28, 30, 30, 31, 31, 32, 32, 34, 34},
    {31, 31, 31, 31, 31, 31, 33, 33, 34, 34, 35, 35, 37, 37},
    {34, 34, 34, 34, 34, 34, 37, 37, 37, 37, 39, 39, 41, 41},
    {37, 37, 37, 37, 38, 38, 41, 41, 41, 41, 43, 43, 45, 45},
    {40, 40, 40, 40, 42, 42, 45, 45, 45, 45, 47, 47, 50, 50},
    {44, 44, 44, 44, 46, 46, 49, 49, 49, 49, 51, 51, 54, 54},
};
// clang-format on

}  // namespace detail

// Rows 10..15 of the alchemists' tables hold this marker, which the sheet shows as "různé".
inline constexpr std::int32_t ZnackaRuzne = 999;

namespace detail {

// clang-format off
inline constexpr std::int32_t MagyAlchymista[15][13] = {
    {7, 7, 7, 7, 8, 8, 8, 8, 8, 9, 9, 9, 9},
    {15, 15, 16, 16, 17, 17, 18, 19, 19, 20, 20, 21, 21},
    {31, 31, 35, 35, 38, 38, 40, 42, 42, 45, 45, 49, 49},
    {62, 62, 70, 70, 76, 76, 80, 84, 84, 90, 90, 98, 98},
    {126, 126, 131, 131, 142, 142, 150, 158, 158, 169, 169, 184, 184},
    {184, 184, 201, 201, 218, 218, 230, 242, 242, 259, 259, 276, 276},
    {256, 256, 280, 280, 303, 303, 320, 337, 337, 360, 360, 384, 384},
    {360, 360, 394, 394, 426, 426, 450, 474, 474, 506, 506, 540, 540},
    {490, 490, 525, 525, 568, 568, 600, 632, 632, 675, 675, 710, 710},
    {999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999},
    {999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999},
    {999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999},
    {999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999},
    {999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999},
    {999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999},
};
// clang-format on

// clang-format off
inline constexpr std::int32_t MagyKouzelnik[15][14] = {
    {7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 9, 9, 9, 9},
    {10, 10, 11, 11, 12, 12, 12, 12, 12, 12, 13, 13, 14, 14},
    {12, 12, 14, 14, 15, 15, 16, 16, 17, 17, 18, 18, 20, 20},
    {14, 14, 17, 17, 19, 19, 20, 20, 21, 21, 23, 23, 26, 26},
    {17, 17, 20, 20, 22, 22, 24, 24, 26, 26, 28, 28, 31, 31},
    {19, 19, 23, 23, 26, 26, 28, 28, 30, 30, 33, 33, 37, 37},
    {21, 21, 26, 26, 29, 29, 32, 32, 35, 35, 38, 38, 43, 43},
    {24, 24, 29, 29, 33, 33, 36, 36, 39, 39, 43, 43, 48, 48},
    {26, 26, 32, 32, 36, 36, 40, 40, 44, 44, 48, 48, 54, 54},
    {27, 27, 35, 35, 39, 39, 44, 44, 48, 48, 53, 53, 60, 60},
    {29, 29, 37, 37, 42, 42, 47, 47, 52, 52, 57, 57, 65, 65},
    {30, 30, 38, 38, 44, 44, 50, 50, 56, 56, 62, 62, 70, 70},
    {33, 33, 42, 42, 49, 49, 55, 55, 61, 61, 68, 68, 77, 77},
    {36, 36, 45, 45, 53, 53, 60, 60, 67, 67, 75, 75, 84, 84},
    {39, 39, 49, 49, 57, 57, 65, 65, 73, 73, 81, 81, 91, 91},
};
// clang-format on

inline constexpr auto HodnotyHranicar = poRadcich(MagyHranicar);
inline constexpr auto HodnotyChodec = poRadcich(MagyChodec);
inline constexpr auto HodnotyAlchymista = poRadcich(MagyAlchymista);
inline constexpr auto HodnotyKouzelnik = poRadcich(MagyKouzelnik);

}  // namespace detail

inline constexpr TabulkaMagu MagyHranicar{detail::HodnotyHranicar.data(), 1, 15, 6, 19};
inline constexpr TabulkaMagu MagyChodec{detail::HodnotyChodec.data(), 6, 15, 6, 19};
inline constexpr TabulkaMagu MagyAlchymista{detail::HodnotyAlchymista.data(), 1, 15, 8, 20};
inline constexpr TabulkaMagu MagyTheurg = MagyAlchymista.odUrovne(6);
inline constexpr TabulkaMagu MagyKouzelnik{detail::HodnotyKouzelnik.data(), 1, 15, 8, 21};
inline constexpr TabulkaMagu MagyMag = MagyKouzelnik.odUrovne(6);

// The table a class reads its magic points from; none for a class without magic.
constexpr const TabulkaMagu* TabulkaMaguPovolani(std::uint8_t povolani) {
  // clang-format off
  switch (povolani) {
    case Hranicar: case HranicarDruid: return &MagyHranicar;
    case HranicarChodec: return &MagyChodec;
    case Alchymista: case AlchymistaPyrofor: return &MagyAlchymista;
    case AlchymistaTheurg: return &MagyTheurg;
    case Kouzelnik: case KouzelnikCarodej: return &MagyKouzelnik;
    case KouzelnikMag: return &MagyMag;
    default: return nullptr;
  }
  // clang-format on
}

// The classes that have magic points: exactly those that read a magic-point table.
constexpr bool MagickaPovolani(std::uint8_t povolani) { return TabulkaMaguPovolani(povolani) != nullptr; }

// Names for the sheet and the export: '?' where the tables hold no name for the code.
inline constexpr std::string_view NeznamyNazev = "?";

constexpr std::string_view NazevRasy(std::uint8_t rasa) { return JeRasa(rasa) ? JmenaRas[rasa].text() : NeznamyNazev; }
constexpr std::string_view NazevPovolani(std::uint8_t povolani) {
  return JePovolani(povolani) ? JmenaPovolani[povolani].text() : NeznamyNazev;
}
constexpr std::string_view NazevPohlavi(std::uint8_t pohlavi) {
  return JePohlavi(pohlavi) ? JmenaPohlavi[pohlavi].text() : NeznamyNazev;
}
constexpr std::string_view NazevPresvedceni(std::uint8_t presvedceni) {
  return JePresvedceni(presvedceni) ? JmenaPresvedceni[presvedceni].view() : NeznamyNazev;
}

}  // namespace kex
