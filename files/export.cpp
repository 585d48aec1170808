#include "files/export.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/nazvy.h"
#include "files/system_file.h"
#include "model/cp1250.h"
#include "model/konst.h"

namespace kex {
namespace {

constexpr std::string_view KonecRadku = "\r\n";
constexpr std::size_t SirkaListu = 56;

// A fixed text of the sheet in both its encodings, the Windows-1250 one made by the compiler.
template <std::size_t N>
struct Text {
  std::string_view utf8;
  cp1250::Text<N> bajty;
};
template <std::size_t N>
constexpr Text<N> pevny(const char (&utf8)[N]) {
  return {std::string_view(utf8, N - 1), cp1250::text(utf8)};
}

constexpr auto Hlavicka = pevny("Záznam o postavě vytvořené pomocí Kex Generátoru postav.");
constexpr auto Titulek = pevny("!!!!!        Karta postavy pro Pána Jeskyně        !!!!!");
constexpr auto HlavickyVlastnosti = pevny("  Síla | Obratnost | Odolnost | Inteligence | Charisma ");
constexpr auto StitekJmena = pevny("Jméno: ");
constexpr auto StitekRasy = pevny("Rasa: ");
constexpr auto StitekPovolani = pevny("Povolání: ");
constexpr auto StitekUrovne = pevny("Úroveň: ");
constexpr auto StitekZkusenosti = pevny("Zkušenost: ");
constexpr auto StitekPresvedceni = pevny("Přesvědčení: ");
constexpr auto StitekZivotu = pevny("Životy: ");
constexpr auto StitekPohlavi = pevny("Pohlaví: ");

static_assert(Hlavicka.bajty.delka == SirkaListu && Titulek.bajty.delka == SirkaListu);
static_assert(HlavickyVlastnosti.bajty.delka == SirkaListu - 1);

// "Povolání: " and "Zkušenost: " both start in column 27.
constexpr std::size_t SirkaRasy = 20;
constexpr std::size_t SirkaUrovne = 18;

// The sheet for the screens: UTF-8, the names of the codes from the engine.
struct VeUtf8 {
  template <std::size_t N>
  static std::string_view text(const Text<N>& t) {
    return t.utf8;
  }
  static std::string_view rasa(std::uint8_t k) { return utf8::NazevRasy(k); }
  static std::string_view povolani(std::uint8_t k) { return utf8::NazevPovolani(k); }
  static std::string_view presvedceni(std::uint8_t k) { return utf8::NazevPresvedceni(k); }
  static std::string_view pohlavi(std::uint8_t k) { return utf8::NazevPohlavi(k); }
  // Every byte but a continuation byte starts a character.
  static std::size_t delka(std::string_view s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
  }
};

// The export: Windows-1250, the names of the codes as the rule tables hold them.
struct VeCp1250 {
  template <std::size_t N>
  static std::string_view text(const Text<N>& t) {
    return t.bajty;
  }
  static std::string_view rasa(std::uint8_t k) { return NazevRasy(k); }
  static std::string_view povolani(std::uint8_t k) { return NazevPovolani(k); }
  static std::string_view presvedceni(std::uint8_t k) { return NazevPresvedceni(k); }
  static std::string_view pohlavi(std::uint8_t k) { return NazevPohlavi(k); }
  static std::size_t delka(std::string_view s) { return s.size(); }
};

// A number in decimal, "-" before a negative one, right-aligned in a field of `sirka`
// characters; a wider number is written whole.
std::string cislo(std::int64_t n, std::size_t sirka = 0) {
  const std::string text = std::to_string(n);
  return std::string(sirka > text.size() ? sirka - text.size() : 0, ' ') + text;
}

// The spaces that fill `text` of `delka` characters up to `sirka` characters; at least one.
std::string mezery(std::size_t delka, std::size_t sirka) {
  return std::string(std::max<std::size_t>(sirka > delka ? sirka - delka : 0, 1), ' ');
}

std::string radekVlastnosti(const HodnotyPostavy& h) {
  const auto pole = [&](Vlastnost v, std::size_t sirka) {
    return cislo(h.vlastnost(v).hodnota, sirka) + "/" + cislo(h.vlastnost(v).bonus, 2);
  };
  return "  " + pole(Sila, 2) + "|" + pole(Obratnost, 5) + "   |" + pole(Odolnost, 5) + "  |" + pole(Inteligence, 6) +
         "    |" + pole(Charisma, 4);
}

// The 13 lines in the form `F`, with `jmeno` (in that form) as the name.
template <typename F>
std::string list(const HodnotyPostavy& h, std::string_view jmeno) {
  const auto t = [](const auto& pevnyText) { return std::string(F::text(pevnyText)); };
  const std::string rovnitka(SirkaListu, '=');
  const std::string_view rasa = F::rasa(h.rasa);
  const std::string uroven = cislo(h.uroven);
  const std::string radky[] = {
      t(Hlavicka),
      t(Titulek),
      rovnitka,
      t(StitekJmena) + std::string(jmeno),
      t(StitekRasy) + std::string(rasa) + mezery(F::delka(rasa), SirkaRasy) + t(StitekPovolani) +
          std::string(F::povolani(h.povolani)),
      t(StitekUrovne) + uroven + mezery(uroven.size(), SirkaUrovne) + t(StitekZkusenosti) + cislo(h.zkusenost),
      t(StitekPresvedceni) + std::string(F::presvedceni(h.presvedceni)),
      t(StitekZivotu) + cislo(h.zivoty),
      t(StitekPohlavi) + std::string(F::pohlavi(h.pohlavi)),
      rovnitka,
      t(HlavickyVlastnosti),
      radekVlastnosti(h),
      rovnitka,
  };
  std::string text;
  for (const auto& radek : radky) text += radek + std::string(KonecRadku);
  return text;
}

}  // namespace

std::string TextListu(const HodnotyPostavy& h) { return list<VeUtf8>(h, h.jmeno); }

std::string TextExportu(const TPostava& p) { return TextExportu(p, p.jmeno.text()); }

// The record's name and the rule tables are Windows-1250 already, the fixed texts were encoded
// by the compiler: nothing is converted on the way to the file.
std::string TextExportu(const TPostava& p, std::string_view jmeno) { return list<VeCp1250>(VyhodnotPostavu(p), jmeno); }

IoKod ExportujPostavu(const TPostava& postava, const std::filesystem::path& cesta) {
  return replaceFile(cesta, TextExportu(postava));
}

}  // namespace kex
