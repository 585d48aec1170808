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
struct Pole {
  std::size_t od;
  std::size_t delka;
};

namespace pole {
inline constexpr Pole Jmeno{offsetof(TPostava, jmeno), sizeof(TPostava::jmeno)};
inline constexpr Pole Povolani{offsetof(TPostava, povolani), 1};
inline constexpr Pole Uroven{offsetof(TPostava, uroven), 1};
inline constexpr Pole Zivoty{offsetof(TPostava, zivoty), 1};
inline constexpr Pole Zkusenost{offsetof(TPostava, zkusenost), sizeof(TPostava::zkusenost)};
inline constexpr Pole Pohlavi{offsetof(TPostava, pohlavi), 1};
inline constexpr Pole Vlastnosti{offsetof(TPostava, vlastnosti), sizeof(TPostava::vlastnosti)};
inline constexpr Pole Presvedceni{offsetof(TPostava, presvedceni), 1};
}  // namespace pole

// Whether the two records differ in no byte outside the given fields, padding included.
bool sameExcept(const TPostava& a, const TPostava& b, std::initializer_list<Pole> pole);

// What every character the program made keeps, whatever commands came since: its codes, level,
// experience, attributes, alignment, sex and hit points by the rules, and the fresh record's traits.
std::string checkRules(const TPostava& p);

// "Opakuj hod" or the probe on `pred`: `po` is a level-1 character of the basic class, rolled
// by the tables; every other byte is kept.
std::string checkRolled(const TPostava& pred, const TPostava& po);

// The two names the specialisation question offered, in Windows-1250.
struct Nabidka {
  std::string prvni;
  std::string druha;
};

// One "Zvyš úroveň" from `pred` to `po`: the question asked with `nabidka` (none when it was not
// asked) and answered with `odpoved`.
std::string checkLevelUp(const TPostava& pred, const TPostava& po, const std::optional<Nabidka>& nabidka,
                         Specializace odpoved);

// The alignment list's item `polozka` chosen by hand on `pred`.
std::string checkAlignmentEdit(const TPostava& pred, const TPostava& po, int polozka);

}  // namespace kex::testing
