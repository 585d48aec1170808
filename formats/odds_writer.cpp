/*
 * Turns exact counts of outcomes into display rows, quartiles and three kinds of text: aligned
 * columns, CSV and JSON. Sums and comparisons stay in Natural, and only the shares are rounded.
 * The writers keep no state between calls: each call appends one whole table or document to the
 * caller's string. Their distribution methods get their rows from oddsRows, while summaries takes
 * figures already computed, as oddsSummary makes them. The classes are local to this file and are
 * reached through the factories at its end.
 */
#include "formats/odds_writer.h"

#include <algorithm>

#include "formats/shown_names.h"

namespace kex::formats {

std::vector<OddsRow> oddsRows(const RozlozeniNejlepsiho& vx) {
  std::vector<OddsRow> rows;
  rows.reserve(vx.pocty.size());
  // The exact sum of the counts below the current value. Counts of 1, 2 and 1 give 0, 1 and 3
  // below, and 1, 3 and 4 at most. Each share is rounded from its own exact sum, so rounding
  // errors do not pile up; the price is that a row's share and share below may not add up exactly
  // to its share at most.
  Natural pod(0);
  for (std::size_t i = 0; i < vx.pocty.size(); ++i) {
    const Natural naNejvys = pod + vx.pocty[i];
    rows.push_back({vx.od + static_cast<std::int64_t>(i), vx.pocty[i], roundedShare(vx.pocty[i], vx.celkem, ShareUnits),
                    roundedShare(pod, vx.celkem, ShareUnits), roundedShare(naNejvys, vx.celkem, ShareUnits)});
    // Moved on only after the row is made, which still needs the sum without its own count.
    pod = naNejvys;
  }
  return rows;
}

std::string shareText(std::uint32_t millionths) {
  // The remainder loses its leading zeros and gets them back below: 1234 becomes "0.001234", and
  // 1000000 becomes "1.000000". The 6 is the number of decimals ShareUnits stands for and must
  // change with it; the remainder never has more digits, so the subtraction cannot wrap.
  std::string digits = std::to_string(millionths % ShareUnits);
  return std::to_string(millionths / ShareUnits) + "." + std::string(6 - digits.size(), '0') + digits;
}

OddsSummary oddsSummary(std::uint8_t rasa, std::uint8_t povolani, std::uint64_t nejlepsiZ,
                        const RozlozeniNejlepsiho& vx) {
  // The lowest value with at least ctvrtin quarters of the outcomes at most it.
  const auto kvartil = [&vx](std::uint64_t ctvrtin) {
    // Both sides are kept multiplied by 4, so no division rounds the limit. With counts 1, 2 and 1
    // from value 10, the first quartile needs 4 and 1 * 4 reaches it at 10; the median needs 8,
    // which 3 * 4 reaches at 11; the third needs 12 and is also 11.
    const Natural potreba = vx.celkem * Natural(ctvrtin);
    Natural naNejvys(0);
    for (std::size_t i = 0; i < vx.pocty.size(); ++i) {
      naNejvys += vx.pocty[i];
      if (naNejvys * Natural(4) >= potreba) return vx.od + static_cast<std::int64_t>(i);
    }
    // Not reached when celkem is the sum of the counts, as the last value then holds all four
    // quarters.
    return vx.max();
  };
  return {rasa, povolani, nejlepsiZ, vx.min(), kvartil(1), kvartil(2), kvartil(3), vx.max()};
}

namespace {

// The width counts characters, not bytes: UTF-8 continuation bytes (10xxxxxx) are left out, so an
// accented letter of two bytes takes one column. Text longer than the width is returned whole; the
// condition keeps the unsigned difference from wrapping.
std::string padded(const std::string& utf8, std::size_t sirka, bool vpravo = false) {
  std::size_t znaku = 0;
  for (const char c : utf8) znaku += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
  const std::string mezery(sirka > znaku ? sirka - znaku : 0, ' ');
  return vpravo ? mezery + utf8 : utf8 + mezery;
}

std::string rolls(std::uint64_t nejlepsiZ) {
  return nejlepsiZ == 1 ? "one roll" : "the best of " + std::to_string(nejlepsiZ) + " rolls";
}

// A caption, then a column per figure, the numbers to the right.
class TxtOddsWriter final : public OddsWriter {
 public:
  void distribution(std::string& out, const OddsDistribution& d) override {
    const ShownNames& n = shownNames();
    out += n.rasa[d.rasa] + " " + n.povolani[d.povolani] + ", " + rolls(d.nejlepsiZ) + ": " + d.vx.celkem.toString() +
           " outcomes\n";
    const std::vector<OddsRow> rows = oddsRows(d.vx);
    // At least the length of the heading "outcomes", and more when a count is longer. The rows are
    // therefore gone through once to measure and once to write.
    std::size_t sirka = 8;
    for (const OddsRow& r : rows) sirka = std::max(sirka, r.outcomes.toString().size());
    out += padded("vx", 4, true) + "  " + padded("outcomes", sirka, true) + "     share  share_below  share_at_most\n";
    for (const OddsRow& r : rows)
      out += padded(std::to_string(r.vx), 4, true) + "  " + padded(r.outcomes.toString(), sirka, true) + "  " +
             padded(shareText(r.share), 8, true) + "  " + padded(shareText(r.shareBelow), 11, true) + "  " +
             padded(shareText(r.shareAtMost), 13, true) + "\n";
  }
  void summaries(std::string& out, std::span<const OddsSummary> rows) override {
    // The headings are spaced by hand to the widths used below: 10, 12, 5, 5, 8, 5 and 5. A change
    // to one needs the other.
    out += padded("race", 10) + padded("class", 12) + "  min   q1  median   q3  max\n";
    for (const OddsSummary& s : rows)
      out += padded(shownNames().rasa[s.rasa], 10) + padded(shownNames().povolani[s.povolani], 12) +
             padded(std::to_string(s.min), 5, true) + padded(std::to_string(s.q1), 5, true) +
             padded(std::to_string(s.median), 8, true) + padded(std::to_string(s.q3), 5, true) +
             padded(std::to_string(s.max), 5, true) + "\n";
  }
};

// The names as they are: they come from the rules' tables, which need no quoting.
class CsvOddsWriter final : public OddsWriter {
 public:
  void distribution(std::string& out, const OddsDistribution& d) override {
    out += "vx,outcomes,share,share_below,share_at_most\r\n";
    for (const OddsRow& r : oddsRows(d.vx))
      out += std::to_string(r.vx) + "," + r.outcomes.toString() + "," + shareText(r.share) + "," +
             shareText(r.shareBelow) + "," + shareText(r.shareAtMost) + "\r\n";
  }
  void summaries(std::string& out, std::span<const OddsSummary> rows) override {
    // K has a column here, unlike in the text table, whose summary does not show it.
    out += "race,class,best_of,vx_min,vx_q1,vx_median,vx_q3,vx_max\r\n";
    for (const OddsSummary& s : rows)
      out += shownNames().rasa[s.rasa] + "," + shownNames().povolani[s.povolani] + "," + std::to_string(s.nejlepsiZ) +
             "," + std::to_string(s.min) + "," + std::to_string(s.q1) + "," + std::to_string(s.median) + "," +
             std::to_string(s.q3) + "," + std::to_string(s.max) + "\r\n";
  }
};

// An object opened with the race, the class and K.
std::string pair(std::uint8_t rasa, std::uint8_t povolani, std::uint64_t nejlepsiZ) {
  // The object is left open for the caller to add its members and the closing brace. The names go
  // in with no quotes around them, so json() has to supply its own.
  const ShownNames& n = shownNames();
  return "{\"race\":{\"code\":" + std::to_string(rasa) + ",\"name\":" + n.rasa.json(rasa) +
         "},\"class\":{\"code\":" + std::to_string(povolani) + ",\"name\":" + n.povolani.json(povolani) +
         "},\"best_of\":" + std::to_string(nejlepsiZ);
}

// The counts are JSON's integers however long; the shares its numbers.
class JsonOddsWriter final : public OddsWriter {
 public:
  void distribution(std::string& out, const OddsDistribution& d) override {
    out += pair(d.rasa, d.povolani, d.nejlepsiZ) + ",\"outcomes\":" + d.vx.celkem.toString() + ",\"rows\":[";
    // What goes before the next row: a line break for the first, a comma and a line break
    // afterwards. No comma can thus trail the last row, which JSON forbids.
    const char* mezi = "\n";
    for (const OddsRow& r : oddsRows(d.vx)) {
      out += mezi;
      out += "{\"vx\":" + std::to_string(r.vx) + ",\"outcomes\":" + r.outcomes.toString() +
             ",\"share\":" + shareText(r.share) + ",\"share_below\":" + shareText(r.shareBelow) +
             ",\"share_at_most\":" + shareText(r.shareAtMost) + "}";
      mezi = ",\n";
    }
    out += "\n]}\n";
  }
  void summaries(std::string& out, std::span<const OddsSummary> rows) override {
    out += "[";
    const char* mezi = "\n";
    for (const OddsSummary& s : rows) {
      out += mezi;
      out += pair(s.rasa, s.povolani, s.nejlepsiZ) + ",\"vx_min\":" + std::to_string(s.min) +
             ",\"vx_q1\":" + std::to_string(s.q1) + ",\"vx_median\":" + std::to_string(s.median) +
             ",\"vx_q3\":" + std::to_string(s.q3) + ",\"vx_max\":" + std::to_string(s.max) + "}";
      mezi = ",\n";
    }
    // The summaries are a bare array, while a distribution is an object with its rows inside. With
    // no rows this would still close a valid empty array.
    out += "\n]\n";
  }
};

}  // namespace

std::unique_ptr<OddsWriter> txtOddsWriter() { return std::make_unique<TxtOddsWriter>(); }
std::unique_ptr<OddsWriter> csvOddsWriter() { return std::make_unique<CsvOddsWriter>(); }
std::unique_ptr<OddsWriter> jsonOddsWriter() { return std::make_unique<JsonOddsWriter>(); }

}  // namespace kex::formats
