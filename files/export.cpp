#include "files/export.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/nazvy.h"
#include "files/system_file.h"
#include "model/cp1250.h"

namespace kex {
namespace {

constexpr std::string_view KonecRadku = "\r\n";
constexpr std::size_t SirkaListu = 56;

// The characters of UTF-8 text: every byte but the continuation bytes starts one.
constexpr std::size_t delka(std::string_view utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
}

constexpr std::string_view Hlavicka = "Záznam o postavě vytvořené pomocí Kex Generátoru postav.";
constexpr std::string_view Titulek = "!!!!!        Karta postavy pro Pána Jeskyně        !!!!!";
constexpr std::string_view HlavickyVlastnosti = "  Síla | Obratnost | Odolnost | Inteligence | Charisma ";
constexpr std::string_view StitekJmena = "Jméno: ";
constexpr std::string_view StitekRasy = "Rasa: ";
constexpr std::string_view StitekPovolani = "Povolání: ";
constexpr std::string_view StitekUrovne = "Úroveň: ";
constexpr std::string_view StitekZkusenosti = "Zkušenost: ";
constexpr std::string_view StitekPresvedceni = "Přesvědčení: ";
constexpr std::string_view StitekZivotu = "Životy: ";
constexpr std::string_view StitekPohlavi = "Pohlaví: ";

static_assert(delka(Hlavicka) == SirkaListu && delka(Titulek) == SirkaListu);
static_assert(delka(HlavickyVlastnosti) == SirkaListu - 1);

// "Povolání: " and "Zkušenost: " both start in column 27.
constexpr std::size_t SirkaRasy = 20;
constexpr std::size_t SirkaUrovne = 18;

constexpr std::size_t PocetRadku = 13;
constexpr std::size_t RadekJmena = 3;  // its text ends with the label: the name follows as given

// A number in decimal, "-" before a negative one, right-aligned in a field of `sirka`
// characters; a wider number is written whole.
std::string cislo(std::int64_t n, std::size_t sirka = 0) {
  const std::string text = std::to_string(n);
  return std::string(sirka > text.size() ? sirka - text.size() : 0, ' ') + text;
}

// The spaces that fill `text` up to `sirka` characters; at least one.
std::string mezeryZa(std::string_view text, std::size_t sirka) {
  const std::size_t n = delka(text);
  return std::string(std::max<std::size_t>(sirka > n ? sirka - n : 0, 1), ' ');
}

std::string radekVlastnosti(const HodnotyPostavy& h) {
  const auto pole = [&](Vlastnost v, std::size_t sirka) {
    return cislo(h.vlastnost(v).hodnota, sirka) + "/" + cislo(h.vlastnost(v).bonus, 2);
  };
  return "  " + pole(Sila, 2) + "|" + pole(Obratnost, 5) + "   |" + pole(Odolnost, 5) + "  |" + pole(Inteligence, 6) +
         "    |" + pole(Charisma, 4);
}

// The sheet's lines in UTF-8, without line ends and without the name.
std::array<std::string, PocetRadku> radky(const HodnotyPostavy& h) {
  const std::string rovnitka(SirkaListu, '=');
  const std::string rasa(utf8::NazevRasy(h.rasa));
  const std::string uroven = cislo(h.uroven);
  return {
      std::string(Hlavicka),
      std::string(Titulek),
      rovnitka,
      std::string(StitekJmena),
      std::string(StitekRasy) + rasa + mezeryZa(rasa, SirkaRasy) + std::string(StitekPovolani) +
          std::string(utf8::NazevPovolani(h.povolani)),
      std::string(StitekUrovne) + uroven + mezeryZa(uroven, SirkaUrovne) + std::string(StitekZkusenosti) +
          cislo(h.zkusenost),
      std::string(StitekPresvedceni) + std::string(utf8::NazevPresvedceni(h.presvedceni)),
      std::string(StitekZivotu) + cislo(h.zivoty),
      std::string(StitekPohlavi) + std::string(utf8::NazevPohlavi(h.pohlavi)),
      rovnitka,
      std::string(HlavickyVlastnosti),
      radekVlastnosti(h),
      rovnitka,
  };
}

// The lines, each in the encoding `prevod` gives it, with `jmeno` (already in that encoding)
// after the name's label.
template <typename Prevod>
std::string spoj(const HodnotyPostavy& h, std::string_view jmeno, Prevod prevod) {
  std::string text;
  const auto r = radky(h);
  for (std::size_t i = 0; i < r.size(); ++i) {
    text += prevod(r[i]);
    if (i == RadekJmena) text += jmeno;
    text += KonecRadku;
  }
  return text;
}

}  // namespace

std::string TextListu(const HodnotyPostavy& h) {
  return spoj(h, h.jmeno, [](const std::string& radek) -> const std::string& { return radek; });
}

std::string TextExportu(const TPostava& p) { return TextExportu(p, p.jmeno.text()); }

std::string TextExportu(const TPostava& p, std::string_view jmeno) {
  // The record's name is Windows-1250 already; the rest is encoded here, once.
  return spoj(VyhodnotPostavu(p), jmeno, [](const std::string& radek) { return cp1250::encode(radek); });
}

IoKod ExportujPostavu(const TPostava& postava, const std::filesystem::path& cesta) {
  return replaceFile(cesta, TextExportu(postava));
}

}  // namespace kex
