/*
 * Turns a record into the texts and selections of the main window's controls. ZobrazPostavu has
 * the record evaluated once and formats everything from that result, so all the outputs describe
 * the same state. The small text functions take the evaluated values, which lets other callers
 * produce identical lines.
 */
#include "engine/list_postavy.h"

#include "engine/nazvy.h"
#include "model/konst.h"

namespace kex {

namespace {

std::string cislo(const std::optional<std::int64_t>& n) { return n ? std::to_string(*n) : "?"; }

}  // namespace

std::string TextVlastnosti(const TVlastnost& v) { return std::to_string(v.hodnota) + " / " + std::to_string(v.bonus); }

std::string TextVX(const HodnotyPostavy& h) { return "VX:" + cislo(h.vx) + " = " + cislo(h.procento) + "%"; }

std::string TextRozsahuVX(const HodnotyPostavy& h) {
  // The pointer to member picks which end of the range is written; without a range both ends read
  // "?".
  const auto mez = [&](std::int32_t Rozsah::*m) { return h.rozsahVX ? std::to_string((*h.rozsahVX).*m) : "?"; };
  return "Rozsah pro toto povolání: " + mez(&Rozsah::min) + "(0%) až " + mez(&Rozsah::max) + "(100%)";
}

ListPostavy ZobrazPostavu(const TPostava& postava, std::uint8_t zvyrazni, bool button1Enabled) {
  const HodnotyPostavy h = VyhodnotPostavu(postava);
  ListPostavy l;
  l.Edit1 = h.jmeno;
  l.show_rasa = utf8::NazevRasy(h.rasa);
  l.show_povo = utf8::NazevPovolani(h.povolani);
  l.show_urov = std::to_string(h.uroven);
  l.show_sil = TextVlastnosti(h.vlastnost(Sila));
  l.show_obr = TextVlastnosti(h.vlastnost(Obratnost));
  l.show_odl = TextVlastnosti(h.vlastnost(Odolnost));
  l.show_int = TextVlastnosti(h.vlastnost(Inteligence));
  l.show_chr = TextVlastnosti(h.vlastnost(Charisma));
  // Stored codes start at 1 and list items at 0, so code 1 selects item 0; a code outside the
  // table selects nothing.
  l.presved = JePresvedceni(h.presvedceni) ? h.presvedceni - 1 : -1;
  l.show_hp = std::to_string(h.zivoty);
  l.show_mg = utf8::TextMagu(h.magie);
  // Here the code is itself the item's index, so nothing is subtracted.
  l.pohlav = JePohlavi(h.pohlavi) ? h.pohlavi : -1;
  l.show_total = "Index: " + cislo(h.vx);
  l.show_totrel = TextVX(h);
  l.show_totrel_hint = TextRozsahuVX(h);
  l.zvyraznit = button1Enabled && ZvyraznitHod(zvyrazni, h);
  return l;
}

}  // namespace kex
