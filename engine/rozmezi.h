// The VX range probe: the lowest and highest index the race and class can reach.
#pragma once

#include <optional>
#include <string>

#include "engine/random.h"
#include "model/typy.h"

namespace kex {

// "Zjisti rozmezí VX": the caption "VX: min - max". The record keeps the character of the
// minimum pass. A record the tables do not cover stays as it is, and there is no caption.
std::optional<std::string> ZjistiRozmeziVX(TPostava& postava, RandomSource& nahoda, const DayClock& hodiny);

}  // namespace kex
