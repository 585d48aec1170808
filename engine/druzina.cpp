/*
 * Makes the members of a party one after another from its rows. ClenoveDruziny keeps the current
 * row, the place in it and the running number; each Dalsi call works out the name and has
 * ClenDruziny roll the character. All draws come from one seeded generator, so changing their
 * order or number changes the members a seed gives.
 */
#include "engine/druzina.h"

#include "engine/hodnoty.h"
#include "engine/upravy.h"
#include "model/cp1250.h"

namespace kex {

namespace {

// The list must not be empty. A single choice is returned without spending a draw.
std::uint8_t drawn(const std::vector<std::uint8_t>& choices, RandomSource& nahoda) {
  if (choices.size() == 1) return choices.front();
  return choices[static_cast<std::size_t>(nahoda.below(static_cast<int>(choices.size())))];
}

}  // namespace

TPostava ClenDruziny(const RadekDruziny& radek, const std::optional<std::string>& jmeno, RandomSource& nahoda,
                     const DayClock& hodiny) {
  const std::uint8_t rasa = drawn(radek.rasy, nahoda);
  const std::uint8_t povolani = drawn(radek.povolani, nahoda);
  TPostava p{};
  std::optional<std::int64_t> best;
  for (std::uint64_t k = 0; k < radek.nejlepsiZ; ++k) {
    TPostava roll{};
    NovaPostava(roll, rasa, povolani, nahoda, hodiny, radek.rezim);
    const std::optional<std::int64_t> vx = IndexVX(roll);
    // Only a strictly higher index replaces the best, so of rolls worth 12, 15 and 15 the second
    // is kept.
    if (!best || *vx > *best) {
      best = vx;
      p = roll;
    }
  }
  if (jmeno) ZmenJmeno(p, *jmeno);
  // A value of pohlavi that neither this nor the next test names leaves the roll's own.
  if (radek.pohlavi == VolbaPohlavi::Nahodne) ZmenPohlavi(p, nahoda.below(2) == 0 ? Muzske : Zenske);
  if (radek.pohlavi == VolbaPohlavi::Muzske || radek.pohlavi == VolbaPohlavi::Zenske)
    ZmenPohlavi(p, radek.pohlavi == VolbaPohlavi::Zenske ? Zenske : Muzske);
  // Without a fixed specialization, each question asked while levels are raised costs one draw.
  const OtazkaSpecializace question = [&](std::string_view, std::string_view) {
    if (radek.specializace) return *radek.specializace;
    return nahoda.below(2) == 0 ? Specializace::Prvni : Specializace::Druha;
  };
  while (p.uroven < radek.uroven) ZvysUroven(p, nahoda, question);
  return p;
}

std::uint64_t PocetClenu(const Druzina& druzina) {
  std::uint64_t n = 0;
  for (const RadekDruziny& r : druzina.radky) n += r.pocet;
  return n;
}

std::size_t PocetCislic(std::uint64_t n) { return std::to_string(n).size(); }

// Pads with zeros up to sirka and never cuts: "Ork {n}" with n 7 and sirka 2 gives "Ork 07".
// Inserted digits are not searched again.
std::string RozvinJmeno(std::string_view sablona, std::uint64_t n, std::size_t sirka) {
  constexpr std::string_view Number = "{n}";
  std::string number = std::to_string(n);
  if (number.size() < sirka) number.insert(0, sirka - number.size(), '0');
  std::string out;
  std::size_t from = 0;
  for (std::size_t i; (i = sablona.find(Number, from)) != std::string_view::npos; from = i + Number.size())
    out.append(sablona.substr(from, i - from)) += number;
  return out.append(sablona.substr(from));
}

std::optional<std::string> JmenoClena(const Druzina& druzina, std::size_t radek, std::uint64_t n) {
  // n counts from 1 across the whole party. A listed name goes before the row's template, and an
  // empty listed one means no name rather than a fall back to the row.
  const std::string& sablona = n <= druzina.jmena.size() ? druzina.jmena[n - 1] : druzina.radky[radek].jmeno;
  if (sablona.empty()) return std::nullopt;
  return RozvinJmeno(sablona, n, PocetCislic(PocetClenu(druzina)));
}

ClenoveDruziny::ClenoveDruziny(const Druzina& druzina, std::uint64_t seed) : druzina_(druzina), nahoda_(seed) {}

std::optional<TPostava> ClenoveDruziny::Dalsi() {
  // A loop, not a single step, so that rows with a count of zero are passed over too.
  while (radek_ < druzina_.radky.size() && vRadku_ == druzina_.radky[radek_].pocet) {
    ++radek_;
    vRadku_ = 0;
  }
  if (radek_ == druzina_.radky.size()) return std::nullopt;
  ++vRadku_;
  ++n_;
  const std::optional<std::string> jmeno = JmenoClena(druzina_, radek_, n_);
  return ClenDruziny(druzina_.radky[radek_], jmeno ? std::optional(cp1250::encode(*jmeno)) : std::nullopt, nahoda_,
                     hodiny_);
}

// Speaks of the member Dalsi gave last, so call it only after Dalsi has returned one and before it
// returns none.
bool ClenoveDruziny::JmenoMaCislo() const {
  const std::string& sablona = n_ <= druzina_.jmena.size() ? druzina_.jmena[n_ - 1] : druzina_.radky[radek_].jmeno;
  return sablona.find("{n}") != std::string::npos;
}

}  // namespace kex
