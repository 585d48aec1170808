/*
 * Builds the fuzzer's seeds in memory: real characters first, then files of wrong length or
 * uniform bytes, then one valid record with chosen fields changed. SeedFiles gets its records from
 * character(), which runs the program's own creation and level-up code, and turns them into file
 * contents with bytesOf. Writing them out is left to the caller.
 */
#include "fuzz/seeds.h"

#include <climits>
#include <cstdint>
#include <cstring>

#include "engine/generovani.h"
#include "engine/random.h"
#include "engine/uroven.h"
#include "model/konst.h"
#include "model/typy.h"
#include "tests/support/bytes.h"

namespace kex::fuzz {
namespace {

using testing::bytesOf;

// Pads to two digits, so 3 gives "03" and the file names sort in code order.
std::string number(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// A character of the class code, raised to the level, as the program itself makes one.
TPostava character(std::uint8_t povolani, std::uint8_t uroven) {
  const std::uint8_t zakladni = ZakladniPovolani(povolani);
  TPostava p{};
  SystemRandom nahoda;
  NovaPostava(p, static_cast<std::uint8_t>(povolani % PocetRas), zakladni, nahoda, FixedDayClock(povolani * 1000U));
  // Odd codes are the first specialisation of their pair and even ones the second, so 13 picks
  // Prvni and 14 Druha. The basic classes stop at level 5, before the choice at 6.
  const Specializace volba = povolani % 2 == 1 ? Specializace::Prvni : Specializace::Druha;
  while (p.uroven < uroven) ZvysUroven(p, nahoda, [volba](std::string_view, std::string_view) { return volba; });
  return p;
}

}  // namespace

std::vector<Seed> SeedFiles() {
  std::vector<Seed> seeds;
  const auto add = [&seeds](std::string name, const TPostava& p) { seeds.push_back({std::move(name), bytesOf(p)}); };

  // One character of each class: the basic ones at levels 1..5, the specialisations at 6..36.
  for (std::uint8_t c = 0; c < PocetZakladnichPovolani; ++c)
    add("class-" + number(c) + "-level-" + number(c + 1), character(c, static_cast<std::uint8_t>(c + 1)));
  for (std::uint8_t c = PrvniSpecializace; c <= PosledniSpecializace; ++c) {
    // Levels rise by 3 per code: 11 gets 6 and 19 gets 30. The last code would get 33, so it takes
    // 36 instead to cover the top level.
    const auto uroven = c == PosledniSpecializace
                            ? NejvyssiUroven
                            : static_cast<std::uint8_t>(UrovenSpecializace + (c - PrvniSpecializace) * 3);
    add("class-" + number(c) + "-level-" + number(uroven), character(c, uroven));
  }

  const TPostava zaklad = character(Kouzelnik, 1);
  const std::string platna = bytesOf(zaklad);
  // 48 cuts just before zkusenost, and 507 lacks only the last byte.
  for (const std::size_t n : {0, 1, 48, 507}) seeds.push_back({"truncated-" + std::to_string(n), platna.substr(0, n)});
  seeds.push_back({"oversized-509", platna + '\x7f'});
  seeds.push_back({"oversized-4096", platna + std::string(4096 - platna.size(), '\xa5')});
  seeds.push_back({"all-00", std::string(VelikostPostavy, '\x00')});
  seeds.push_back({"all-ff", std::string(VelikostPostavy, '\xff')});

  // Codes outside the tables, one field at a time.
  const auto variant = [&](std::string name, auto change) {
    TPostava p = zaklad;
    change(p);
    add(std::move(name), p);
  };
  for (const int v : {7, 100, 255})
    variant("race-" + std::to_string(v), [v](TPostava& p) { p.rasa = static_cast<std::uint8_t>(v); });
  // 5 and 10 bound the gap without classes, 21 is one past the last class, and 44 is what
  // ZakladniPovolani makes of the marker 100.
  for (const int v : {5, 10, 21, 44, 100, 255})
    variant("class-code-" + std::to_string(v), [v](TPostava& p) { p.povolani = static_cast<std::uint8_t>(v); });
  for (const int v : {0, 6, 100, 255})
    variant("alignment-" + std::to_string(v), [v](TPostava& p) { p.presvedceni = static_cast<std::uint8_t>(v); });
  for (const int v : {2, 255})
    variant("sex-" + std::to_string(v), [v](TPostava& p) { p.pohlavi = static_cast<std::uint8_t>(v); });
  for (const int v : {0, 5, 37, 255})
    variant("level-" + std::to_string(v), [v](TPostava& p) { p.uroven = static_cast<std::uint8_t>(v); });
  variant("experience-max-level-20", [](TPostava& p) {
    p.uroven = 20;
    p.zkusenost = INT_MAX;
  });
  variant("hit-points-255", [](TPostava& p) { p.zivoty = 255; });
  variant("attributes-beyond-table", [](TPostava& p) {
    p.vlastnost(Sila) = {-1, INT_MIN};
    p.vlastnost(Obratnost) = {46, INT_MAX};
    p.vlastnost(Odolnost) = {INT_MIN, -6};
    p.vlastnost(Inteligence) = {INT_MAX, 6};
    p.vlastnost(Charisma) = {123456789, -123456789};
  });
  // Level 15 is the last row of MagyAlchymista, but Inteligence 7 lies one below its first column,
  // 8, so the lookup gives no entry.
  variant("magic-intelligence-edges", [](TPostava& p) {
    p.povolani = Alchymista;
    p.uroven = 15;
    p.vlastnost(Inteligence) = {7, -1};
  });

  // Length bytes above 40 and names the export has to carry as they are.
  variant("name-length-41", [](TPostava& p) { p.jmeno.delka = 41; });
  variant("name-length-255", [](TPostava& p) { p.jmeno.delka = 255; });
  // The last trait sits right before presvedceni, so taking 255 characters from it would run past
  // the record.
  variant("trait-length-255", [](TPostava& p) { p.rysy[9].delka = 255; });
  variant("name-with-line-breaks", [](TPostava& p) { p.jmeno.assign("a\r\nb\rc\n\r\n"); });
  // 0x8A is Š, so these 40 bytes fill the field exactly and decode to 80 bytes of UTF-8.
  variant("name-40-bytes", [](TPostava& p) { p.jmeno.assign(std::string(40, '\x8a')); });
  return seeds;
}

}  // namespace kex::fuzz
