// odds: the exact distribution of VX over every roll of a race and class, or of the best of K.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/names.h"
#include "cli/options.h"
#include "cli/output.h"
#include "engine/sance.h"
#include "formats/table.h"
#include "model/konst.h"

namespace kex::cli {

namespace {

// The counts of the best of K have K times the digits of one roll's: at 100 the rows of all 35
// pairs still take milliseconds.
constexpr std::uint64_t MostRolls = 100;

const std::vector<std::string> OddsFormats = formats::oddsFormatNames();

struct OddsOptions {
  std::string rasa;
  std::string povolani;
  bool all = false;
  std::uint64_t nejlepsiZ = 1;
  std::string format = "txt";
  bool formatGiven = false;
  std::string output;
  bool force = false;
};

// Every pair of the tables has odds.
RozlozeniNejlepsiho odds(std::uint8_t rasa, std::uint8_t povolani, std::uint64_t nejlepsiZ) {
  return NejlepsiZ(SpoctiSance(rasa, povolani)->vx, nejlepsiZ);
}

int runOdds(const OddsOptions& o, const std::string& command, Streams& streams) {
  const std::string format = o.formatGiven || o.output.empty() ? o.format : formatOfExtension(o.output, OddsFormats);
  const auto writer = formats::findFormat(format)->oddsWriter();
  std::string out;
  if (o.all) {
    if (!o.rasa.empty() || !o.povolani.empty())
      return usageError("--all: takes no --race or --class", command, streams);
    std::vector<formats::OddsSummary> rows;
    for (std::uint8_t r = 0; r < PocetRas; ++r)
      for (std::uint8_t c = 0; c < PocetZakladnichPovolani; ++c)
        rows.push_back(formats::oddsSummary(r, c, o.nejlepsiZ, odds(r, c, o.nejlepsiZ)));
    writer->summaries(out, rows);
  } else {
    if (o.rasa.empty() || o.povolani.empty())
      return usageError("--race and --class, or --all, are required", command, streams);
    const auto r = parseRace(o.rasa);
    if (!r) return usageError("--race: unknown race \"" + o.rasa + "\"; valid: " + raceChoices(), command, streams);
    const auto c = parseBasicClass(o.povolani);
    if (!c)
      return usageError("--class: unknown class \"" + o.povolani + "\"; valid: " + classChoices(), command, streams);
    const RozlozeniNejlepsiho vx = odds(*r, *c, o.nejlepsiZ);
    writer->distribution(out, {*r, *c, o.nejlepsiZ, vx});
  }
  return writeText(out, o.output, o.force, streams);
}

}  // namespace

Command addOdds(CLI::App& app) {
  const auto o = std::make_shared<OddsOptions>();
  CLI::App* cmd = app.add_subcommand("odds", "the exact odds of each VX over every roll of a race and class");
  cmd->add_option("--race,-r", o->rasa, "the race by name or code");
  cmd->add_option("--class,-c", o->povolani, "the basic class by name or code");
  cmd->add_flag("--all", o->all, "the quartiles and range of all 35 races and classes");
  cmd->add_option("--best-of", o->nejlepsiZ,
                  "the highest VX of K rolls, 1 to " + std::to_string(MostRolls) + "; the default is 1")
      ->check(CLI::Range(std::uint64_t{1}, MostRolls));
  cmd->add_option("--format,-f", o->format, formats::listOfFormats(OddsFormats, false))
      ->check(CLI::IsMember(OddsFormats))
      ->capture_default_str();
  cmd->add_option("--output,-o", o->output,
                  "a file; standard output without it or with -. Without --format the file's extension gives the "
                  "format (" +
                      formats::listOfExtensions(OddsFormats) + ")");
  cmd->add_flag("--force", o->force, "replace a file that exists");
  return {cmd, [o, cmd](Streams& streams) {
            if (const auto status = takeOutput(*cmd, o->output, o->formatGiven, streams)) return *status;
            return runOdds(*o, cmd->get_name(), streams);
          }};
}

}  // namespace kex::cli
