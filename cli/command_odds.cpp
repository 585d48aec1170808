// odds: the exact distribution of VX over every roll of a race and class, or of the best of K.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/pairs.h"
#include "engine/sance.h"
#include "formats/table.h"

namespace kex::cli {

namespace {

// The counts of the best of K have K times the digits of one roll's: at 100 the rows of all 35
// pairs still take milliseconds.
constexpr std::uint64_t MostRolls = 100;

const std::vector<std::string> OddsFormats = formats::oddsFormatNames();

struct OddsOptions : PairsOptions {
  std::uint64_t nejlepsiZ = 1;
};

// Every pair of the tables has odds.
RozlozeniNejlepsiho odds(std::uint8_t rasa, std::uint8_t povolani, std::uint64_t nejlepsiZ) {
  return NejlepsiZ(SpoctiSance(rasa, povolani)->vx, nejlepsiZ);
}

int runOdds(const OddsOptions& o, const std::string& command, Streams& streams) {
  int status = ExitOk;
  const auto pairs = chosenPairs(o, command, streams, status);
  if (!pairs) return status;
  const auto writer = formats::findFormat(chosenFormat(o, OddsFormats))->oddsWriter();
  std::string out;
  if (o.all) {
    std::vector<formats::OddsSummary> rows;
    for (const auto& [r, c] : *pairs) rows.push_back(formats::oddsSummary(r, c, o.nejlepsiZ, odds(r, c, o.nejlepsiZ)));
    writer->summaries(out, rows);
  } else {
    const auto [r, c] = pairs->front();
    const RozlozeniNejlepsiho vx = odds(r, c, o.nejlepsiZ);
    writer->distribution(out, {r, c, o.nejlepsiZ, vx});
  }
  return writeText(out, o.output, o.force, streams);
}

}  // namespace

Command addOdds(CLI::App& app) {
  const auto o = std::make_shared<OddsOptions>();
  CLI::App* cmd = app.add_subcommand("odds", "the exact odds of each VX over every roll of a race and class");
  addPairsOptions(*cmd, *o, OddsFormats, "the quartiles and range of all 35 races and classes");
  cmd->add_option("--best-of", o->nejlepsiZ,
                  "the highest VX of K rolls, 1 to " + std::to_string(MostRolls) + "; the default is 1")
      ->check(CLI::Range(std::uint64_t{1}, MostRolls));
  return {cmd, [o, cmd](Streams& streams) {
            if (const auto status = takeOutput(*cmd, o->output, o->formatGiven, streams)) return *status;
            return runOdds(*o, cmd->get_name(), streams);
          }};
}

}  // namespace kex::cli
