#include "tests/support/rules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "model/konst.h"

namespace kex::testing {

namespace {

using Bajty = std::array<unsigned char, VelikostPostavy>;

Bajty bajty(const TPostava& p) {
  Bajty b{};
  std::memcpy(b.data(), &p, sizeof p);
  return b;
}

// The attributes with their bonuses, the alignment within the race's limits and the starting
// hit points, as generation leaves them.
std::string checkAttributesAndAlignment(const TPostava& p) {
  for (const TVlastnost& v : p.vlastnosti) {
    if (v.hodnota < 1 || v.hodnota > 21) return "attribute value outside 1..21";
    if (v.bonus != Bonusy[static_cast<std::size_t>(v.hodnota)]) return "bonus not of its value";
  }
  if (!JePresvedceni(p.presvedceni)) return "alignment outside 1..5";
  if (!RasaMuzeMit(p.rasa, p.presvedceni)) return "an alignment the race cannot have";
  return {};
}

// The hit points a rolled level may add: a die, the class's addition and the Odolnost bonus,
// at least 1. Where a loaded record's values can wrap the byte, only "at least one" is sure.
bool rolledGain(const TPostava& pred, int zisk) {
  const ZivotyTridy& z = ZivotyPovolani[ZakladniPovolani(pred.povolani)];
  const std::int64_t bonus = pred.vlastnost(Odolnost).bonus;
  const std::int64_t nejmene = 1 + z.pridavek + bonus;
  const std::int64_t nejvice = z.kostka + z.pridavek + bonus;
  if (pred.zivoty + nejmene < 0 || pred.zivoty + nejvice > 255) return zisk != 0;
  return zisk >= std::max<std::int64_t>(1, nejmene) && zisk <= std::max<std::int64_t>(1, nejvice);
}

}  // namespace

bool sameExcept(const TPostava& a, const TPostava& b, std::initializer_list<Pole> pole) {
  Bajty x = bajty(a);
  Bajty y = bajty(b);
  for (const Pole p : pole) {
    std::fill_n(x.begin() + static_cast<std::ptrdiff_t>(p.od), p.delka, 0);
    std::fill_n(y.begin() + static_cast<std::ptrdiff_t>(p.od), p.delka, 0);
  }
  return x == y;
}

std::string checkRules(const TPostava& p) {
  if (!JeRasa(p.rasa)) return "race outside 0..6";
  if (!JePovolani(p.povolani)) return "class outside the class list";
  if (p.uroven < 1 || p.uroven > NejvyssiUroven) return "level outside 1 to the highest level";
  const std::uint8_t b = ZakladniPovolani(p.povolani);
  const std::int32_t zkusenost =
      p.uroven <= PosledniTabulkovaUroven
          ? Zkusenosti[p.uroven - 1][b]
          : Zkusenosti[PosledniTabulkovaUroven - 1][b] + ZkusenostNadTabulkou * (p.uroven - PosledniTabulkovaUroven);
  if (p.zkusenost != zkusenost) return "experience is not the table's";
  if (auto e = checkAttributesAndAlignment(p); !e.empty()) return e;
  if (!JePohlavi(p.pohlavi)) return "sex outside 0..1";
  if (p.zivoty < 4 || (p.uroven == 1 && p.zivoty > 15)) return "hit points";
  if (p.jmeno.delka > decltype(TPostava::jmeno)::capacity) return "name longer than 40 bytes";
  for (const auto& rys : p.rysy) {
    if (rys.text() != ZadnyRys.view()) return "a trait text changed";
  }
  return {};
}

std::string checkRolled(const TPostava& pred, const TPostava& po) {
  if (!sameExcept(pred, po,
                  {pole::Povolani, pole::Uroven, pole::Zivoty, pole::Zkusenost, pole::Vlastnosti, pole::Presvedceni}))
    return "a roll changed name, race, sex, traits or padding";
  if (po.povolani != ZakladniPovolani(pred.povolani)) return "a roll did not go back to the basic class";
  if (po.uroven != 1 || po.zkusenost != 0) return "a roll is not at level 1 with 0 experience";
  if (auto e = checkAttributesAndAlignment(po); !e.empty()) return "a roll: " + e;
  if (po.zivoty != ZivotyPovolani[po.povolani].pocatecni + po.vlastnost(Odolnost).bonus)
    return "a roll's hit points are not the class's start with the Odolnost bonus";
  return {};
}

std::string checkLevelUp(const TPostava& pred, const TPostava& po, const std::optional<Nabidka>& nabidka,
                         Specializace odpoved) {
  if (!JePovolani(pred.povolani) || pred.uroven >= NejvyssiUroven) {
    if (nabidka) return "level up asked on a record it cannot raise";
    return bajty(po) == bajty(pred) ? "" : "level up changed a record it cannot raise";
  }
  if (!sameExcept(pred, po, {pole::Povolani, pole::Uroven, pole::Zivoty, pole::Zkusenost}))
    return "level up changed a field it does not own";
  if (po.uroven != pred.uroven + 1) return "level up did not add one level";

  const bool vyber = po.uroven == UrovenSpecializace && pred.povolani < PocetZakladnichPovolani;
  if (nabidka.has_value() != vyber) return "the specialisation was asked at the wrong level";
  std::uint8_t povolani = pred.povolani;
  if (vyber) {
    const auto specializace = SpecializacePovolani(pred.povolani);
    if (nabidka->prvni != JmenaPovolani[specializace[0]].text() ||
        nabidka->druha != JmenaPovolani[specializace[1]].text())
      return "the specialisation was asked with the wrong names";
    if (odpoved != Specializace::Zadna) povolani = specializace[odpoved == Specializace::Prvni ? 0 : 1];
  }
  if (po.povolani != povolani) return "level up: not the class the answer gives";

  const std::int32_t zkusenost =
      po.uroven <= PosledniTabulkovaUroven
          ? Zkusenosti[po.uroven - 1][ZakladniPovolani(po.povolani)]
          : static_cast<std::int32_t>(static_cast<std::uint32_t>(pred.zkusenost) + ZkusenostNadTabulkou);
  if (po.zkusenost != zkusenost) return "level up: experience is not the table's";

  const int zisk = static_cast<std::uint8_t>(po.zivoty - pred.zivoty);
  if (po.uroven > PosledniHazenaUroven ? zisk != PevnyPridavekZivotu(po.povolani) : !rolledGain(pred, zisk))
    return "level up: hit points of the level";
  return {};
}

std::string checkAlignmentEdit(const TPostava& pred, const TPostava& po, int polozka) {
  if (polozka < 0 || polozka >= PocetPresvedceni)
    return bajty(po) == bajty(pred) ? "" : "an alignment edit outside the list changed the record";
  if (!sameExcept(pred, po, {pole::Presvedceni})) return "an alignment edit changed more than the alignment";
  if (!JePresvedceni(po.presvedceni)) return "an alignment edit left no alignment";
  if (!RasaMuzeMit(po.rasa, po.presvedceni)) return "an alignment edit gave an alignment the race cannot have";
  const int zvolene = polozka + 1;
  // A forbidden choice moves to its neighbour; any other is stored as chosen.
  if (RasaMuzeMit(po.rasa, static_cast<std::uint8_t>(zvolene)) ? po.presvedceni != zvolene
                                                               : std::abs(po.presvedceni - zvolene) != 1)
    return "an alignment edit did not store the choice";
  return {};
}

}  // namespace kex::testing
