// The table of output formats: every front end offers the formats, their extensions and their
// writers from here.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/odds_writer.h"
#include "formats/probe_writer.h"
#include "formats/writer.h"

namespace kex::formats {

struct Format {
  std::string_view name;       // as kexgen's --format takes it
  std::string_view extension;  // of its files, with the dot
  std::string_view help;       // kexgen's note on it, or empty
  bool binary;                 // bytes a terminal should not be shown
  bool oneDocument;            // any number of characters in one file; else one file per character
  // The writer of characters; null where it comes from a module (formats/writer_module.h) that
  // needs a toolkit, or where the format writes no characters.
  std::unique_ptr<Writer> (*writer)(const WriterOptions&);
  // The writer of probed ranges; null where the format has none.
  std::unique_ptr<ProbeWriter> (*probeWriter)();
  // The writer of odds; null where the format has none.
  std::unique_ptr<OddsWriter> (*oddsWriter)();

  // A format with no writer of its own at all is written by its module.
  bool fromModule() const { return writer == nullptr && probeWriter == nullptr && oddsWriter == nullptr; }
  bool writesCharacters() const { return writer != nullptr || fromModule(); }
};

std::span<const Format> formatTable();

// The format of the name; null for none.
const Format* findFormat(std::string_view name);

// The names of the formats that write characters, probed ranges, or odds, in the table's order.
std::vector<std::string> formatNames();
std::vector<std::string> probeFormatNames();
std::vector<std::string> oddsFormatNames();

// The formats as a sentence lists them, "txt, csv or json", with their notes where `notes`
// ("txt (the export's sheet)"); and their extensions, ".txt .csv .json".
std::string listOfFormats(const std::vector<std::string>& names, bool notes);
std::string listOfExtensions(const std::vector<std::string>& names);

// The format of a file's extension in any case (".CSV" is csv) among `names`; none for another.
std::optional<std::string> formatOfExtension(std::string_view extension, const std::vector<std::string>& names);

}  // namespace kex::formats
