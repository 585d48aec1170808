/*
 * Measures a class's VX range by rolling the given record in both extreme modes, then words the
 * result as a caption.
 */
#include "engine/rozmezi.h"

#include <algorithm>
#include <cstdint>

#include "engine/generovani.h"
#include "engine/list_postavy.h"

namespace kex {

std::optional<MezeVX> ZmerRozmeziVX(TPostava& postava, RandomSource& nahoda, const DayClock& hodiny) {
  if (!LzeHazet(postava)) return std::nullopt;
  // The start values bound what is reported: the maximum is never below 0, the minimum never above 50.
  std::int64_t max = 0;
  std::int64_t min = 50;
  // The minimum pass runs last, which is why the record ends up with its character.
  for (const TRezimHodu rezim : {rmMaximum, rmMinimum}) {
    VynulujPostavu(postava);
    HodVlastnosti(postava, rezim, nahoda, hodiny);
    // The class was checked on entry, so the index has a value to dereference.
    const std::int64_t v = *IndexVX(postava);
    max = std::max(max, v);
    min = std::min(min, v);
  }
  return MezeVX{min, max};
}

std::optional<std::string> ZjistiRozmeziVX(TPostava& postava, RandomSource& nahoda, const DayClock& hodiny) {
  const auto meze = ZmerRozmeziVX(postava, nahoda, hodiny);
  if (!meze) return std::nullopt;
  return TextRozmeziVX(*meze);
}

std::string TextRozmeziVX(const MezeVX& meze) {
  return "VX: " + std::to_string(meze.min) + " - " + std::to_string(meze.max);
}

}  // namespace kex
