#include "engine/sance.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/list_postavy.h"
#include "engine/predpis_hodu.h"
#include "model/konst.h"

namespace kex {

namespace {

// 6^24 < 2^64 < 6^25: the outcomes of every roll are counted in 64 bits.
constexpr int NejvicKostek = [] {
  int nejvic = 0;
  for (std::uint8_t r = 0; r < PocetRas; ++r) {
    for (std::uint8_t c = 0; c < PocetZakladnichPovolani; ++c) {
      int kostky = 0;
      for (const auto& v : PredpisHodu(r, c)) kostky += v.kostky;
      nejvic = std::max(nejvic, kostky);
    }
  }
  return nejvic;
}();
static_assert(NejvicKostek <= 24);

// Every value a roll gives has its bonus in the table.
static_assert([] {
  for (std::uint8_t r = 0; r < PocetRas; ++r)
    for (std::uint8_t c = 0; c < PocetZakladnichPovolani; ++c)
      for (const auto& v : PredpisHodu(r, c))
        if (v.zaklad < 0 || v.zaklad + (StenyKostky - 1) * v.kostky >= static_cast<int>(Bonusy.size())) return false;
  return true;
}());

// The outcomes of two independent parts that add up.
RozlozeniHodu soucet(const RozlozeniHodu& a, const RozlozeniHodu& b) {
  RozlozeniHodu s{a.od + b.od, std::vector<std::uint64_t>(a.pocty.size() + b.pocty.size() - 1, 0), a.celkem * b.celkem};
  for (std::size_t i = 0; i < a.pocty.size(); ++i)
    for (std::size_t j = 0; j < b.pocty.size(); ++j) s.pocty[i + j] += a.pocty[i] * b.pocty[j];
  return s;
}

RozlozeniHodu vlastnost(const PredpisVlastnosti& predpis) {
  const RozlozeniHodu kostka{0, std::vector<std::uint64_t>(StenyKostky, 1), StenyKostky};
  RozlozeniHodu r{predpis.zaklad, {1}, 1};
  for (int k = 0; k < predpis.kostky; ++k) r = soucet(r, kostka);
  return r;
}

// Each value of an attribute with its count, as the term it adds to VX.
RozlozeniHodu clen(const RozlozeniHodu& hodnoty, const std::vector<std::pair<std::int64_t, std::uint64_t>>& cleny) {
  const auto [lo, hi] = std::minmax_element(cleny.begin(), cleny.end());
  RozlozeniHodu r{lo->first, std::vector<std::uint64_t>(static_cast<std::size_t>(hi->first - lo->first + 1), 0),
                  hodnoty.celkem};
  for (const auto& [v, pocet] : cleny) r.pocty[static_cast<std::size_t>(v - r.od)] += pocet;
  return r;
}

// Whether the odds of the record's race and class hold each of its values, with its bonus.
bool hodDa(const std::optional<SanceHodu>& sance, const TPostava& postava) {
  if (!sance) return false;
  for (int a = 0; a < PocetVlastnosti; ++a) {
    const TVlastnost& v = postava.vlastnosti[a];
    if (sance->vlastnosti[a].pocet(v.hodnota) == 0 || v.bonus != Bonusy[static_cast<std::size_t>(v.hodnota)])
      return false;
  }
  return true;
}

}  // namespace

std::optional<SanceHodu> SpoctiSance(std::uint8_t rasa, std::uint8_t povolani) {
  if (!JeRasa(rasa) || !JePovolani(povolani)) return std::nullopt;
  const std::uint8_t zakladni = ZakladniPovolani(povolani);
  const auto predpis = PredpisHodu(rasa, zakladni);

  // VX is a sum of one term per attribute: an attribute's term is what its value changes of the
  // index of a record whose other attributes stay as they are, here all zero.
  TPostava vzor{};
  vzor.rasa = rasa;
  vzor.povolani = zakladni;
  const std::optional<std::int64_t> zaklad = IndexVX(vzor);
  if (!zaklad) return std::nullopt;

  SanceHodu s;
  s.vx = {*zaklad, {1}, 1};
  for (int a = 0; a < PocetVlastnosti; ++a) {
    s.vlastnosti[a] = vlastnost(predpis[a]);
    std::vector<std::pair<std::int64_t, std::uint64_t>> cleny;
    TPostava jina = vzor;
    for (std::int64_t h = s.vlastnosti[a].min(); h <= s.vlastnosti[a].max(); ++h) {
      jina.vlastnosti[a] = {static_cast<std::int32_t>(h), Bonusy[static_cast<std::size_t>(h)]};
      cleny.emplace_back(*IndexVX(jina) - *zaklad, s.vlastnosti[a].pocet(h));
    }
    s.vx = soucet(s.vx, clen(s.vlastnosti[a], cleny));
  }
  return s;
}

RozlozeniNejlepsiho NejlepsiZ(const RozlozeniHodu& vx, std::uint64_t k) {
  // The highest of k rolls is at most v exactly when each of them is: F(v)^k of the outcomes,
  // with F(v) those of one roll at most v.
  RozlozeniNejlepsiho r;
  r.od = vx.od;
  r.celkem = Natural(vx.celkem).pow(k);
  r.pocty.reserve(vx.pocty.size());
  std::uint64_t naNejvys = 0;
  Natural predtim(0);
  for (const std::uint64_t pocet : vx.pocty) {
    naNejvys += pocet;
    Natural ted = Natural(naNejvys).pow(k);
    r.pocty.push_back(ted - predtim);
    predtim = std::move(ted);
  }
  return r;
}

bool HodDa(const TPostava& postava) { return hodDa(SpoctiSance(postava.rasa, postava.povolani), postava); }

bool HodDa(const TPostava& postava, const std::optional<SanceHodu>& sance) { return hodDa(sance, postava); }

std::optional<Podily<std::uint64_t>> PercentilPostavy(const TPostava& postava) {
  const std::optional<std::int64_t> vx = IndexVX(postava);
  const auto sance = SpoctiSance(postava.rasa, postava.povolani);
  if (!vx || !hodDa(sance, postava)) return std::nullopt;
  return PodilyVX(sance->vx, *vx);
}

std::uint32_t DesetinyProcenta(std::uint64_t pod, std::uint64_t celkem) {
  const std::uint32_t desetiny = roundedShare(Natural(pod), Natural(celkem), 1000);
  if (pod > 0 && desetiny == 0) return 1;
  if (pod < celkem && desetiny == 1000) return 999;
  return desetiny;
}

std::string TextProcent(const Natural& part, const Natural& whole, std::string_view carka) {
  constexpr int MostDecimals = 6;
  const auto extreme = [&](std::uint32_t r, std::uint32_t units) {
    return (r == 0 && !part.isZero()) || (r == units && part != whole);
  };
  std::uint32_t units = 1000;
  int decimals = 1;
  std::uint32_t r = roundedShare(part, whole, units);
  while (extreme(r, units) && decimals < MostDecimals) {
    units *= 10;
    ++decimals;
    r = roundedShare(part, whole, units);
  }
  std::string_view prefix;
  if (extreme(r, units)) {
    prefix = r == 0 ? "< " : "> ";
    r = r == 0 ? 1 : units - 1;
  }
  const std::uint32_t scale = units / 100;
  const std::string fraction = std::to_string(r % scale);
  std::string text(prefix);
  text += std::to_string(r / scale);
  text += carka;
  text.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
  return text += fraction;
}

}  // namespace kex
