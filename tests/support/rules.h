// The rules of the game as the fuzzer and the stress run check them after each command. Each
// check works out what the rules give from the facts in model/, apart from the engine's code,
// and returns the first rule that broke, or "" when all held.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/uroven.h"
#include "model/typy.h"

namespace kex::testing {

// A field of the record as a byte range.
struct Field {
  std::size_t offset;
  std::size_t size;
};

namespace field {
inline constexpr Field Jmeno{offsetof(TPostava, jmeno), sizeof(TPostava::jmeno)};
inline constexpr Field Povolani{offsetof(TPostava, povolani), 1};
inline constexpr Field Uroven{offsetof(TPostava, uroven), 1};
inline constexpr Field Zivoty{offsetof(TPostava, zivoty), 1};
inline constexpr Field Zkusenost{offsetof(TPostava, zkusenost), sizeof(TPostava::zkusenost)};
inline constexpr Field Pohlavi{offsetof(TPostava, pohlavi), 1};
inline constexpr Field Vlastnosti{offsetof(TPostava, vlastnosti), sizeof(TPostava::vlastnosti)};
inline constexpr Field Presvedceni{offsetof(TPostava, presvedceni), 1};
}  // namespace field

// Whether the two records differ in no byte outside the given fields, padding included.
bool sameExcept(const TPostava& a, const TPostava& b, std::initializer_list<Field> fields);

// What every character the program made keeps, whatever commands came since: its codes, level,
// experience, attributes, alignment, sex and hit points by the rules, and the fresh record's traits.
std::string checkRules(const TPostava& p);

// "Opakuj hod" or the probe on `before`: `after` is a level-1 character of the basic class, rolled
// by the tables; every other byte is kept.
std::string checkRolled(const TPostava& before, const TPostava& after);

// The two names the specialisation question offered, in Windows-1250.
struct Offer {
  std::string first;
  std::string second;
};

// One "Zvyš úroveň" from `before` to `after`: the question asked with `offer` (none when it was not
// asked) and answered with `answer`.
std::string checkLevelUp(const TPostava& before, const TPostava& after, const std::optional<Offer>& offer,
                         Specializace answer);

// The alignment list's item `item` chosen by hand on `before`.
std::string checkAlignmentEdit(const TPostava& before, const TPostava& after, int item);

}  // namespace kex::testing
