#include "files/export.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/system_file.h"
#include "model/konst.h"

namespace kex {
namespace {

constexpr std::string_view KonecRadku = "\r\n";
constexpr std::size_t SirkaListu = 56;

constexpr auto Hlavicka = cp1250::text("Záznam o postavě vytvořené pomocí Kex Generátoru postav.");
constexpr auto Titulek = cp1250::text("!!!!!        Karta postavy pro Pána Jeskyně        !!!!!");
constexpr auto HlavickyVlastnosti = cp1250::text("  Síla | Obratnost | Odolnost | Inteligence | Charisma ");
constexpr auto StitekJmena = cp1250::text("Jméno: ");
constexpr auto StitekRasy = cp1250::text("Rasa: ");
constexpr auto StitekPovolani = cp1250::text("Povolání: ");
constexpr auto StitekUrovne = cp1250::text("Úroveň: ");
constexpr auto StitekZkusenosti = cp1250::text("Zkušenost: ");
constexpr auto StitekPresvedceni = cp1250::text("Přesvědčení: ");
constexpr auto StitekZivotu = cp1250::text("Životy: ");
constexpr auto StitekPohlavi = cp1250::text("Pohlaví: ");

static_assert(Hlavicka.delka == SirkaListu && Titulek.delka == SirkaListu);
static_assert(HlavickyVlastnosti.delka == SirkaListu - 1);

// "Povolání: " and "Zkušenost: " both start in column 27.
constexpr std::size_t SirkaRasy = 20;
constexpr std::size_t SirkaUrovne = 18;

// A number in decimal, "-" before a negative one, right-aligned in a field of `sirka`
// characters; a wider number is written whole.
std::string cislo(std::int64_t n, std::size_t sirka = 0) {
  const std::string text = std::to_string(n);
  return std::string(sirka > text.size() ? sirka - text.size() : 0, ' ') + text;
}

// The spaces that fill `text` up to `sirka` characters; at least one.
std::string mezeryZa(std::string_view text, std::size_t sirka) {
  return std::string(std::max<std::size_t>(sirka > text.size() ? sirka - text.size() : 0, 1), ' ');
}

std::string radekVlastnosti(const TPostava& p) {
  const auto pole = [&](Vlastnost v, std::size_t sirka) {
    return cislo(p.vlastnost(v).hodnota, sirka) + "/" + cislo(p.vlastnost(v).bonus, 2);
  };
  return "  " + pole(Sila, 2) + "|" + pole(Obratnost, 5) + "   |" + pole(Odolnost, 5) + "  |" + pole(Inteligence, 6) +
         "    |" + pole(Charisma, 4);
}

}  // namespace

std::string TextExportu(const TPostava& p) { return TextExportu(p, p.jmeno.text()); }

std::string TextExportu(const TPostava& p, std::string_view jmeno) {
  const std::string rovnitka(SirkaListu, '=');
  const std::string_view rasa = NazevRasy(p.rasa);
  const std::string uroven = cislo(p.uroven);
  const std::string radky[] = {
      std::string(Hlavicka),
      std::string(Titulek),
      rovnitka,
      std::string(StitekJmena) + std::string(jmeno),
      std::string(StitekRasy) + std::string(rasa) + mezeryZa(rasa, SirkaRasy) + std::string(StitekPovolani) +
          std::string(NazevPovolani(p.povolani)),
      std::string(StitekUrovne) + uroven + mezeryZa(uroven, SirkaUrovne) + std::string(StitekZkusenosti) +
          cislo(p.zkusenost),
      std::string(StitekPresvedceni) + std::string(NazevPresvedceni(p.presvedceni)),
      std::string(StitekZivotu) + cislo(p.zivoty),
      std::string(StitekPohlavi) + std::string(NazevPohlavi(p.pohlavi)),
      rovnitka,
      std::string(HlavickyVlastnosti),
      radekVlastnosti(p),
      rovnitka,
  };
  std::string text;
  for (const auto& radek : radky) text += radek + std::string(KonecRadku);
  return text;
}

IoKod ExportujPostavu(const TPostava& postava, const std::filesystem::path& cesta) {
  return replaceFile(cesta, TextExportu(postava));
}

}  // namespace kex
