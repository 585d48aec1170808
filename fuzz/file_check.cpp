/*
 * Writes arbitrary bytes out as a character file, loads them and drives the engine over the
 * resulting record, returning the first broken rule as text, or an empty string. CheckFile tests
 * the load itself and a save of the untouched record; checkLoaded then goes through the sheet,
 * export, hand edits, level-ups, re-roll and probe. Steps that change a record work on a copy, so
 * each group starts from the loaded one. The edits, the clock and the seed of the level-ups are
 * taken from a hash of the input, so the same file leads to the same choices.
 */
#include "fuzz/file_check.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

#include "engine/generovani.h"
#include "engine/list_postavy.h"
#include "engine/random.h"
#include "engine/rozmezi.h"
#include "engine/upravy.h"
#include "engine/uroven.h"
#include "files/export.h"
#include "files/soubor.h"
#include "model/cp1250.h"
#include "model/konst.h"
#include "tests/support/bytes.h"
#include "tests/support/rules.h"
#include "tests/support/temp_folder.h"

namespace kex::fuzz {
namespace {

namespace fs = std::filesystem;
using testing::bytesOf;
using testing::readBytes;
using testing::sameExcept;

// 24 × 60 × 60 × 1000; the clock's time is drawn from 0 up to one less than this.
constexpr std::uint32_t MsZaDen = 86'400'000;

// 64-bit FNV-1a: the xor comes before the multiplication, and the product is meant to wrap. The
// checks cut their choices from different bits of the result.
std::uint64_t fnv1a(std::span<const std::uint8_t> bytes) {
  std::uint64_t h = 14695981039346656037ULL;
  for (const std::uint8_t b : bytes) h = (h ^ b) * 1099511628211ULL;
  return h;
}

// Everything below checks one rule and returns what broke, or "".
using Vysledek = std::string;

// Draws the sheet for the four combinations of zvyrazni and button1; apart from the highlight, the
// expected fields are the same in each. krok names the step in the message.
Vysledek checkSheet(const TPostava& p, std::string_view krok) {
  for (const std::uint8_t zvyrazni : {0, 1}) {
    for (const bool button1 : {false, true}) {
      const ListPostavy l = ZobrazPostavu(p, zvyrazni, button1);
      const std::string kde = std::string(krok) + ": sheet ";
      if (l.Edit1 != cp1250::decode(p.jmeno.text())) return kde + "Edit1 is not the stored name";
      if (l.show_rasa != cp1250::decode(NazevRasy(p.rasa)) || l.show_povo != cp1250::decode(NazevPovolani(p.povolani)))
        return kde + "names of race or class";
      if (l.show_urov != std::to_string(p.uroven)) return kde + "show_urov";
      if (l.show_hp != std::to_string(p.zivoty)) return kde + "show_hp";
      // The list counts from 0 and the codes from 1, so code 3 selects item 2; an invalid code
      // selects nothing, −1. The sex below needs no shift, its codes starting at 0.
      if (l.presved != (JePresvedceni(p.presvedceni) ? p.presvedceni - 1 : -1)) return kde + "presved";
      if (l.pohlav != (JePohlavi(p.pohlavi) ? p.pohlavi : -1)) return kde + "pohlav";
      const auto vx = IndexVX(p);
      if (l.show_total != (vx ? "Index: " + std::to_string(*vx) : std::string("Index: ?"))) return kde + "show_total";
      // Checked one way only: a highlight needs all three conditions, but its absence is no error
      // even when they hold.
      if (l.zvyraznit && (zvyrazni == 0 || !button1 || p.uroven != 1)) return kde + "highlight without its conditions";
    }
  }
  return {};
}

// A sheet line: its bytes up to CR LF, with no other CR or LF inside.
bool takeLine(std::string_view& text, std::string_view* line = nullptr) {
  const std::size_t konec = text.find("\r\n");
  if (konec == std::string_view::npos) return false;
  const std::string_view radek = text.substr(0, konec);
  if (line) *line = radek;
  // Steps over the line and its CR LF even if the line is rejected below; radek has its own
  // pointer and length, so it stays intact.
  text.remove_prefix(konec + 2);
  return radek.find_first_of("\r\n") == std::string_view::npos;
}

Vysledek checkExport(const TPostava& p, const fs::path& slozka, std::string_view krok) {
  const std::string kde = std::string(krok) + ": export ";
  const std::string text = TextExportu(p);
  // The name is written as it is stored, CR and LF included; every other line is the program's.
  static constexpr auto Stitek = cp1250::text("Jméno: ");
  const std::string jmenoRadek = std::string(Stitek.view()) + std::string(p.jmeno.text()) + "\r\n";
  std::string_view zbytek = text;
  for (int i = 0; i < 3; ++i) {
    if (!takeLine(zbytek)) return kde + "lines 1..3";
  }
  // Compared as one piece, not by takeLine: a stored name "A\r\nB" would count as two lines there
  // and shift the numbers of those after it.
  if (!zbytek.starts_with(jmenoRadek)) return kde + "line 4 is not the name";
  zbytek.remove_prefix(jmenoRadek.size());
  for (int i = 5; i <= 13; ++i) {
    if (!takeLine(zbytek)) return kde + "line " + std::to_string(i);
  }
  if (!zbytek.empty()) return kde + "more than 13 lines";

  const fs::path cesta = slozka / "export.txt";
  if (const IoKod kod = ExportujPostavu(p, cesta)) return kde + "failed with " + std::to_string(kod);
  // The path is the same in each call, so a longer file left by an earlier export must have been
  // replaced whole.
  if (readBytes(cesta) != text) return kde + "file differs from its text";
  return {};
}

// Saves the record and loads the file again: the same 508 bytes both ways.
Vysledek checkRoundTrip(const TPostava& p, const fs::path& slozka, std::string_view krok) {
  const std::string kde = std::string(krok) + ": ";
  const fs::path cesta = slozka / "ulozena.kex";
  if (const IoKod kod = UlozPostavu(p, cesta)) return kde + "save failed with " + std::to_string(kod);
  // The file is compared before it is loaded, so that an error in saving is not reported as one in
  // loading.
  if (readBytes(cesta) != bytesOf(p)) return kde + "saved bytes are not the record";
  TPostava zpet{};
  if (const IoKod kod = NactiPostavu(zpet, cesta))
    return kde + "load of a saved file failed with " + std::to_string(kod);
  if (bytesOf(zpet) != bytesOf(p)) return kde + "loaded record differs from the saved one";
  return {};
}

// Makes three edits in a row on one copy: name, alignment, sex. Each is compared with the record
// just before it, so a change to an unrelated field is laid to the edit that made it. bytes must
// not be empty, as its size is a divisor; CheckFile passes on only files of at least a whole
// record.
Vysledek checkEdits(const TPostava& p, std::span<const std::uint8_t> bytes, std::uint64_t h) {
  TPostava q = p;
  // A name from the file's own bytes, up to 45 of them, so that both short and over-long ones occur.
  const std::size_t od = h % bytes.size();
  // A length of 0 to 45, cut at the end of the input: with 508 bytes and od at 500, a drawn 45
  // becomes 8.
  const std::size_t delka = std::min<std::size_t>((h >> 8) % 46, bytes.size() - od);
  const std::string_view jmeno(reinterpret_cast<const char*>(bytes.data()) + od, delka);
  ZmenJmeno(q, jmeno);
  if (q.jmeno.text() != jmeno.substr(0, q.jmeno.capacity)) return "name edit: not the first 40 bytes";
  if (!sameExcept(p, q, {testing::field::Jmeno})) return "name edit: changed more than the name";
  if (auto e = checkSheet(q, "name edit"); !e.empty()) return e;

  const TPostava predPresvedcenim = q;
  const int polozka = static_cast<int>((h >> 16) % 7) - 1;  // −1..5: the list's items and either side
  ZmenPresvedceni(q, polozka);
  if (auto e = testing::checkAlignmentEdit(predPresvedcenim, q, polozka); !e.empty()) return e;

  const TPostava predPohlavim = q;
  const int pohlavi = static_cast<int>((h >> 24) % 4) - 1;  // −1..2
  ZmenPohlavi(q, pohlavi);
  // Only 0 and 1 are taken over; −1 and 2 must leave the old code, even when the file held an
  // invalid one.
  const std::uint8_t ocekavane =
      pohlavi == 0 || pohlavi == 1 ? static_cast<std::uint8_t>(pohlavi) : predPohlavim.pohlavi;
  if (q.pohlavi != ocekavane) return "sex edit";
  if (!sameExcept(predPohlavim, q, {testing::field::Pohlavi})) return "sex edit changed more than the sex";
  return checkSheet(q, "hand edits");
}

// Raises a copy of the record past the highest level, giving the same answer whenever a
// specialization is offered. The three calls from checkLoaded share h and so the seed, and differ
// only in the answer.
Vysledek checkLevels(const TPostava& p, Specializace odpoved, std::uint64_t h, const fs::path& slozka) {
  const std::string kde = "level up (answer " + std::to_string(static_cast<int>(odpoved)) + "): ";
  SystemRandom nahoda;
  nahoda.reseed(static_cast<std::uint32_t>(h >> 32));
  TPostava q = p;
  std::optional<testing::Offer> nabidka;
  // Notes what was offered, so that checkLevelUp can judge the question as well as the result;
  // nabidka stays empty when nothing was asked.
  const OtazkaSpecializace otazka = [&](std::string_view prvni, std::string_view druha) {
    nabidka = testing::Offer{std::string(prvni), std::string(druha)};
    return odpoved;
  };
  // More passes than a character of level 1 needs, so that raising one already at the top is
  // checked too.
  for (int krok = 0; krok <= NejvyssiUroven + 2; ++krok) {
    const TPostava pred = q;
    // Without this an offer from an earlier level would pass for one made at this level.
    nabidka.reset();
    ZvysUroven(q, nahoda, otazka);
    if (auto e = testing::checkLevelUp(pred, q, nabidka, odpoved); !e.empty()) return kde + e;
  }
  // The maximum allows for a file whose level is already above the highest: it must stay as it
  // was. A record with an unknown class is exempt.
  if (JePovolani(p.povolani) && q.uroven != std::max(p.uroven, NejvyssiUroven))
    return kde + "did not reach the highest level";
  if (auto e = checkSheet(q, kde); !e.empty()) return e;
  return checkRoundTrip(q, slozka, kde);
}

Vysledek checkLoaded(const TPostava& p, std::span<const std::uint8_t> bytes, const fs::path& slozka) {
  const std::uint64_t h = fnv1a(bytes);
  const FixedDayClock hodiny(static_cast<std::uint32_t>(h % MsZaDen));
  SystemRandom nahoda;

  if (auto e = checkSheet(p, "loaded"); !e.empty()) return e;
  if (auto e = checkExport(p, slozka, "loaded"); !e.empty()) return e;
  if (auto e = checkEdits(p, bytes, h); !e.empty()) return e;
  // The answers include Zadna, so declining both specializations is tried as well.
  for (const Specializace odpoved : {Specializace::Prvni, Specializace::Druha, Specializace::Zadna}) {
    if (auto e = checkLevels(p, odpoved, h, slozka); !e.empty()) return e;
  }

  TPostava q = p;
  const bool hozeno = OpakujHod(q, nahoda, hodiny);
  // LzeHazet is asked about p, which is unchanged, since q may already hold the new roll.
  if (hozeno != LzeHazet(p)) return "re-roll: answer";
  if (!hozeno && bytesOf(q) != bytesOf(p)) return "re-roll changed a record it cannot roll";
  if (hozeno) {
    if (auto e = testing::checkRolled(p, q); !e.empty()) return "re-roll: " + e;
    if (auto e = checkSheet(q, "re-roll"); !e.empty()) return e;
    if (auto e = checkExport(q, slozka, "re-roll"); !e.empty()) return e;
    if (auto e = checkRoundTrip(q, slozka, "re-roll"); !e.empty()) return e;
  }

  // Back to the loaded record, so that the probe does not start from the re-rolled one.
  q = p;
  const auto rozmezi = ZjistiRozmeziVX(q, nahoda, hodiny);
  if (rozmezi.has_value() != LzeHazet(p)) return "probe: answer";
  // A refused probe ends the checks here: with the record untouched that is a pass, and there is
  // no caption to read.
  if (!rozmezi) return bytesOf(q) != bytesOf(p) ? "probe changed a record it cannot roll" : "";
  if (auto e = testing::checkRolled(p, q); !e.empty()) return "probe: " + e;
  long long min = 0;
  long long max = 0;
  // sscanf alone would accept text after the second number, as in "VX: 1 - 20x", or leading zeros;
  // building the caption again from the two numbers and comparing it rules these out.
  if (std::sscanf(rozmezi->c_str(), "VX: %lld - %lld", &min, &max) != 2 ||
      *rozmezi != "VX: " + std::to_string(min) + " - " + std::to_string(max))
    return "probe: caption \"" + *rozmezi + "\"";
  const std::int64_t vx = *IndexVX(q);
  // The probe leaves a character in q, whose index must lie within the range, both ends included.
  if (min > vx || vx > max) return "probe: the kept character lies outside the range";
  return checkSheet(q, "probe");
}

}  // namespace

// Expects an existing folder it can write to and reuses fixed file names there, so calls running
// at the same time need folders of their own. An empty result means that no rule was broken.
std::string CheckFile(std::span<const std::uint8_t> bytes, const fs::path& folder) {
  const fs::path cesta = folder / "postava.kex";
  if (!testing::writeBytes(cesta, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}))
    return "cannot write the input file";

