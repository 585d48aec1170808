#include "engine/list_postavy.h"

#include <cstdlib>

#include "model/cp1250.h"
#include "model/konst.h"

namespace kex {

namespace {

constexpr auto Nema = cp1250::text("nemá");
constexpr auto Ruzne = cp1250::text("různé");
constexpr std::string_view Neznamo = "???";
constexpr int ProcentoZvyrazneni = 90;

constexpr auto RozsahTitulek = cp1250::text("Rozsah pro toto povolání: ");
constexpr auto Az = cp1250::text("(0%) až ");

std::string textRozsahu(const std::string& min, const std::string& max) {
  return std::string(RozsahTitulek) + min + std::string(Az) + max + "(100%)";
}

std::string hodnotaABonus(const TVlastnost& v) { return std::to_string(v.hodnota) + " / " + std::to_string(v.bonus); }

}  // namespace

MagickeBody MagiePostavy(const TPostava& p) {
  if (!MagickaPovolani(p.povolani)) return {MagickeBody::Druh::Nema};
  // Rows and columns the table does not hold (a level above 15, an alchemist of low Inteligence)
  // give no number.
  const auto body = TabulkaMaguPovolani(p.povolani)->at(p.uroven, p.vlastnost(Inteligence).hodnota);
  if (!body) return {MagickeBody::Druh::Neznamo};
  if (*body == ZnackaRuzne) return {MagickeBody::Druh::Ruzne};
  return {MagickeBody::Druh::Body, *body};
}

std::string TextMagu(const MagickeBody& magie) {
  switch (magie.druh) {
    case MagickeBody::Druh::Body: return std::to_string(magie.body);
    case MagickeBody::Druh::Nema: return std::string(Nema);
    case MagickeBody::Druh::Ruzne: return std::string(Ruzne);
    case MagickeBody::Druh::Neznamo: break;
  }
  return std::string(Neznamo);
}

std::optional<std::int64_t> IndexVX(const TPostava& p) {
  if (!JePovolani(p.povolani)) return std::nullopt;
  const std::int64_t S = p.vlastnost(Sila).bonus;
  const std::int64_t O = p.vlastnost(Obratnost).bonus;
  const std::int64_t D = p.vlastnost(Odolnost).bonus;
  const std::int64_t I = p.vlastnost(Inteligence).bonus;
  const std::int64_t Ch = p.vlastnost(Charisma).bonus;
  switch (ZakladniPovolani(p.povolani)) {
    case Valecnik: {
      // A warrior's Charisma counts by its distance from 14, whichever side.
      const std::int64_t ChV = p.vlastnost(Charisma).hodnota;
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
  const Rozsah rozsah = RozsahVX[ZakladniPovolani(p.povolani)];
  // Integer division truncates toward zero; the percentage is not clamped.
  return (*vx - rozsah.min) * 100 / (rozsah.max - rozsah.min);
}

ListPostavy ZobrazPostavu(const TPostava& postava, std::uint8_t zvyrazni, bool button1Enabled) {
  const TPostava& p = postava;
  ListPostavy l;
  l.Edit1 = p.jmeno.text();
  l.show_rasa = NazevRasy(p.rasa);
  l.show_povo = NazevPovolani(p.povolani);
  l.show_urov = std::to_string(p.uroven);
  l.show_sil = hodnotaABonus(p.vlastnost(Sila));
  l.show_obr = hodnotaABonus(p.vlastnost(Obratnost));
  l.show_odl = hodnotaABonus(p.vlastnost(Odolnost));
  l.show_int = hodnotaABonus(p.vlastnost(Inteligence));
  l.show_chr = hodnotaABonus(p.vlastnost(Charisma));
  l.presved = JePresvedceni(p.presvedceni) ? p.presvedceni - 1 : -1;
  l.show_hp = std::to_string(p.zivoty);
  l.show_mg = TextMagu(MagiePostavy(p));
  l.pohlav = JePohlavi(p.pohlavi) ? p.pohlavi : -1;

  const auto vx = IndexVX(p);
  if (!vx) {
    l.show_total = "Index: ?";
    l.show_totrel = "VX:? = ?%";
    l.show_totrel_hint = textRozsahu("?", "?");
    return l;
  }
  const Rozsah rozsah = RozsahVX[ZakladniPovolani(p.povolani)];
  const std::int64_t procento = *ProcentoVX(p);
  l.show_total = "Index: " + std::to_string(*vx);
  l.show_totrel = "VX:" + std::to_string(*vx) + " = " + std::to_string(procento) + "%";
  l.show_totrel_hint = textRozsahu(std::to_string(rozsah.min), std::to_string(rozsah.max));
  l.zvyraznit = procento >= ProcentoZvyrazneni && p.uroven == 1 && button1Enabled && zvyrazni != 0;
  return l;
}

}  // namespace kex
