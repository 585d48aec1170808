/*
 * Registers the options of the pair reports with CLI11, then turns the parsed values into race and
 * class pairs and a format name. A PairsOptions carries everything between the steps:
 * addPairsOptions binds its fields, the parse fills them, and chosenPairs and chosenFormat read
 * them afterwards. Bad combinations and unknown names end in usageError, whose result goes into
 * status.
 */
#include "cli/pairs.h"

#include <CLI/CLI.hpp>

#include "cli/names.h"
#include "cli/options.h"
#include "formats/table.h"
#include "model/konst.h"

namespace kex::cli {

void addPairsOptions(CLI::App& command, PairsOptions& options, const std::vector<std::string>& formats,
                     const std::string& allHelp) {
  // CLI11 keeps references to these fields and writes them during the parse, so `options` must
  // outlive it.
  command.add_option("--race,-r", options.rasa, "the race by name or code");
  command.add_option("--class,-c", options.povolani, "the basic class by name or code");
  command.add_flag("--all", options.all, allHelp);
  command.add_option("--format,-f", options.format, formats::listOfFormats(formats, false))
      ->check(CLI::IsMember(formats))
      ->capture_default_str();
  command.add_option("--output,-o", options.output,
                     "a file; standard output without it or with -. Without --format the file's extension gives the "
                     "format (" +
                         formats::listOfExtensions(formats) + ")");
  command.add_flag("--force", options.force, "replace a file that exists");
}

std::optional<std::vector<Pair>> chosenPairs(const PairsOptions& o, const std::string& command, Streams& streams,
                                             int& status) {
  std::vector<Pair> pairs;
  if (o.all) {
    // An empty string stands for an option not given, so this check and the one for a single pair
    // need no flags.
    if (!o.rasa.empty() || !o.povolani.empty()) {
      status = usageError("--all: takes no --race or --class", command, streams);
      return std::nullopt;
    }
    // Race is the outer loop, so the pairs come as (0,0), (0,1) and so on, with all classes of one
    // race together.
    for (std::uint8_t r = 0; r < PocetRas; ++r)
      for (std::uint8_t c = 0; c < PocetZakladnichPovolani; ++c) pairs.emplace_back(r, c);
    return pairs;
  }
  if (o.rasa.empty() || o.povolani.empty()) {
    status = usageError("--race and --class, or --all, are required", command, streams);
    return std::nullopt;
  }
  const auto r = parseRace(o.rasa);
  if (!r) {
    status = usageError("--race: unknown race \"" + o.rasa + "\"; valid: " + raceChoices(), command, streams);
    return std::nullopt;
  }
  const auto c = parseBasicClass(o.povolani);
  if (!c) {
    status = usageError("--class: unknown class \"" + o.povolani + "\"; valid: " + classChoices(), command, streams);
    return std::nullopt;
  }
  pairs.emplace_back(*r, *c);
  return pairs;
}

// An explicit --format wins over the extension; without an output name there is no extension to go
// by, so the default stays.
std::string chosenFormat(const PairsOptions& o, const std::vector<std::string>& formats) {
  return o.formatGiven || o.output.empty() ? o.format : formatOfExtension(o.output, formats);
}

}  // namespace kex::cli
