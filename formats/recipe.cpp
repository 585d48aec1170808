/*
 * Reads and writes a party's recipe, a text of a header line, [row] sections of "key = value" and
 * an optional list under [names]. readRecipe takes the text line by line, remembers which section
 * it is in, passes each key of a row to readField and checks the row as a whole once the next
 * section or the end of the text closes it. The first fault ends the reading with its line and
 * message, and no recipe is returned. writeRecipe produces the same form, with listText as the
 * counterpart of parseList. The last two functions deal with names as separate lines.
 */
#include "formats/recipe.h"

#include <charconv>
#include <limits>

#include "engine/nazvy.h"
#include "formats/choice_names.h"
#include "model/cp1250.h"
#include "model/konst.h"

namespace kex::formats {

namespace {

constexpr std::string_view Header = "kex-recipe 1";
constexpr std::string_view RowSection = "[row]";
constexpr std::string_view NamesSection = "[names]";
constexpr char Comment = '#';
constexpr std::string_view Blanks = " \t\r";

std::string_view trimmed(std::string_view s) {
  // A text of blanks alone gives an empty view; without that case the length would be computed
  // from npos. The result points into the caller's text and must not outlive it.
  const auto from = s.find_first_not_of(Blanks);
  if (from == std::string_view::npos) return {};
  return s.substr(from, s.find_last_not_of(Blanks) - from + 1);
}

// The lines of the text, each with its number and without its line end.
template <typename Sink>
void forEachLine(std::string_view text, Sink sink) {
  // Numbers start at 1, and a sink that returns false stops the walk. A final line break adds no
  // empty line: "a\nb\n" gives two lines, as "a\nb" does.
  std::size_t number = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!sink(++number, line)) return;
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
}

std::optional<std::uint64_t> whole(std::string_view s, std::uint64_t least, std::uint64_t most) {
  std::uint64_t n = 0;
  // The number must fill the whole string: "12x" stops early and is refused. from_chars takes no
  // sign or leading blank for an unsigned number, and reports one beyond 64 bits as an error
  // instead of wrapping.
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (s.empty() || error != std::errc() || end != s.data() + s.size() || n < least || n > most) return std::nullopt;
  return n;
}

// The value between quotes, with what comes before and after it. (Built by appending: GCC 12
// warns of a false overlap in a string put before a temporary one.)
std::string quoted(std::string_view before, std::string_view value, std::string_view after) {
  std::string out(before);
  out += '"';
  out += value;
  out += '"';
  out += after;
  return out;
}

// What keeps the line from being shown as it is: a control character or bytes that are not UTF-8.
std::optional<std::string> unprintable(std::string_view line) {
  std::optional<std::string> fault;
  cp1250::forEachCodePoint(line, [&](char32_t cp) {
    // The callback cannot stop the walk, so later code points are skipped to keep the first fault.
    if (fault) return;
    // U+FFFD is taken as the mark of bytes that did not decode, so a line that really contains
    // that character is refused too.
    if (cp == 0xFFFD) {
      fault = "the line is not valid UTF-8";
    } else if ((cp < 0x20 && cp != '\t') || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) {
      fault = "the line holds the control character " + cp1250::codePointName(cp);
    }
  });
  return fault;
}

using Parse = std::optional<std::uint8_t> (*)(std::string_view);

std::optional<std::vector<std::uint8_t>> parseList(std::string_view utf8, Parse parse, std::size_t count) {
  std::vector<std::uint8_t> codes;
  // "any" counts only as the whole value; inside a list it goes to the parser like any other item.
  // It stands for the codes from 0 to count - 1, in order.
  if (trimmed(utf8) == "any") {
    for (std::size_t i = 0; i < count; ++i) codes.push_back(static_cast<std::uint8_t>(i));
    return codes;
  }
  // Items keep their order and their duplicates, and one bad item, an empty one included, is left
  // to the parser to refuse and fails the list. A list that parses is never empty, which closeRow
  // relies on to tell a missing key.
  while (true) {
    const auto comma = utf8.find(',');
    const auto code = parse(trimmed(utf8.substr(0, comma)));
    if (!code) return std::nullopt;
    codes.push_back(*code);
    if (comma == std::string_view::npos) return codes;
    utf8 = utf8.substr(comma + 1);
  }
}

using Names = std::string_view (*)(std::uint8_t);

std::string listText(const std::vector<std::uint8_t>& codes, Names names, std::size_t count) {
  // "any" is written only for exactly the codes 0, 1, 2 and so on in order, as parseList makes
  // them. With a count of 3, the codes 1, 0, 2 are written out by name, so that their order
  // survives. The size is compared first, which keeps the index below within the vector.
  bool all = codes.size() == count;
  for (std::size_t i = 0; all && i < count; ++i) all = codes[i] == i;
  if (all) return "any";
  std::string out;
  for (const std::uint8_t c : codes) out += (out.empty() ? "" : ", ") + std::string(names(c));
  return out;
}

// Reads one "key = value" of a row; the problem, or nothing.
std::optional<std::string> readField(RadekDruziny& row, std::string_view key, std::string_view value) {
  // A key given twice in a row overwrites its earlier value, and a key left out keeps what the new
  // row started with. Rules that involve two keys wait for closeRow, as keys may come in any
  // order.
  if (key == "count") {
    const auto n = whole(value, 1, std::numeric_limits<std::uint64_t>::max());
    if (!n) return quoted("count: ", value, " is not a whole number from 1");
    row.pocet = *n;
  } else if (key == "race") {
    const auto codes = parseRaces(value);
    if (!codes) return quoted("race: ", value, " is not \"any\" or a list of ") + raceChoices();
    row.rasy = *codes;
  } else if (key == "class") {
    const auto codes = parseClasses(value);
    if (!codes) return quoted("class: ", value, " is not \"any\" or a list of ") + classChoices();
    row.povolani = *codes;
  } else if (key == "level") {
    const auto n = whole(value, 1, NejvyssiUroven);
    if (!n) return quoted("level: ", value, " is not a level from 1 to ") + std::to_string(NejvyssiUroven);
    // The cast is sound because whole has already bounded the number by the highest level.
    row.uroven = static_cast<int>(*n);
  } else if (key == "specialisation") {
    if (value == "1")
      row.specializace = Specializace::Prvni;
    else if (value == "2")
      row.specializace = Specializace::Druha;
    else if (value == "random")
      row.specializace = std::nullopt;
    else
      return quoted("specialisation: ", value, " is not 1, 2 or random");
  } else if (key == "mode") {
    if (value == "roll")
      row.rezim = rmHod;
    else if (value == "max")
      row.rezim = rmMaximum;
    else if (value == "min")
      row.rezim = rmMinimum;
    else
      return quoted("mode: ", value, " is not roll, max or min");
  } else if (key == "best-of") {
    const auto n = whole(value, 1, std::numeric_limits<std::uint64_t>::max());
    if (!n) return quoted("best-of: ", value, " is not a whole number from 1");
    row.nejlepsiZ = *n;
  } else if (key == "sex") {
    if (value == "m")
      row.pohlavi = VolbaPohlavi::Muzske;
    else if (value == "f")
      row.pohlavi = VolbaPohlavi::Zenske;
    else if (value == "random")
      row.pohlavi = VolbaPohlavi::Nahodne;
    else
      return quoted("sex: ", value, " is not m, f or random");
  } else if (key == "name") {
    // Any text is accepted, an "=" included, since the line is split at its first one. An empty
    // name is the same as none when written back.
    row.jmeno = value;
  } else {
    return quoted("unknown key ", key, "");
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> parseRaces(std::string_view utf8) {
  return parseList(utf8, parseRace, PocetRas);
}
std::optional<std::vector<std::uint8_t>> parseClasses(std::string_view utf8) {
  return parseList(utf8, parseBasicClass, PocetZakladnichPovolani);
}

RecipeRead readRecipe(std::string_view text) {
  // As editors on Windows may write it.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  // Header is left at the first line that matters, Top at the first section line. After that, Row
  // and Names may alternate, so rows may also follow the names.
  enum class Section { Header, Top, Row, Names };
  RecipeRead read;
  Druzina recipe;
  Section section = Section::Header;
  std::size_t rowLine = 0;  // where the row being read starts
  std::uint64_t members = 0;
  // Returns false so that a caller can record the fault, clear ok and stop the walk in one
  // expression.
  const auto fail = [&](std::size_t line, std::string error) {
    read.line = line;
    read.error = std::move(error);
    return false;
  };
  // A row is whole once its race and class are known.
  const auto closeRow = [&]() {
    // Called at every section line and at the end of the text, so it must do nothing when no row
    // is open.
    if (section != Section::Row) return true;
    const RadekDruziny& row = recipe.radky.back();
    if (row.rasy.empty() || row.povolani.empty())
      return fail(rowLine, std::string("the row has no ") + (row.rasy.empty() ? "race" : "class"));
    // Checked here and not in readField, because best-of may be read before the mode.
    if (row.nejlepsiZ > 1 && row.rezim != rmHod)
      return fail(rowLine, "best-of: in max and min every roll is the same; it needs mode roll");
    // Compared by subtraction, as the sum itself could wrap: with one member less than the maximum
    // so far, a row of 2 exceeds the remaining 1 and is refused. The total serves this check
    // alone.
    if (row.pocet > std::numeric_limits<std::uint64_t>::max() - members)
      return fail(rowLine, "the party has more members than a 64-bit count holds");
    members += row.pocet;
    return true;
  };
  bool ok = true;
  std::size_t lines = 0;
  forEachLine(text, [&](std::size_t number, std::string_view line) {
    lines = number;
    // The messages quote the file, which must not send a terminal its controls.
    if (const auto fault = unprintable(line)) return ok = fail(number, *fault);
    const std::string_view t = trimmed(line);
    // Only a "#" at the start of a line, blanks aside, makes a comment; one after a value belongs
    // to the value. Comments and blank lines may also precede the header.
    if (t.empty() || t.front() == Comment) return true;
    if (section == Section::Header) {
      if (t != Header) return ok = fail(number, quoted("the file does not start with ", Header, ""));
      section = Section::Top;
      return true;
    }
    if (t == RowSection || t == NamesSection) {
      // The open row is closed before the section changes and a new row is added, because closeRow
      // looks at the current section and the last row. Later, it would check the new, still empty
      // row.
      if (!(ok = closeRow())) return false;
      // Refused once names have been read; an empty first [names] does not count.
      if (t == NamesSection && !recipe.jmena.empty()) return ok = fail(number, "a second [names]");
      section = t == RowSection ? Section::Row : Section::Names;
      if (section == Section::Row) {
        recipe.radky.emplace_back();
        // Kept because a missing race or class is noticed only at the row's end, while the message
        // should point to its start.
        rowLine = number;
      }
      return true;
    }
    if (section == Section::Names) {
      // Taken as a name whatever it looks like: "count = 3" is no key here.
      recipe.jmena.emplace_back(t);
      return true;
    }
    if (section == Section::Top) return ok = fail(number, quoted("", t, " before the first [row]"));
    const auto equals = t.find('=');
    if (equals == std::string_view::npos) return ok = fail(number, quoted("", t, " is not key = value"));
    if (const auto problem =
            readField(recipe.radky.back(), trimmed(t.substr(0, equals)), trimmed(t.substr(equals + 1))))
      return ok = fail(number, *problem);
    return true;
  });
  if (!ok) return read;
  // Also reached when the text has lines, but only blank ones and comments.
  if (section == Section::Header) {
    fail(1, quoted("the file is empty; a recipe starts with ", Header, ""));
    return read;
  }
  // No section line follows the last row, so it is checked here.
  if (!closeRow()) return read;
  if (recipe.radky.empty()) {
    fail(lines, "the recipe has no [row]");
    return read;
  }
  // The recipe is handed over only now, so a failed reading never returns a part of one.
  read.recipe = std::move(recipe);
  return read;
}

std::string writeRecipe(const Druzina& recipe) {
  std::string out = std::string(Header) + "\n";
  for (const RadekDruziny& row : recipe.radky) {
    // These keys are written even when they hold a default, so the text keeps its meaning if the
    // defaults change.
    out += "\n[row]\ncount = " + std::to_string(row.pocet) + "\n";
    out += "race = " + listText(row.rasy, utf8::NazevRasy, PocetRas) + "\n";
    out += "class = " + listText(row.povolani, utf8::NazevPovolani, PocetZakladnichPovolani) + "\n";
    out += "level = " + std::to_string(row.uroven) + "\n";
    out += std::string("specialisation = ") +
           (!row.specializace                          ? "random"
            : *row.specializace == Specializace::Druha ? "2"
                                                       : "1") +
           "\n";
    out += std::string("mode = ") + (row.rezim == rmMaximum ? "max" : row.rezim == rmMinimum ? "min" : "roll") + "\n";
    out += "best-of = " + std::to_string(row.nejlepsiZ) + "\n";
    // Nove has no word that readField accepts, so the key is left out for it.
    if (row.pohlavi != VolbaPohlavi::Nove)
      out += std::string("sex = ") +
             (row.pohlavi == VolbaPohlavi::Muzske   ? "m"
              : row.pohlavi == VolbaPohlavi::Zenske ? "f"
                                                    : "random") +
             "\n";
    if (!row.jmeno.empty()) out += "name = " + row.jmeno + "\n";
  }
  if (!recipe.jmena.empty()) {
    out += "\n[names]\n";
    // Names go out unchecked; one that nameLineProblem reports would be read back as a section or
    // a comment.
    for (const std::string& name : recipe.jmena) out += name + "\n";
  }
  return out;
}

std::optional<std::string> nameLineProblem(std::string_view line) {
  const std::string_view t = trimmed(line);
  // Tests the trimmed line, as readRecipe does, so leading blanks do not hide a "#". A blank line
  // is not reported.
  if (t != RowSection && t != NamesSection && !t.starts_with(Comment)) return std::nullopt;
  return quoted("[names]: ", t, " is not a name in a recipe");
}

std::vector<std::string> readNameList(std::string_view text) {
  std::vector<std::string> names;
  forEachLine(text, [&](std::size_t, std::string_view line) {
    // Blank lines are dropped, but a kept name retains its blanks at both ends. Section words and
    // lines with "#" are ordinary names here, unlike in a recipe.
    if (!trimmed(line).empty()) names.emplace_back(line);
    return true;
  });
  return names;
}

}  // namespace kex::formats
