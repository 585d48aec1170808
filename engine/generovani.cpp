/*
 * Prepares character records and rolls their attributes from the race and class tables. A new
 * character is blanked, given its race and class and then rolled, while a re-roll resets only what
 * the roll replaces. The roll indexes its tables by the basic class, so a reset that lowers an
 * advanced class has to come before it.
 */
#include "engine/generovani.h"

#include "engine/predpis_hodu.h"
#include "model/cp1250.h"
#include "model/konst.h"

namespace kex {

namespace {

constexpr int StenyPresvedceni = 10;

}  // namespace

void ZalozPostavu(TPostava& postava) {
  postava.jmeno.assign(VychoziJmeno);
  postava.rasa = NezvolenaHodnota;
  postava.povolani = NezvolenaHodnota;
  VynulujPostavu(postava);
  for (auto& rys : postava.rysy) rys.assign(ZadnyRys);
  postava.presvedceni = NezvolenaHodnota;
}

void VynulujPostavu(TPostava& postava) {
  postava.uroven = 1;
  postava.zkusenost = 0;
  // An advanced class falls back to its basic one, because the roll's tables are indexed by codes
  // 0..4.
  if (postava.povolani >= PocetZakladnichPovolani) postava.povolani = ZakladniPovolani(postava.povolani);
  for (auto& v : postava.vlastnosti) v = {0, NevygenerovanyBonus};
}

void HodVlastnosti(TPostava& postava, TRezimHodu rezim, RandomSource& nahoda, const DayClock& hodiny) {
  // With a source that restarts on reseed, such as SystemRandom, two rolls of one race and class
  // in the same millisecond come out identical.
  nahoda.reseed(hodiny.msSinceMidnightUtc());
  // Only rmHod draws here; the extreme modes add a constant 5 or 0 for each die.
  const auto kostka = [&] {
    if (rezim == rmHod) return nahoda.below(StenyKostky);
    return rezim == rmMaximum ? StenyKostky - 1 : 0;
  };
  const std::uint8_t r = postava.rasa;
  const std::uint8_t c = postava.povolani;
  const auto predpis = PredpisHodu(r, c);
  const auto hod = [&](int a) {
    std::int32_t& hodnota = postava.vlastnosti[a].hodnota;
    hodnota = predpis[a].zaklad;
    for (int k = 0; k < predpis[a].kostky; ++k) hodnota += kostka();
  };

  // The order of the dice decides which draw goes to which attribute, so changing it changes the
  // character a seed gives.
  for (const auto& hlavni : HlavniVlastnosti[c]) hod(hlavni.vlastnost - 1);
  for (int a = 0; a < PocetVlastnosti; ++a) {
    if (!predpis[a].hlavni) hod(a);
  }

  // In the extreme modes a warrior's Charisma takes the value nearest to or farthest from 14.
  if (rezim != rmHod && c == Valecnik)
    postava.vlastnost(Charisma).hodnota =
        rezim == rmMinimum ? CharismaValecnika[r].minimum : CharismaValecnika[r].maximum;

  // Bonuses are looked up only now, after a warrior's Charisma may have been replaced.
  for (auto& v : postava.vlastnosti) v.bonus = Bonusy[v.hodnota];
  // This is drawn in the extreme modes too, so they also depend on the seed.
  postava.presvedceni = PresvedceniRas[nahoda.below(StenyPresvedceni)][r];
  postava.zivoty = static_cast<std::uint8_t>(ZivotyPovolani[c].pocatecni + postava.vlastnost(Odolnost).bonus);
}

bool LzeHazet(const TPostava& postava) { return JeRasa(postava.rasa) && JePovolani(postava.povolani); }

void NovaPostava(TPostava& postava, std::uint8_t rasa, std::uint8_t povolani, RandomSource& nahoda,
                 const DayClock& hodiny, TRezimHodu rezim) {
  // Blanking overwrites race and class, so both are set after it.
  ZalozPostavu(postava);
  postava.rasa = rasa;
  postava.povolani = povolani;
  postava.uroven = 1;
  postava.zkusenost = 0;
  HodVlastnosti(postava, rezim, nahoda, hodiny);
}

bool OpakujHod(TPostava& postava, RandomSource& nahoda, const DayClock& hodiny) {
  // The check precedes the reset, so that a refused record is left untouched.
  if (!LzeHazet(postava)) return false;
  VynulujPostavu(postava);
  HodVlastnosti(postava, rmHod, nahoda, hodiny);
  return true;
}

}  // namespace kex
