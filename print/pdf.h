// Character cards as a PDF document: the text real and searchable, its fonts embedded as subsets,
// the same bytes for the same cards, and its pages written out as they are painted.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "files/chyby.h"
#include "model/typy.h"
#include "print/karta.h"

namespace kex::print {

struct PdfOptions {
  CardOptions cards;
  std::string title;        // empty: the name of the first character
  bool repeatable = false;  // made again by its arguments (a seed given): dated as such
};

// The moment a document is dated with, in seconds since 1970: SOURCE_DATE_EPOCH when it is set,
// else a fixed day for a repeatable document, else now.
std::int64_t creationTime(bool repeatable);

// A document painted card by card and handed to `sink` piece by piece as its pages are done;
// neither the document nor its characters are held. Needs a running QGuiApplication (the fonts
// come from it).
class PdfDocument {
 public:
  using Sink = std::function<void(std::string_view)>;
  PdfDocument(PdfOptions options, Sink sink);
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;
  ~PdfDocument();

  // False when the device could not be painted on; the document is then no good.
  bool add(const TPostava& postava, const CardMeta& meta);
  // Ends the document; false for one without characters or when painting failed.
  bool finish();

  struct State;

 private:
  PdfOptions options_;
  Sink sink_;
  std::unique_ptr<State> state_;
  bool failed_ = false;
};

// Writes the document of the characters, numbered from 1 in the order given. A failure
// leaves an existing file at the path as it was.
// The cards name the seed the characters were made with, if any.
IoKod ExportujPdf(std::span<const TPostava> postavy, const CardOptions& options, const std::filesystem::path& cesta,
                  std::optional<std::uint64_t> seed = std::nullopt);

}  // namespace kex::print
