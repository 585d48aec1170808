// A party's recipe: rows of characters alike, and how one member of a row is drawn.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/batch_random.h"
#include "engine/generovani.h"
#include "engine/random.h"
#include "engine/uroven.h"
#include "model/typy.h"

namespace kex {

enum class VolbaPohlavi { Nove, Muzske, Zenske, Nahodne };  // Nove: as a new character

// One row: `pocet` characters; a race and a class are drawn from their lists for each of them
// (a list of one draws nothing).
struct RadekDruziny {
  std::uint64_t pocet = 1;
  std::vector<std::uint8_t> rasy;      // codes 0..6, at least one
  std::vector<std::uint8_t> povolani;  // basic classes 0..4, at least one
  int uroven = 1;
  std::optional<Specializace> specializace;  // none: drawn on the step into level 6
  TRezimHodu rezim = rmHod;
  std::uint64_t nejlepsiZ = 1;  // rolls kept by the highest VX
  VolbaPohlavi pohlavi = VolbaPohlavi::Nove;
  std::string jmeno;  // UTF-8, "{n}" the number in the party; empty: a new character's name
};

struct Druzina {
  std::vector<RadekDruziny> radky;
  std::vector<std::string> jmena;  // UTF-8, given to the members in order before the rows' names
};

// One member of the row, rolled and raised; its name is the caller's (Windows-1250 bytes, or
// none for a new character's). Draws: race, class, the rolls, the sex, the levels.
TPostava ClenDruziny(const RadekDruziny& radek, const std::optional<std::string>& jmeno, RandomSource& nahoda,
                     const DayClock& hodiny);

// The members of the whole party.
std::uint64_t PocetClenu(const Druzina& druzina);

// The UTF-8 name of the member `n` (from 1) of the row `radek`: the list's while it lasts, else
// the row's template; "{n}" in either is the number, padded to the digits of the party's last number; none for the
// name a new character gets.
std::optional<std::string> JmenoClena(const Druzina& druzina, std::size_t radek, std::uint64_t n);

// The members of a party one by one, all from one seed: the same recipe and seed give the same
// characters on every machine.
class ClenoveDruziny {
 public:
  ClenoveDruziny(const Druzina& druzina, std::uint64_t seed);
  // The next member, or none after the last.
  std::optional<TPostava> Dalsi();
  // The number in the party of the member Dalsi gave last.
  std::uint64_t Cislo() const { return n_; }
  // Whether that member's name came with "{n}" in it.
  bool JmenoMaCislo() const;

 private:
  const Druzina& druzina_;
  BatchRandom nahoda_;
  FixedDayClock hodiny_;  // the time of day takes no part in a party
  std::size_t radek_ = 0;
  std::uint64_t vRadku_ = 0;  // members made of the row
  std::uint64_t n_ = 0;
};

// The template's text with "{n}" as the number, padded with zeros to `sirka` digits.
std::string RozvinJmeno(std::string_view sablona, std::uint64_t n, std::size_t sirka);

// The digits of the number.
std::size_t PocetCislic(std::uint64_t n);

}  // namespace kex