  // The record holds a character already, as when the user loads over one.
  TPostava p{};
  SystemRandom nahoda;
  NovaPostava(p, 2, 3, nahoda, FixedDayClock(0));
  // Kept to show that a failed load leaves the earlier character whole, not partly overwritten.
  const TPostava predtim = p;

  const IoKod kod = NactiPostavu(p, cesta);
  // A file shorter than a record must be refused; once that is confirmed the input passes, as
  // there is no loaded record to check further.
  if (bytes.size() < VelikostPostavy) {
    if (kod != ioReadBeyondEnd) return "a short file loaded with " + std::to_string(kod);
    if (bytesOf(p) != bytesOf(predtim)) return "a short file changed the record";
    return {};
  }
  if (kod != ioOk) return "load failed with " + std::to_string(kod);
  // Bytes after the record are allowed and ignored. The comparison is of raw memory, so it also
  // requires TPostava to be laid out just as the file is.
  if (std::memcmp(&p, bytes.data(), VelikostPostavy) != 0) return "the record is not the file's first 508 bytes";

  // Nothing changed it yet: saving writes the loaded bytes back.
  if (auto e = checkRoundTrip(p, folder, "loaded"); !e.empty()) return e;
  // Gets the whole input, not just the record, so trailing bytes still influence the hash and can
  // end up in the edited name.
  return checkLoaded(p, bytes, folder);
}

}  // namespace kex::fuzz
