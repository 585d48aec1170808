// What the text formats share: the sheet's names of codes and the characters' names in UTF-8,
// each made once, and numbers as text.
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/hodnoty.h"
#include "formats/writer.h"
#include "model/konst.h"

namespace kex::formats {

inline constexpr std::size_t MaxDigits = 20;  // the digits and sign of any 64-bit number

inline void appendNumber(std::string& out, std::int64_t n) {
  const std::size_t start = out.size();
  out.resize(start + MaxDigits);
  const auto r = std::to_chars(out.data() + start, out.data() + out.size(), n);
  out.resize(static_cast<std::size_t>(r.ptr - out.data()));
}

// One kind of the sheet's names for every code a byte can hold, in UTF-8 and as a JSON string
// (quotes included); "?" for the codes the tables give no name.
class NameColumn {
 public:
  explicit NameColumn(std::string_view (*nazev)(std::uint8_t));
  const std::string& operator[](std::uint8_t c) const { return utf8_[c].empty() ? neznamy_ : utf8_[c]; }
  const std::string& json(std::uint8_t c) const { return json_[c].empty() ? jsonNeznamy_ : json_[c]; }

 private:
  std::array<std::string, 256> utf8_;
  std::array<std::string, 256> json_;
  std::string neznamy_{NeznamyNazev};
  std::string jsonNeznamy_;
};

struct ShownNames {
  NameColumn rasa;
  NameColumn povolani;
  NameColumn presvedceni;
  NameColumn zkratka;  // of the alignment
  NameColumn pohlavi;
};

const ShownNames& shownNames();

// The texts the sheet shows for magic points that are no number, in UTF-8.
const std::string& magicText(MagickeBody::Druh druh);

// The characters' names in UTF-8. A batch repeats its names, or changes only their number, so
// the last one is kept.
class NameCache {
 public:
  explicit NameCache(Controls controls) : controls_(controls) {}
  // The name as text shows it, its control characters escaped for a terminal.
  const std::string& utf8(const TPostava& p) {
    if (p.jmeno.text() != bajty_) refresh(p);
    return utf8_;
  }
  // The same name as a JSON string, quotes included.
  const std::string& json(const TPostava& p) {
    if (p.jmeno.text() != bajty_) refresh(p);
    return json_;
  }

 private:
  void refresh(const TPostava& p);

  Controls controls_;
  std::string bajty_ = std::string(1, '\0');  // no name is this one byte long
  std::string utf8_;
  std::string json_;
};

}  // namespace kex::formats
