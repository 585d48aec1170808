// svg: the histogram of one distribution, a bar per VX value, or a box per race and class (range,
// quartiles and median), as SVG 1.1 of its own making.
#include <algorithm>
#include <charconv>

#include "formats/odds_writer.h"
#include "formats/shown_names.h"

namespace kex::formats {

namespace {

// Both drawings share this width, but the height is for the histogram alone: summaries computes
// its own from the number of rows.
constexpr double Width = 640;
constexpr double Height = 320;
constexpr double Left = 70;  // room for the shares' axis
constexpr double Right = 10;
constexpr double Top = 40;     // the caption
constexpr double Bottom = 40;  // the values' axis

// to_chars ignores the locale, so the decimal sign is a point, as SVG requires, and 13.333 gives
// "13.3". It writes no terminating zero, hence the string made from two pointers.
std::string number(double x) {
  char text[32];
  const auto r = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed, 1);
  return {text, r.ptr};
}

// Text and attributes alike.
std::string escaped(const std::string& text) {
  std::string out;
  // Each character of the input is looked at once, so the "&" of an entity just added is not
  // escaped again. The bytes of a multi-byte UTF-8 character match no case and pass unchanged.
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

// The y is the text's baseline, and the anchor says which part of the text stands at x. The text
// is escaped here, so callers pass it raw; escaping it before would show the entities themselves.
std::string label(double x, double y, const char* anchor, const std::string& text) {
  return "<text x=\"" + number(x) + "\" y=\"" + number(y) + "\" text-anchor=\"" + anchor + "\">" + escaped(text) +
         "</text>\n";
}

// The document's start, a white page of the width and height with its caption.
void begin(std::string& out, double height, const std::string& caption) {
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  // The viewBox equals the width and height, so one unit of the coordinates is one pixel at the
  // natural size. The svg element stays open, and the caller must close it.
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + number(Width) + "\" height=\"" +
         number(height) + "\" viewBox=\"0 0 " + number(Width) + " " + number(height) +
         "\" font-family=\"sans-serif\" font-size=\"12\">\n";
  out += "<title>" + escaped(caption) + "</title>\n";
  // SVG paints in document order, so the page's background has to come before everything drawn on
  // it.
  out += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  out += label(Width / 2, 24, "middle", caption);
}

// Carries no stroke of its own: it is seen only inside a group that sets one, as in summaries.
std::string line(double x1, double y1, double x2, double y2) {
  return "<line x1=\"" + number(x1) + "\" y1=\"" + number(y1) + "\" x2=\"" + number(x2) + "\" y2=\"" + number(y2) +
         "\"/>\n";
}

class SvgOddsWriter final : public OddsWriter {
 public:
  void distribution(std::string& out, const OddsDistribution& d) override {
    const std::vector<OddsRow> rows = oddsRows(d.vx);
    // Starting from 1 keeps the division by it below valid even when every share was rounded to 0.
    std::uint32_t highest = 1;
    for (const OddsRow& r : rows) highest = std::max(highest, r.share);
    const std::string caption = "VX: " + shownNames().rasa[d.rasa] + " " + shownNames().povolani[d.povolani] +
                                (d.nejlepsiZ == 1 ? "" : ", the best of " + std::to_string(d.nejlepsiZ) + " rolls");
    begin(out, Height, caption);

    const double area = Height - Top - Bottom;
    // 560 units are divided among the values, so 56 values get 10 each. The distribution must hold
    // at least one value, both here and for the front and back taken below.
    const double column = (Width - Left - Right) / static_cast<double>(rows.size());
    const double base = Height - Bottom;
    out += "<g fill=\"steelblue\">\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // Bars are scaled to the highest share, not to 1: the tallest fills the 240 units of the
      // area, and one with half its share gets 120. As y grows downwards, a bar's top is at base -
      // h.
      const double h = area * rows[i].share / highest;
      // One unit of each column is left as a gap. Narrow columns keep a bar at least 0.5 wide: a
      // column of 1.2 would otherwise leave 0.2, and one under 1 a negative width, which SVG does
      // not allow.
      out += "<rect x=\"" + number(Left + column * static_cast<double>(i)) + "\" y=\"" + number(base - h) +
             "\" width=\"" + number(std::max(column - 1, 0.5)) + "\" height=\"" + number(h) + "\"><title>VX " +
             std::to_string(rows[i].vx) + ": " + shareText(rows[i].share) + "</title></rect>\n";
    }
    out += "</g>\n";
    out += "<line x1=\"" + number(Left) + "\" y1=\"" + number(base) + "\" x2=\"" + number(Width - Right) + "\" y2=\"" +
           number(base) + "\" stroke=\"black\"/>\n";
    out += label(Left, base + 16, "start", std::to_string(rows.front().vx));
    out += label(Width - Right, base + 16, "end", std::to_string(rows.back().vx));
    out += label(Width / 2, base + 32, "middle", "VX");
    out += label(Left - 4, Top + 4, "end", shareText(highest));
    out += label(Left - 4, base, "end", "0");
    out += "</svg>\n";
  }
  // A row per pair: its range as a line, the quartiles as a box, the median as a stroke across.
  void summaries(std::string& out, std::span<const OddsSummary> rows) override {
    constexpr double NameWidth = 170;  // the pairs' names
    constexpr double RowHeight = 14;
    // Needs the first row to exist, as the interface demands. All rows share one scale, so its
    // ends must be known before any row is drawn.
    std::int64_t lowest = rows.front().min;
    std::int64_t greatest = rows.front().max;
    for (const OddsSummary& r : rows) {
      lowest = std::min(lowest, r.min);
      greatest = std::max(greatest, r.max);
    }
    const double width = Width - NameWidth - Right;
    // Maps the lowest value to 170 and the greatest to 630: on a scale from 10 to 110, 60 falls at
    // 400. When all values are equal, the divisor of 1 puts them at 170 instead of dividing by
    // zero.
    const auto x = [&](std::int64_t vx) {
      return NameWidth + width * static_cast<double>(vx - lowest) /
                             static_cast<double>(std::max<std::int64_t>(greatest - lowest, 1));
    };
    const double height = Top + RowHeight * static_cast<double>(rows.size()) + Bottom;
    // The caption takes K from the first row alone, so the rows are expected to share it.
    const std::uint64_t k = rows.front().nejlepsiZ;
    begin(out, height, "VX of every race and class" + (k == 1 ? "" : ", the best of " + std::to_string(k) + " rolls"));
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const OddsSummary& r = rows[i];
      const double y = Top + RowHeight * static_cast<double>(i);
      const std::string name = shownNames().rasa[r.rasa] + " " + shownNames().povolani[r.povolani];
      out += label(NameWidth - 6, y + RowHeight - 3, "end", name);
      out += "<g stroke=\"black\"><title>" + escaped(name) + ": " + std::to_string(r.min) + ", " +
             std::to_string(r.q1) + ", " + std::to_string(r.median) + ", " + std::to_string(r.q3) + ", " +
             std::to_string(r.max) + "</title>\n";
      // The range goes first, the box over it and the median last, so that the box does not hide
      // the median.
      out += line(x(r.min), y + RowHeight / 2, x(r.max), y + RowHeight / 2);
      // The box is at least 1 wide, so that it still shows when the first and third quartiles are
      // equal.
      out += "<rect x=\"" + number(x(r.q1)) + "\" y=\"" + number(y + 2) + "\" width=\"" +
             number(std::max(x(r.q3) - x(r.q1), 1.0)) + "\" height=\"" + number(RowHeight - 4) +
             "\" fill=\"steelblue\"/>\n";
      out += line(x(r.median), y + 1, x(r.median), y + RowHeight - 1);
      out += "</g>\n";
    }
    const double base = height - Bottom;
    out += label(NameWidth, base + 16, "start", std::to_string(lowest));
    out += label(Width - Right, base + 16, "end", std::to_string(greatest));
    out += label(NameWidth + width / 2, base + 16, "middle", "VX: range, quartiles, median");
    out += "</svg>\n";
  }
};

}  // namespace

std::unique_ptr<OddsWriter> svgOddsWriter() { return std::make_unique<SvgOddsWriter>(); }

}  // namespace kex::formats
