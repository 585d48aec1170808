// svg: the histogram of one distribution, a bar per VX value, or a box per race and class (range,
// quartiles and median), as SVG 1.1 of its own making.
#include <algorithm>
#include <charconv>

#include "formats/odds_writer.h"
#include "formats/shown_names.h"

namespace kex::formats {

namespace {

constexpr double Sirka = 640;
constexpr double Vyska = 320;
constexpr double Vlevo = 50;  // room for the shares' axis
constexpr double Vpravo = 10;
constexpr double Nahore = 40;  // the caption
constexpr double Dole = 40;    // the values' axis

std::string number(double x) {
  char text[32];
  const auto r = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed, 1);
  return {text, r.ptr};
}

// Text and attributes alike.
std::string escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string label(double x, double y, const char* anchor, const std::string& text) {
  return "<text x=\"" + number(x) + "\" y=\"" + number(y) + "\" text-anchor=\"" + anchor + "\">" + escaped(text) +
         "</text>\n";
}

// The document's start, a white page of the width and height with its caption.
void begin(std::string& out, double vyska, const std::string& nadpis) {
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + number(Sirka) + "\" height=\"" +
         number(vyska) + "\" viewBox=\"0 0 " + number(Sirka) + " " + number(vyska) +
         "\" font-family=\"sans-serif\" font-size=\"12\">\n";
  out += "<title>" + escaped(nadpis) + "</title>\n";
  out += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  out += label(Sirka / 2, 24, "middle", nadpis);
}

std::string line(double x1, double y1, double x2, double y2) {
  return "<line x1=\"" + number(x1) + "\" y1=\"" + number(y1) + "\" x2=\"" + number(x2) + "\" y2=\"" + number(y2) +
         "\"/>\n";
}

class SvgOddsWriter final : public OddsWriter {
 public:
  void distribution(std::string& out, const OddsDistribution& d) override {
    const std::vector<OddsRow> rows = oddsRows(d.vx);
    std::uint32_t nejvic = 1;
    for (const OddsRow& r : rows) nejvic = std::max(nejvic, r.share);
    const std::string nadpis = "VX: " + shownNames().rasa[d.rasa] + " " + shownNames().povolani[d.povolani] +
                               (d.nejlepsiZ == 1 ? "" : ", the best of " + std::to_string(d.nejlepsiZ) + " rolls");
    begin(out, Vyska, nadpis);

    const double plocha = Vyska - Nahore - Dole;
    const double sloupec = (Sirka - Vlevo - Vpravo) / static_cast<double>(rows.size());
    const double dno = Vyska - Dole;
    out += "<g fill=\"steelblue\">\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const double h = plocha * rows[i].share / nejvic;
      out += "<rect x=\"" + number(Vlevo + sloupec * static_cast<double>(i)) + "\" y=\"" + number(dno - h) +
             "\" width=\"" + number(std::max(sloupec - 1, 0.5)) + "\" height=\"" + number(h) + "\"><title>VX " +
             std::to_string(rows[i].vx) + ": " + shareText(rows[i].share) + "</title></rect>\n";
    }
    out += "</g>\n";
    out += "<line x1=\"" + number(Vlevo) + "\" y1=\"" + number(dno) + "\" x2=\"" + number(Sirka - Vpravo) + "\" y2=\"" +
           number(dno) + "\" stroke=\"black\"/>\n";
    out += label(Vlevo, dno + 16, "start", std::to_string(rows.front().vx));
    out += label(Sirka - Vpravo, dno + 16, "end", std::to_string(rows.back().vx));
    out += label(Sirka / 2, dno + 32, "middle", "VX");
    out += label(Vlevo - 4, Nahore + 4, "end", shareText(nejvic));
    out += label(Vlevo - 4, dno, "end", "0");
    out += "</svg>\n";
  }
  // A row per pair: its range as a line, the quartiles as a box, the median as a stroke across.
  void summaries(std::string& out, std::span<const OddsSummary> rows) override {
    constexpr double Popisky = 170;  // the pairs' names
    constexpr double Radek = 14;
    std::int64_t od = rows.front().min;
    std::int64_t po = rows.front().max;
    for (const OddsSummary& r : rows) {
      od = std::min(od, r.min);
      po = std::max(po, r.max);
    }
    const double sirka = Sirka - Popisky - Vpravo;
    const auto x = [&](std::int64_t vx) {
      return Popisky + sirka * static_cast<double>(vx - od) / static_cast<double>(std::max<std::int64_t>(po - od, 1));
    };
    const double vyska = Nahore + Radek * static_cast<double>(rows.size()) + Dole;
    const std::uint64_t k = rows.front().nejlepsiZ;
    begin(out, vyska, "VX of every race and class" + (k == 1 ? "" : ", the best of " + std::to_string(k) + " rolls"));
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const OddsSummary& r = rows[i];
      const double y = Nahore + Radek * static_cast<double>(i);
      const std::string nazev = shownNames().rasa[r.rasa] + " " + shownNames().povolani[r.povolani];
      out += label(Popisky - 6, y + Radek - 3, "end", nazev);
      out += "<g stroke=\"black\"><title>" + escaped(nazev) + ": " + std::to_string(r.min) + ", " +
             std::to_string(r.q1) + ", " + std::to_string(r.median) + ", " + std::to_string(r.q3) + ", " +
             std::to_string(r.max) + "</title>\n";
      out += line(x(r.min), y + Radek / 2, x(r.max), y + Radek / 2);
      out += "<rect x=\"" + number(x(r.q1)) + "\" y=\"" + number(y + 2) + "\" width=\"" +
             number(std::max(x(r.q3) - x(r.q1), 1.0)) + "\" height=\"" + number(Radek - 4) +
             "\" fill=\"steelblue\"/>\n";
      out += line(x(r.median), y + 1, x(r.median), y + Radek - 1);
      out += "</g>\n";
    }
    const double dno = vyska - Dole;
    out += label(Popisky, dno + 16, "start", std::to_string(od));
    out += label(Sirka - Vpravo, dno + 16, "end", std::to_string(po));
    out += label(Popisky + sirka / 2, dno + 16, "middle", "VX: range, quartiles, median");
    out += "</svg>\n";
  }
};

}  // namespace

std::unique_ptr<OddsWriter> svgOddsWriter() { return std::make_unique<SvgOddsWriter>(); }

}  // namespace kex::formats
