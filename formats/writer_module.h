// Formats whose writer comes from a module loaded only when it is asked for (the PDF cards), so
// that a program without a toolkit can offer them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "formats/module.h"
#include "formats/writer.h"

namespace kex::formats {

// How a module's document is made: kexgen's options for it, and what the run knows of itself.
struct DocumentSettings {
  std::string layout;  // "card", "sheet" or "block"; empty for the module's default
  bool cutLines = false;
  std::string title;                  // empty: the name of its one character
  std::optional<std::uint64_t> seed;  // the batch's, shown with each character; none for files shown
  bool seedGiven = false;             // the run is made again by its arguments, and so is its document
};

// The title of a document of several characters that have no batch name of their own.
inline constexpr std::string_view PartyTitle = "Družina";

// What such a module exports beside its version (formats/module.h), as a C function:
//   extern "C" kex::formats::Writer* kexgen_create_writer(const kex::formats::DocumentSettings*);
// It returns a new writer of its format, or null when it does not know the layout. The caller
// deletes the writer.
inline constexpr const char* WriterFactorySymbol = "kexgen_create_writer";
using WriterFactory = Writer* (*)(const DocumentSettings* settings);

// The module of a format: "kexgen-pdf".
std::string writerModule(std::string_view format);

// A writer from the module of the format; none, with what kept it in `entry`, when the module
// cannot be used (a layout it does not know: DoesNotFit).
std::unique_ptr<Writer> moduleWriter(std::string_view format, const DocumentSettings& settings, ModuleEntry& entry);

}  // namespace kex::formats
