#include "print/pdf_edits.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>

namespace kex::print {

namespace {

// A line longer than this is part of a stream's data, which is passed on as it is.
constexpr std::size_t LongestLine = 4096;

constexpr std::string_view CreationDate = "/CreationDate (";
constexpr std::string_view FontName = "/FontName /";
constexpr std::string_view BaseFont = "/BaseFont /";

bool startsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// A subset's tag before its font's name: six capital letters and "+".
bool hasTag(std::string_view name) {
  return name.size() > 7 && name[6] == '+' &&
         std::all_of(name.begin(), name.begin() + 6, [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The tag of a font's subset, from its name, so that it is the same in every document.
std::string tagOf(std::string_view name) {
  std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  std::string tag;
  for (int i = 0; i < 6; ++i, hash /= 26) tag += static_cast<char>('A' + hash % 26);
  return tag + "+";
}

std::uint64_t number(std::string_view digits) {
  std::uint64_t n = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), n);
  return n;
}

}  // namespace

std::string pdfDate(std::int64_t seconds) {
  using namespace std::chrono;
  const sys_seconds moment{std::chrono::seconds(seconds)};
  const sys_days day = floor<days>(moment);
  const year_month_day date(day);
  const hh_mm_ss time(moment - day);
  char text[64];
  std::snprintf(text, sizeof text, "D:%04d%02u%02u%02ld%02ld%02lldZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
                static_cast<long long>(time.seconds().count()));
  return text;
}

void PdfEdits::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos) {
      if (inLongLine_) {
        pass(bytes);
        return;
      }
      pending_.append(bytes);
      if (pending_.size() > LongestLine) {
        pass(pending_);
        pending_.clear();
        inLongLine_ = true;
      }
      return;
    }
    if (inLongLine_) {
      pass(bytes.substr(0, end + 1));
      inLongLine_ = false;
    } else if (pending_.empty()) {
      line(bytes.substr(0, end));
    } else {
      pending_.append(bytes.substr(0, end));
      line(pending_);
      pending_.clear();
    }
    bytes.remove_prefix(end + 1);
  }
}

void PdfEdits::finish() {
  pass(pending_);
  pending_.clear();
}

void PdfEdits::pass(std::string_view bytes) {
  in_ += bytes.size();
  sink_(bytes);
}

std::uint64_t PdfEdits::shifted(std::uint64_t offset) const {
  // The last edit before the offset holds the shift of everything after it.
  const auto after = std::upper_bound(shifts_.begin(), shifts_.end(), offset,
                                      [](std::uint64_t o, const auto& shift) { return o <= shift.first; });
  return after == shifts_.begin() ? offset : offset + static_cast<std::uint64_t>(std::prev(after)->second);
}

void PdfEdits::line(std::string_view text) {
  std::string edited;
  switch (part_) {
    case Part::Body:
      if (startsWith(text, CreationDate)) {
        edited = std::string(CreationDate) + date_ + ")";
      } else if (startsWith(text, FontName) && hasTag(text.substr(FontName.size()))) {
        // The toolkit embeds a subset and tags it by its object's number; the tag is made the
        // name's, and the font's other names get it too.
        const std::string_view name = text.substr(FontName.size() + 7);
        subsets_.emplace_back(name);
        edited = std::string(FontName) + tagOf(name) + std::string(name);
      } else if (startsWith(text, BaseFont) &&
                 std::find(subsets_.begin(), subsets_.end(), text.substr(BaseFont.size())) != subsets_.end()) {
        const std::string_view name = text.substr(BaseFont.size());
        edited = std::string(BaseFont) + tagOf(name) + std::string(name);
      } else if (text == "stream") {
        part_ = Part::Stream;
      } else if (text == "xref") {
        part_ = Part::XrefHeader;
      } else if (text == "startxref") {
        part_ = Part::StartXref;
      }
      break;
    case Part::Stream:
      // A stream's data (a page's drawing, a font program) is passed on as it is.
      if (text == "endstream") part_ = Part::Body;
      break;
    case Part::XrefHeader: part_ = Part::Xref; break;
    case Part::Xref:
      // "0000012345 00000 n ": the offset of an object, which moves by what was added before it.
      if (text.size() >= 18 && text[10] == ' ' && text[16] == ' ') {
        char offset[16];
        std::snprintf(offset, sizeof offset, "%010llu",
                      static_cast<unsigned long long>(shifted(number(text.substr(0, 10)))));
        edited = std::string(offset) + std::string(text.substr(10));
      } else if (startsWith(text, "trailer")) {
        part_ = Part::Body;
      }
      break;
    case Part::StartXref:
      edited = std::to_string(shifted(number(text))) + " ";
      part_ = Part::Body;
      break;
  }
  if (edited.empty()) {
    sink_(text);
  } else {
    sink_(edited);
    const auto added = static_cast<std::int64_t>(edited.size()) - static_cast<std::int64_t>(text.size());
    if (added != 0) {
      shift_ += added;
      shifts_.emplace_back(in_, shift_);
    }
  }
  sink_("\n");
  in_ += text.size() + 1;
}

}  // namespace kex::print
