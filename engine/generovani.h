// Creating characters: a fresh record, the reset for a roll, and the roll itself.
#pragma once

#include <cstdint>

#include "engine/random.h"
#include "model/typy.h"

namespace kex {

enum TRezimHodu : std::uint8_t { rmHod = 1, rmMaximum = 2, rmMinimum = 3 };

void ZalozPostavu(TPostava& postava);
void VynulujPostavu(TPostava& postava);

// Expects rasa 0..6 and povolani 0..4, as VynulujPostavu leaves a covered record.
void HodVlastnosti(TPostava& postava, TRezimHodu rezim, RandomSource& nahoda, const DayClock& hodiny);

// Whether the rule tables cover the record's race and class, so that it can be rolled again.
bool LzeHazet(const TPostava& postava);

// "Nová postava" once the dialog answered OK; rasa 0..6, povolani 0..4. The window always
// rolls; the extreme modes give the best or the worst character of the race and class.
void NovaPostava(TPostava& postava, std::uint8_t rasa, std::uint8_t povolani, RandomSource& nahoda,
                 const DayClock& hodiny, TRezimHodu rezim = rmHod);

// "Opakuj hod". A record the tables do not cover stays as it is, and the answer is false.
bool OpakujHod(TPostava& postava, RandomSource& nahoda, const DayClock& hodiny);

}  // namespace kex
