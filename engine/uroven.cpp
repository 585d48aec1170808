#include "engine/uroven.h"

#include "model/konst.h"

namespace kex {

namespace {

constexpr std::uint8_t NejvyssiUroven = 36;
constexpr std::uint8_t UrovenSpecializace = 6;
constexpr std::uint8_t PosledniTabulkovaUroven = 16;     // experience from the table up to here
constexpr std::int32_t ZkusenostZaUrovenNad16 = 25000;
constexpr std::uint8_t PosledniHazenaUroven = 9;         // hit points rolled up to here
constexpr std::uint8_t PosledniPovolaniSVetsimPridavkem = 15;  // class codes 0..15 gain 2, 16..20 gain 1
constexpr int PevnyPridavekVetsi = 2;
constexpr int PevnyPridavekMensi = 1;

void zvolSpecializaci(TPostava& postava, const OtazkaSpecializace& otazka) {
  const int b = postava.povolani;
  const auto prvni = static_cast<std::uint8_t>(2 * b + 11);
  const auto druha = static_cast<std::uint8_t>(2 * b + 12);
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
                                                  static_cast<std::uint32_t>(ZkusenostZaUrovenNad16));
  }

  if (uroven <= PosledniHazenaUroven) {
    const std::uint8_t H = postava.zivoty;
    const std::int64_t zisk = std::int64_t{nahoda.below(ZivotyPovolani[B].kostka)} + 1 +
                              ZivotyPovolani[B].pridavek + postava.vlastnost(Odolnost).bonus;
    // Byte arithmetic: every rolled level adds at least one hit point.
    const auto nove = static_cast<std::uint8_t>(static_cast<std::uint64_t>(H + zisk));
    postava.zivoty = nove > H ? nove : static_cast<std::uint8_t>(H + 1);
  } else {
    const int pridavek =
        postava.povolani <= PosledniPovolaniSVetsimPridavkem ? PevnyPridavekVetsi : PevnyPridavekMensi;
    postava.zivoty = static_cast<std::uint8_t>(postava.zivoty + pridavek);
  }
}

}  // namespace kex
