/*
 * Decodes names from Windows-1250 to UTF-8 and words the magic points. Code names go through a
 * table built once for each kind of name, while a character's own name is decoded on each call.
 */
#include "engine/nazvy.h"

#include <array>

#include "model/cp1250.h"
#include "model/konst.h"

namespace kex::utf8 {

namespace {

// Every code a byte can hold, decoded on first use.
template <std::string_view (*Nazev)(std::uint8_t)>
std::string_view nazev(std::uint8_t kod) {
  // Each lookup function given as template argument has its own table. It lives until the program
  // ends, so the returned views stay valid, and initialising a local static is thread-safe.
  static const std::array<std::string, 256> nazvy = [] {
    std::array<std::string, 256> n;
    for (std::size_t k = 0; k < n.size(); ++k) n[k] = cp1250::decode(Nazev(static_cast<std::uint8_t>(k)));
    return n;
  }();
  return nazvy[kod];
}

}  // namespace

std::string JmenoPostavy(const TPostava& postava) { return cp1250::decode(postava.jmeno.text()); }

std::string_view NazevRasy(std::uint8_t rasa) { return nazev<kex::NazevRasy>(rasa); }
std::string_view NazevPovolani(std::uint8_t povolani) { return nazev<kex::NazevPovolani>(povolani); }
std::string_view NazevPresvedceni(std::uint8_t presvedceni) { return nazev<kex::NazevPresvedceni>(presvedceni); }
std::string_view NazevPohlavi(std::uint8_t pohlavi) { return nazev<kex::NazevPohlavi>(pohlavi); }

std::string TextMagu(const MagickeBody& magie) {
  switch (magie.druh) {
    case MagickeBody::Druh::Body: return std::to_string(magie.body);
    case MagickeBody::Druh::Nema: return "nemá";
    case MagickeBody::Druh::Ruzne: return "různé";
    case MagickeBody::Druh::Neznamo: break;
  }
  return "???";
}

}  // namespace kex::utf8
