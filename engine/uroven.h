// Level advancement, one level per command up to 36.
#pragma once

#include <functional>
#include <string_view>

#include "engine/random.h"
#include "model/typy.h"

namespace kex {

enum class Specializace { Prvni, Druha, Zadna };

// Asked on the step into level 6 with the two specialisations' names (Windows-1250).
using OtazkaSpecializace = std::function<Specializace(std::string_view prvni, std::string_view druha)>;

// "Zvyš úroveň". Draws from the generator as it is, without re-seeding. A record whose class
// the tables do not cover stays as it is.
void ZvysUroven(TPostava& postava, RandomSource& nahoda, const OtazkaSpecializace& otazka);

}  // namespace kex
