// The character record as it lies in memory and, byte for byte, in a character file.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace kex {

static_assert(std::endian::native == std::endian::little,
              "the record is the file format: its integers are little-endian");

// A length byte and N bytes of Windows-1250 text. The bytes after the text carry no value: a
// record read from a file keeps them as they were, and a text stored here clears them.
template <std::size_t N>
struct ShortString {
  static constexpr std::size_t capacity = N;

  std::uint8_t delka;
  std::array<char, N> znaky;

  // A length byte above N reads as N.
  constexpr std::string_view text() const { return {znaky.data(), std::min<std::size_t>(delka, N)}; }

  // Stores the first N bytes of the text and zeroes the bytes after it, so that no earlier,
  // longer text stays behind it in the record and in the file it is saved to.
  constexpr void assign(std::string_view bytes) {
    const std::size_t n = std::min(bytes.size(), N);
    std::copy_n(bytes.data(), n, znaky.data());
    std::fill(znaky.begin() + static_cast<std::ptrdiff_t>(n), znaky.end(), '\0');
    delka = static_cast<std::uint8_t>(n);
  }

  friend constexpr bool operator==(const ShortString& a, const ShortString& b) { return a.text() == b.text(); }
};

struct TVlastnost {
  std::int32_t hodnota;
  std::int32_t bonus;
};

// Attribute numbers as the rule tables count them.
enum Vlastnost : std::uint8_t { Sila = 1, Obratnost = 2, Odolnost = 3, Inteligence = 4, Charisma = 5 };
inline constexpr int PocetVlastnosti = 5;

struct TPostava {
  ShortString<40> jmeno;
  std::uint8_t rasa;
  std::uint8_t povolani;
  std::uint8_t uroven;
  std::uint8_t zivoty;
  std::array<std::uint8_t, 3> vypln1;
  std::int32_t zkusenost;
  std::uint8_t pohlavi;
  std::array<std::uint8_t, 3> vypln2;
  std::array<TVlastnost, PocetVlastnosti> vlastnosti;
  std::array<ShortString<40>, 10> rysy;
  std::uint8_t presvedceni;
  std::uint8_t vypln3;

  constexpr TVlastnost& vlastnost(Vlastnost a) { return vlastnosti[a - 1]; }
  constexpr const TVlastnost& vlastnost(Vlastnost a) const { return vlastnosti[a - 1]; }
};

inline constexpr std::size_t VelikostPostavy = 508;

static_assert(sizeof(TPostava) == VelikostPostavy);
static_assert(offsetof(TPostava, rasa) == 41);
static_assert(offsetof(TPostava, povolani) == 42);
static_assert(offsetof(TPostava, uroven) == 43);
static_assert(offsetof(TPostava, zivoty) == 44);
static_assert(offsetof(TPostava, zkusenost) == 48);
static_assert(offsetof(TPostava, pohlavi) == 52);
static_assert(offsetof(TPostava, vlastnosti) == 56);
static_assert(offsetof(TPostava, vlastnosti) + 4 * sizeof(TVlastnost) + 4 == 92);  // Charisma's bonus
static_assert(offsetof(TPostava, rysy) == 96);
static_assert(offsetof(TPostava, rysy) + 9 * sizeof(ShortString<40>) == 465);
static_assert(offsetof(TPostava, presvedceni) == 506);

// Two records alike in every byte, as their files would be; the record has no padding of its own.
inline bool StejnaPostava(const TPostava& a, const TPostava& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Two records alike in every value: their strings hold the same characters, whatever lies after
// them. An edit that changes only those bytes changes nothing of the character.
inline bool StejneHodnoty(TPostava a, TPostava b) {
  for (TPostava* p : {&a, &b}) {
    p->jmeno.assign(p->jmeno.text());
    for (auto& rys : p->rysy) rys.assign(rys.text());
  }
  return StejnaPostava(a, b);
}
static_assert(std::is_trivial_v<TPostava>);  // a plain value: copied and stored as bytes

// Codes of the record. The fields keep their byte types; these name the values they hold.

enum Rasa : std::uint8_t { Hobit = 0, Kuduk = 1, Trpaslik = 2, Elf = 3, Clovek = 4, Barbar = 5, Kroll = 6 };
inline constexpr std::uint8_t PocetRas = 7;

// Basic classes 0..4; each basic class b has the two specialisations 11 + 2b and 12 + 2b.
// Codes 5..10 belong to no class.
enum Povolani : std::uint8_t {
  Valecnik = 0,
  Hranicar = 1,
  Alchymista = 2,
  Kouzelnik = 3,
  Zlodej = 4,
  ValecnikBojovnik = 11,
  ValecnikSermir = 12,
  HranicarChodec = 13,
  HranicarDruid = 14,
  AlchymistaPyrofor = 15,
  AlchymistaTheurg = 16,
  KouzelnikCarodej = 17,
  KouzelnikMag = 18,
  ZlodejLupic = 19,
  ZlodejSicco = 20,
};
inline constexpr std::uint8_t PocetZakladnichPovolani = 5;
inline constexpr std::uint8_t PrvniSpecializace = ValecnikBojovnik;
inline constexpr std::uint8_t PosledniSpecializace = ZlodejSicco;

enum Pohlavi : std::uint8_t { Muzske = 0, Zenske = 1 };
inline constexpr std::uint8_t PocetPohlavi = 2;

enum Presvedceni : std::uint8_t {
  ZakonneDobre = 1,  // ZkD
  ZmateneDobre = 2,  // ZmD
  Neutralni = 3,     // N
  ZmateneZle = 4,    // ZmZ
  ZakonneZle = 5,    // ZkZ
};
inline constexpr std::uint8_t PocetPresvedceni = 5;

inline constexpr std::uint8_t NezvolenaHodnota = 100;  // race, class or alignment of a fresh record
inline constexpr std::int32_t NevygenerovanyBonus = -50;

// Basic class 0..4 of a class code; the marker 100 gives 44.
constexpr std::uint8_t ZakladniPovolani(std::uint8_t povolani) {
  if (povolani < PocetZakladnichPovolani) return povolani;
  return static_cast<std::uint8_t>((povolani + povolani % 2 - 12) / 2);
}

// The two specialisations of a basic class 0..4, in the order the choice offers them.
constexpr std::array<Povolani, 2> SpecializacePovolani(std::uint8_t zakladni) {
  return {static_cast<Povolani>(PrvniSpecializace + 2 * zakladni),
          static_cast<Povolani>(PrvniSpecializace + 2 * zakladni + 1)};
}

static_assert([] {
  for (std::uint8_t b = 0; b < PocetZakladnichPovolani; ++b)
    for (const Povolani s : SpecializacePovolani(b))
      if (ZakladniPovolani(s) != b) return false;
  return SpecializacePovolani(Zlodej)[1] == PosledniSpecializace;
}());

constexpr bool JeRasa(std::uint8_t rasa) { return rasa < PocetRas; }

// The classes of the class list: 0..4 and 11..20.
constexpr bool JePovolani(std::uint8_t povolani) {
  return povolani < PocetZakladnichPovolani || (povolani >= PrvniSpecializace && povolani <= PosledniSpecializace);
}

constexpr bool JePresvedceni(std::uint8_t presvedceni) {
  return presvedceni >= ZakonneDobre && presvedceni <= ZakonneZle;
}

constexpr bool JePohlavi(std::uint8_t pohlavi) { return pohlavi < PocetPohlavi; }

}  // namespace kex
