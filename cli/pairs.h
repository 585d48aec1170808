// The options of the commands that report on races and basic classes (probe, odds): one pair by
// --race and --class, or --all of them, and where the report goes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/streams.h"

namespace CLI {
class App;
}  // namespace CLI

namespace kex::cli {

struct PairsOptions {
  std::string rasa;
  std::string povolani;
  bool all = false;
  std::string format = "txt";
  bool formatGiven = false;  // else the format follows the extension of --output
  std::string output;        // empty for standard output
  bool force = false;
};

// --race, --class, --all (described by `allHelp`), --format among `formats`, --output, --force.
void addPairsOptions(CLI::App& command, PairsOptions& options, const std::vector<std::string>& formats,
                     const std::string& allHelp);

using Pair = std::pair<std::uint8_t, std::uint8_t>;  // race, basic class

// Every race with every basic class for --all, else the pair named; none after a usage error,
// whose exit status is then in `status`.
std::optional<std::vector<Pair>> chosenPairs(const PairsOptions& options, const std::string& command, Streams& streams,
                                             int& status);

// The format given, or the one the extension of --output names.
std::string chosenFormat(const PairsOptions& options, const std::vector<std::string>& formats);

}  // namespace kex::cli
