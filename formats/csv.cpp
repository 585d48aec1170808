/*
 * Writes characters, or probed ranges, as comma-separated rows. The caller's string receives the
 * header from begin and then a row per call, so begin has to come first. Free text passes through
 * text(), which decides on quoting, while numbers are appended bare. The character writer keeps
 * its name and percentile caches from row to row.
 */
#include "formats/csv.h"

#include <algorithm>
#include <optional>

#include "engine/nazvy.h"
#include "formats/percentile.h"
#include "formats/shown_names.h"

namespace kex::formats {

namespace {

// A name a spreadsheet would read as a formula starts with an apostrophe.
void text(std::string& out, std::string_view t) {
  // Empty text has no front to read; '\0' stands in and matches no formula sign, so the field
  // stays empty.
  const auto prvni = t.empty() ? '\0' : t.front();
  const bool vzorec = prvni == '=' || prvni == '+' || prvni == '-' || prvni == '@' || prvni == '\t' || prvni == '\r';
  if (!vzorec &&
      std::none_of(t.begin(), t.end(), [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; })) {
    out += t;
    return;
  }
  out += '"';
  // The apostrophe goes inside the quotes, and inner quotes are doubled: =A"B becomes "'=A""B".
  if (vzorec) out += '\'';
  for (const char c : t) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

// A missing number is written as NeznamyNazev, so the column is still filled.
void optionalNumber(std::string& out, const std::optional<std::int64_t>& n) {
  if (n)
    appendNumber(out, *n);
  else
    out += NeznamyNazev;
}

class CsvWriter final : public Writer {
 public:
  explicit CsvWriter(Controls controls) : jmena_(controls) {}
  void begin(std::string& out) override {
    out +=
        "name,race,class,level,experience,hit_points,magic,"
        "strength,dexterity,constitution,intelligence,charisma,"
        "strength_bonus,dexterity_bonus,constitution_bonus,intelligence_bonus,charisma_bonus,"
        "alignment,sex,vx,vx_percent,vx_percentile\r\n";
  }

  // The fields must keep the order of the header in begin, as nothing else ties a value to its
  // column.
  void character(std::string& out, const TPostava& p) override {
    const ShownNames& n = shownNames();
    text(out, jmena_.utf8(p));
    out += ',';
    text(out, n.rasa[p.rasa]);
    out += ',';
    text(out, n.povolani[p.povolani]);
    out += ',';
    appendNumber(out, p.uroven);
    out += ',';
    appendNumber(out, p.zkusenost);
    out += ',';
    appendNumber(out, p.zivoty);
    out += ',';
    const MagickeBody magie = MagiePostavy(p);
    // Only the Body kind carries a number; the other kinds are written as words.
    if (magie.druh == MagickeBody::Druh::Body)
      appendNumber(out, magie.body);
    else
      text(out, magicText(magie.druh));
    // Two passes, because the header lists all the values before all the bonuses.
    for (const auto& v : p.vlastnosti) {
      out += ',';
      appendNumber(out, v.hodnota);
    }
    for (const auto& v : p.vlastnosti) {
      out += ',';
      appendNumber(out, v.bonus);
    }
    out += ',';
    text(out, n.presvedceni[p.presvedceni]);
    out += ',';
    text(out, n.pohlavi[p.pohlavi]);
    out += ',';
    // Kept in a variable because the percentile below needs it too.
    const std::optional<std::int64_t> vx = IndexVX(p);
    optionalNumber(out, vx);
    out += ',';
    optionalNumber(out, ProcentoVX(p));
    out += ',';
    // Without a percentile the field stays empty, but the comma before it is already written, so
    // the row keeps its width.
    if (const auto percentil = percentily_.tenths(p, vx)) appendTenths(out, *percentil);
    out += "\r\n";
  }

 private:
  NameCache jmena_;
  PercentileCache percentily_;
};

// The names as they are: the probe's come from the rules' tables, which need no quoting.
class CsvProbeWriter final : public ProbeWriter {
 public:
  void begin(std::string& out, std::size_t rows) override {
    (void)rows;
    out += "race,class,vx_min,vx_max\r\n";
  }
  void row(std::string& out, const ProbeRow& r) override {
    out += std::string(utf8::NazevRasy(r.rasa)) + "," + std::string(utf8::NazevPovolani(r.povolani)) + "," +
           std::to_string(r.meze.min) + "," + std::to_string(r.meze.max) + "\r\n";
  }
};

}  // namespace

std::unique_ptr<Writer> csvWriter(const WriterOptions& options) {
  return std::make_unique<CsvWriter>(options.controls);
}
std::unique_ptr<ProbeWriter> csvProbeWriter() { return std::make_unique<CsvProbeWriter>(); }

}  // namespace kex::formats
