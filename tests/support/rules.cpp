/*
 * Judges a character record, alone or as a pair taken before and after one command, by working out
 * the expected values from the model's tables. The pair checks first use sameExcept to prove that
 * bytes the command does not own stayed put, then test the owned fields one by one. Each check
 * stops at the first mismatch, and later steps build on earlier ones, as when a code is
 * range-tested before it indexes a table.
 */
#include "tests/support/rules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "model/konst.h"

namespace kex::testing {

namespace {

using RecordBytes = std::array<unsigned char, VelikostPostavy>;

// Comparing raw bytes brings padding into the comparison, which a field-by-field one would miss.
// The record must not be larger than VelikostPostavy, the size of the array.
RecordBytes recordBytes(const TPostava& p) {
  RecordBytes b{};
  std::memcpy(b.data(), &p, sizeof p);
  return b;
}

// The attributes with their bonuses, the alignment within the race's limits and the starting
// hit points, as generation leaves them.
std::string checkAttributesAndAlignment(const TPostava& p) {
  for (const TVlastnost& v : p.vlastnosti) {
    // The range test comes first because the value itself is the index into Bonusy.
    if (v.hodnota < 1 || v.hodnota > 21) return "attribute value outside 1..21";
    if (v.bonus != Bonusy[static_cast<std::size_t>(v.hodnota)]) return "bonus not of its value";
  }
  if (!JePresvedceni(p.presvedceni)) return "alignment outside 1..5";
  if (!RasaMuzeMit(p.rasa, p.presvedceni)) return "an alignment the race cannot have";
  return {};
}

// The hit points a rolled level may add: a die, the class's addition and the Odolnost bonus,
// at least 1. Where a loaded record's values can wrap the byte, only "at least one" is sure.
bool rolledGain(const TPostava& before, int gain) {
  const ZivotyTridy& gains = ZivotyPovolani[ZakladniPovolani(before.povolani)];
  const std::int64_t bonus = before.vlastnost(Odolnost).bonus;
  // With a die of 6, an addition of 2 and a bonus of 1 the gain must lie in 4..9. With a bonus of
  // -4 the range -1..4 is raised to 1..4.
  const std::int64_t least = 1 + gains.pridavek + bonus;
  const std::int64_t most = gains.kostka + gains.pridavek + bonus;
  // With 250 hit points and a most of 9 the sum 259 no longer fits the byte, so the range is given
  // up and only a gain of 0 fails.
  if (before.zivoty + least < 0 || before.zivoty + most > 255) return gain != 0;
  return gain >= std::max<std::int64_t>(1, least) && gain <= std::max<std::int64_t>(1, most);
}

}  // namespace

bool sameExcept(const TPostava& a, const TPostava& b, std::initializer_list<Field> fields) {
  RecordBytes x = recordBytes(a);
  RecordBytes y = recordBytes(b);
  for (const Field p : fields) {
    // Zeroing the same range in both copies makes them equal there, so the whole-array comparison
    // speaks for the remaining bytes.
    std::fill_n(x.begin() + static_cast<std::ptrdiff_t>(p.offset), p.size, 0);
    std::fill_n(y.begin() + static_cast<std::ptrdiff_t>(p.offset), p.size, 0);
  }
  return x == y;
}

std::string checkRules(const TPostava& p) {
  if (!JeRasa(p.rasa)) return "race outside 0..6";
  if (!JePovolani(p.povolani)) return "class outside the class list";
  if (p.uroven < 1 || p.uroven > NejvyssiUroven) return "level outside 1 to the highest level";
  const std::uint8_t b = ZakladniPovolani(p.povolani);
  // Rows are levels counted from 1 and columns are basic classes, so a specialised class uses its
  // basic class's column. Two levels past the table give the last row plus twice
  // ZkusenostNadTabulkou.
  const std::int32_t zkusenost =
      p.uroven <= PosledniTabulkovaUroven
          ? Zkusenosti[p.uroven - 1][b]
          : Zkusenosti[PosledniTabulkovaUroven - 1][b] + ZkusenostNadTabulkou * (p.uroven - PosledniTabulkovaUroven);
  if (p.zkusenost != zkusenost) return "experience is not the table's";
  if (auto e = checkAttributesAndAlignment(p); !e.empty()) return e;
  if (!JePohlavi(p.pohlavi)) return "sex outside 0..1";
  // The lower bound holds at every level; the upper one is tested only at level 1, as later levels
  // add to the hit points.
  if (p.zivoty < 4 || (p.uroven == 1 && p.zivoty > 15)) return "hit points";
  // The length is stored apart from the text, so it can claim more bytes than the field has.
  if (p.jmeno.delka > decltype(TPostava::jmeno)::capacity) return "name longer than 40 bytes";
  for (const auto& rys : p.rysy) {
    if (rys.text() != ZadnyRys.view()) return "a trait text changed";
  }
  return {};
}

std::string checkRolled(const TPostava& before, const TPostava& after) {
  if (!sameExcept(
          before, after,
          {field::Povolani, field::Uroven, field::Zivoty, field::Zkusenost, field::Vlastnosti, field::Presvedceni}))
    return "a roll changed name, race, sex, traits or padding";
  // A specialised character falls back to its basic class. Passing this also settles the class
  // that indexes ZivotyPovolani below.
  if (after.povolani != ZakladniPovolani(before.povolani)) return "a roll did not go back to the basic class";
  if (after.uroven != 1 || after.zkusenost != 0) return "a roll is not at level 1 with 0 experience";
  if (auto e = checkAttributesAndAlignment(after); !e.empty()) return "a roll: " + e;
  // No die is involved at level 1, so the value must match exactly.
  if (after.zivoty != ZivotyPovolani[after.povolani].pocatecni + after.vlastnost(Odolnost).bonus)
    return "a roll's hit points are not the class's start with the Odolnost bonus";
  return {};
}

std::string checkLevelUp(const TPostava& before, const TPostava& after, const std::optional<Offer>& offer,
                         Specializace answer) {
  // A record with an unknown class or already at the highest level must come back byte for byte,
  // with no question asked.
  if (!JePovolani(before.povolani) || before.uroven >= NejvyssiUroven) {
    if (offer) return "level up asked on a record it cannot raise";
    return recordBytes(after) == recordBytes(before) ? "" : "level up changed a record it cannot raise";
  }
  if (!sameExcept(before, after, {field::Povolani, field::Uroven, field::Zivoty, field::Zkusenost}))
    return "level up changed a field it does not own";
  if (after.uroven != before.uroven + 1) return "level up did not add one level";

  // The question belongs to the step that reaches UrovenSpecializace, and only for a class that is
  // still basic; a character already specialised is not asked again.
  const bool asked = after.uroven == UrovenSpecializace && before.povolani < PocetZakladnichPovolani;
  // Past this line offer holds a value exactly when asked is true, which the dereferences below
  // depend on.
  if (offer.has_value() != asked) return "the specialisation was asked at the wrong level";
  std::uint8_t povolani = before.povolani;
  if (asked) {
    const auto specializace = SpecializacePovolani(before.povolani);
    if (offer->first != JmenaPovolani[specializace[0]].text() || offer->second != JmenaPovolani[specializace[1]].text())
      return "the specialisation was asked with the wrong names";
    // Zadna keeps the basic class, Prvni takes the first of the pair and any other answer the
    // second.
    if (answer != Specializace::Zadna) povolani = specializace[answer == Specializace::Prvni ? 0 : 1];
  }
  if (after.povolani != povolani) return "level up: not the class the answer gives";

  // Within the table the level alone decides. Above it the step is added to what the record held,
  // which need not be the table's sum, and the unsigned addition wraps where a signed one would be
  // undefined.
  const std::int32_t zkusenost =
      after.uroven <= PosledniTabulkovaUroven
          ? Zkusenosti[after.uroven - 1][ZakladniPovolani(after.povolani)]
          : static_cast<std::int32_t>(static_cast<std::uint32_t>(before.zkusenost) + ZkusenostNadTabulkou);
  if (after.zkusenost != zkusenost) return "level up: experience is not the table's";

  // Taken modulo 256, as the field is one byte: from 250 to 3 the difference -247 becomes a gain
  // of 9.
  const int gain = static_cast<std::uint8_t>(after.zivoty - before.zivoty);
  // Levels above PosledniHazenaUroven add a fixed amount by class; up to it the gain is a roll and
  // only its range can be checked.
  if (after.uroven > PosledniHazenaUroven ? gain != PevnyPridavekZivotu(after.povolani) : !rolledGain(before, gain))
    return "level up: hit points of the level";
  return {};
}

std::string checkAlignmentEdit(const TPostava& before, const TPostava& after, int item) {
  if (item < 0 || item >= PocetPresvedceni)
    return recordBytes(after) == recordBytes(before) ? "" : "an alignment edit outside the list changed the record";
  if (!sameExcept(before, after, {field::Presvedceni})) return "an alignment edit changed more than the alignment";
  if (!JePresvedceni(after.presvedceni)) return "an alignment edit left no alignment";
  if (!RasaMuzeMit(after.rasa, after.presvedceni)) return "an alignment edit gave an alignment the race cannot have";
  // List items count from 0 and alignments from 1. If item 2, alignment 3, is forbidden, 2 or 4
  // passes here; the test above has already ruled out a neighbour the race cannot have.
  const int chosen = item + 1;
  // A forbidden choice moves to its neighbour; any other is stored as chosen.
  if (RasaMuzeMit(after.rasa, static_cast<std::uint8_t>(chosen)) ? after.presvedceni != chosen
                                                                 : std::abs(after.presvedceni - chosen) != 1)
    return "an alignment edit did not store the choice";
  return {};
}

}  // namespace kex::testing
