// What is changed in the toolkit's PDF on its way out, so that the same cards give the same bytes
// and the fonts are marked as the subsets they are. A stream of bytes in and out: the document is
// never held, only its current line.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kex::print {

class PdfEdits {
 public:
  using Sink = std::function<void(std::string_view)>;

  // `creationDate` replaces the toolkit's date of the clock: "D:YYYYMMDDHHmmSSZ".
  PdfEdits(std::string creationDate, Sink sink) : date_(std::move(creationDate)), sink_(std::move(sink)) {}

  void write(std::string_view bytes);
  // Hands out what is still held; the document has ended.
  void finish();

 private:
  void line(std::string_view text);   // a whole line, without its end
  void pass(std::string_view bytes);  // on as it is
  std::uint64_t shifted(std::uint64_t offset) const;

  enum class Part { Body, Stream, XrefHeader, Xref, StartXref };

  std::string date_;
  Sink sink_;
  std::string pending_;      // the start of a line not yet ended
  bool inLongLine_ = false;  // the current line was too long to hold (a stream's binary data)
  std::uint64_t in_ = 0;     // bytes taken in before `pending_`
  std::int64_t shift_ = 0;   // bytes added so far
  std::vector<std::pair<std::uint64_t, std::int64_t>> shifts_;  // after each edit's offset, the shift
  std::vector<std::string> subsets_;                            // the fonts embedded as subsets
  Part part_ = Part::Body;
};

// "D:YYYYMMDDHHmmSSZ" of a moment in seconds since 1970 in UTC.
std::string pdfDate(std::int64_t seconds);

}  // namespace kex::print
