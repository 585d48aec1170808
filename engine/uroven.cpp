#include "engine/uroven.h"

#include "model/konst.h"

namespace kex {

namespace {

void zvolSpecializaci(TPostava& postava, const OtazkaSpecializace& otazka) {
  const auto [prvni, druha] = SpecializacePovolani(postava.povolani);
  switch (otazka(JmenaPovolani[prvni].text(), JmenaPovolani[druha].text())) {
    case Specializace::Prvni: postava.povolani = prvni; break;
    case Specializace::Druha: postava.povolani = druha; break;
    case Specializace::Zadna: break;  // the basic class stays for good: the question is not asked again
  }
}

}  // namespace

void ZvysUroven(TPostava& postava, RandomSource& nahoda, const OtazkaSpecializace& otazka) {
  if (!JePovolani(postava.povolani) || postava.uroven >= NejvyssiUroven) return;
  postava.uroven = static_cast<std::uint8_t>(postava.uroven + 1);
  const std::uint8_t uroven = postava.uroven;

  // A record that already holds a specialisation (only a file brings one below level 6) keeps it.
  if (uroven == UrovenSpecializace && postava.povolani < PocetZakladnichPovolani) zvolSpecializaci(postava, otazka);

  const std::uint8_t B = ZakladniPovolani(postava.povolani);
  if (uroven <= PosledniTabulkovaUroven) {
    postava.zkusenost = Zkusenosti[uroven - 1][B];
  } else {
    // Wraps like the record's 32-bit field instead of overflowing on a loaded value.
    postava.zkusenost = static_cast<std::int32_t>(static_cast<std::uint32_t>(postava.zkusenost) +
                                                  static_cast<std::uint32_t>(ZkusenostNadTabulkou));
  }

  if (uroven <= PosledniHazenaUroven) {
    const std::uint8_t H = postava.zivoty;
    const std::int64_t zisk = std::int64_t{nahoda.below(ZivotyPovolani[B].kostka)} + 1 + ZivotyPovolani[B].pridavek +
                              postava.vlastnost(Odolnost).bonus;
    // Byte arithmetic: every rolled level adds at least one hit point.
    const auto nove = static_cast<std::uint8_t>(static_cast<std::uint64_t>(H + zisk));
    postava.zivoty = nove > H ? nove : static_cast<std::uint8_t>(H + 1);
  } else {
    postava.zivoty = static_cast<std::uint8_t>(postava.zivoty + PevnyPridavekZivotu(postava.povolani));
  }
}

}  // namespace kex
