/*
 * Declares the output options on a command, checks values while the parser runs, and settles
 * afterwards what the parser alone cannot tell. A command calls addOutputOptions before the parse
 * and takeOutput after it. Usage errors go through usageError, whose result is the exit status to
 * return.
 */
#include "cli/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <limits>

#include "cli/system.h"
#include "formats/table.h"

namespace kex::cli {

// Both lists are filled during static initialisation, so a static initialiser in another source
// file cannot rely on them.
const std::vector<std::string> WriterFormats = formats::formatNames();
const std::vector<std::string> ProbeFormats = formats::probeFormatNames();

// With the command "new" the hint reads 'kexgen new --help', with an empty one 'kexgen --help'.
int usageError(const std::string& message, const std::string& command, Streams& streams) {
  streams.err << "kexgen: " << message << " (see 'kexgen " << (command.empty() ? "" : command + " ") << "--help')\n";
  return ExitUsage;
}

std::string formatOfExtension(const std::string& path, const std::vector<std::string>& formats) {
  return formats::formatOfExtension(utf8Text(utf8Path(path).extension()), formats).value_or("txt");
}

CLI::Validator wholeNumber(std::uint64_t least) {
  // An empty result tells the parser that the value is accepted. `least` is captured by value
  // because the validator outlives this call.
  return {[least](const std::string& s) {
            std::uint64_t n = 0;
            const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), n);
            // from_chars stops at the first character that is no digit, so "12x" fails on `end`, a
            // sign or leading blank on `error`, and 18446744073709551616 on `error` as out of
            // range.
            if (!s.empty() && error == std::errc() && end == s.data() + s.size() && n >= least) return std::string();
            return "Value " + s + " is not a whole number from " + std::to_string(least) + " to " +
                   std::to_string(std::numeric_limits<std::uint64_t>::max());
          },
          least == 0 ? "UINT64" : "POSITIVE"};
}

// The parser writes into `options` through references, so the object must stay in place until the
// parse is over.
void addOutputOptions(CLI::App& command, OutputOptions& options) {
  command
      .add_option(
          "--format,-f", options.format,
          formats::listOfFormats(WriterFormats, true) + "; without it, as the extension of --output says, else txt")
      ->check(CLI::IsMember(WriterFormats))
      ->capture_default_str();
  command.add_option("--output,-o", options.output,
                     "a file, or a folder (an existing one, or a path ending in /, or \\ on Windows) for one file per "
                     "character; "
                     "standard output without it or with -. Without --format the file's extension gives the "
                     "format (" +
                         formats::listOfExtensions(WriterFormats) + ")");
  command.add_flag("--force", options.force, "replace files that exist");
  // No default is set: an empty encoding lets Emitter::prepare choose by whether the output is a
  // terminal.
  command
      .add_option("--encoding", options.encoding,
                  "txt only: utf-8 (LF line ends) or cp1250 (the export's bytes, CR LF); "
                  "by default cp1250, and utf-8 on a terminal")
      ->check(CLI::IsMember({"utf-8", "cp1250"}));
  // Left empty unless given, so that Emitter::prepare can refuse it for formats other than pdf.
  command
      .add_option("--layout", options.layout,
                  "pdf only: card (A6 cards, four to an A4 page; the default), sheet (a character per A4 page) or "
                  "block (stat blocks of a party, several to a page)")
      ->check(CLI::IsMember({"card", "sheet", "block"}));
  command.add_flag("--cut-lines", options.cutLines, "pdf only: dashed cut lines across the page in place of the marks");
  command.add_flag("--quiet,-q", options.quiet, "no progress on a terminal");
  command.add_flag("--verbose,-v", options.verbose, "say the seed and what was written");
}

// Needs a command that has both --output and --format, since get_option throws for an unknown
// name.
std::optional<int> takeOutput(const CLI::App& command, std::string& output, bool& formatGiven, Streams& streams) {
  // An empty --output is a mistake rather than standard output, which "-" names.
  if (command.get_option("--output")->count() > 0 && output.empty())
    return usageError("--output: an empty path; give a file, a folder, or - for standard output", command.get_name(),
                      streams);
  // Must follow the check above, which would otherwise take "-" for an empty path.
  if (output == "-") output.clear();
  // The count tells an explicit "--format txt" from the default "txt"; with it, "-o a.csv" still
  // gets txt.
  formatGiven = command.get_option("--format")->count() > 0;
  return std::nullopt;
}

}  // namespace kex::cli
