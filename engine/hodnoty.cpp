/*
 * Derives the sheet's values from a record without changing it. VyhodnotPostavu copies the stored
 * fields and adds the magic points, the index VX and its percentage. The index and the percentage
 * work from the basic class, so an advanced class is weighed like the one it grew from, while the
 * magic points use the class as stored.
 */
#include "engine/hodnoty.h"

#include <cstdlib>

#include "engine/nazvy.h"

namespace kex {

namespace {

constexpr int ProcentoZvyrazneni = 90;

}  // namespace

MagickeBody MagiePostavy(const TPostava& p) {
  if (!MagickaPovolani(p.povolani)) return {MagickeBody::Druh::Nema};
  // Rows and columns the table does not hold (a level above 15, an alchemist of low Inteligence)
  // give no number.
  const auto body = TabulkaMaguPovolani(p.povolani)->at(p.uroven, p.vlastnost(Inteligence).hodnota);
  // An empty cell means the number is unknown; the marker value tested next means that it varies,
  // and it must not reach the sheet as a number.
  if (!body) return {MagickeBody::Druh::Neznamo};
  if (*body == ZnackaRuzne) return {MagickeBody::Druh::Ruzne};
  return {MagickeBody::Druh::Body, *body};
}

std::optional<std::int64_t> IndexVX(const TPostava& p) {
  if (!JePovolani(p.povolani)) return std::nullopt;
  // The 64-bit locals make the weighted sums below run in 64 bits, even for extreme loaded
  // bonuses.
  const std::int64_t S = p.vlastnost(Sila).bonus;
  const std::int64_t O = p.vlastnost(Obratnost).bonus;
  const std::int64_t D = p.vlastnost(Odolnost).bonus;
  const std::int64_t I = p.vlastnost(Inteligence).bonus;
  const std::int64_t Ch = p.vlastnost(Charisma).bonus;
  switch (ZakladniPovolani(p.povolani)) {
    case Valecnik: {
      // A warrior's Charisma counts by its distance from 14, whichever side.
      const std::int64_t ChV = p.vlastnost(Charisma).hodnota;
      // Charisma 10 and Charisma 18 both add 4 here; the Charisma bonus itself is not used for a
      // warrior.
      return std::llabs(ChV - StredniCharismaValecnika) + 5 * (S + D) + 3 * O + I;
    }
    case Hranicar: return 3 * (S + I) + 2 * (O + D) + Ch;
    case Alchymista: return 4 * (O + D) + S + I + Ch;
    case Kouzelnik: return 4 * I + 3 * Ch + 2 * D + O + S;
    default: return 4 * (O + Ch) + 2 * D + I + S;
  }
}

std::optional<std::int64_t> ProcentoVX(const TPostava& p) {
  const auto vx = IndexVX(p);
  if (!vx) return std::nullopt;
  // For a range of 10 to 45, a VX of 30 gives 20 * 100 / 35 = 57, and a VX of 5 gives -500 / 35 =
  // -14.
  const Rozsah rozsah = RozsahVX[ZakladniPovolani(p.povolani)];
  // Integer division truncates toward zero; the percentage is not clamped.
  return (*vx - rozsah.min) * 100 / (rozsah.max - rozsah.min);
}

HodnotyPostavy VyhodnotPostavu(const TPostava& p) {
  HodnotyPostavy h;
  h.jmeno = utf8::JmenoPostavy(p);
  h.rasa = p.rasa;
  h.povolani = p.povolani;
  h.uroven = p.uroven;
  h.zkusenost = p.zkusenost;
  h.zivoty = p.zivoty;
  h.vlastnosti = p.vlastnosti;
  h.presvedceni = p.presvedceni;
  h.pohlavi = p.pohlavi;
  h.magie = MagiePostavy(p);
  h.vx = IndexVX(p);
  // The range is looked up only once the index exists, since that shows the class to be one the
  // tables cover.
  if (h.vx) {
    h.procento = ProcentoVX(p);
    h.rozsahVX = RozsahVX[ZakladniPovolani(p.povolani)];
  }
  return h;
}

bool ZvyraznitHod(std::uint8_t zvyrazni, const HodnotyPostavy& h) {
  // A missing percentage fails the test, so a class without an index is never highlighted.
  return zvyrazni != 0 && h.uroven == 1 && h.procento && *h.procento >= ProcentoZvyrazneni;
}

}  // namespace kex
