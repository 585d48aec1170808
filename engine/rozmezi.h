// The VX range probe: the lowest and highest index the race and class can reach.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/random.h"
#include "model/typy.h"

namespace kex {

struct MezeVX {
  std::int64_t min;
  std::int64_t max;
};

// The two passes of the probe: the lowest and highest VX, bounded by the start values 50 and 0.
// The record keeps the character of the minimum pass. None for a record the tables do not cover,
// which stays as it is.
std::optional<MezeVX> ZmerRozmeziVX(TPostava& postava, RandomSource& nahoda, const DayClock& hodiny);

// "Zjisti rozmezí VX": the caption "VX: min - max". The record keeps the character of the
// minimum pass. A record the tables do not cover stays as it is, and there is no caption.
std::optional<std::string> ZjistiRozmeziVX(TPostava& postava, RandomSource& nahoda, const DayClock& hodiny);
// The probe's caption of a range.
std::string TextRozmeziVX(const MezeVX& meze);

}  // namespace kex
