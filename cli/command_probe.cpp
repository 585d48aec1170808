// probe: the VX range a race and class can reach, as the window's probe reports it.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch_random.h"
#include "cli/commands.h"
#include "cli/names.h"
#include "cli/options.h"
#include "cli/output.h"
#include "engine/generovani.h"
#include "engine/rozmezi.h"
#include "formats/table.h"
#include "model/cp1250.h"
#include "model/konst.h"

namespace kex::cli {

namespace {

struct ProbeOptions {
  std::string rasa;
  std::string povolani;
  bool all = false;
  std::string format = "txt";
  bool formatGiven = false;
  std::string output;
  bool force = false;
};

std::string probeText(const std::vector<formats::ProbeRow>& rows, const std::string& format) {
  std::string out;
  const auto writer = formats::findFormat(format)->probeWriter();
  writer->begin(out, rows.size());
  for (const formats::ProbeRow& r : rows) writer->row(out, r);
  writer->end(out);
  return out;
}

int runProbe(const ProbeOptions& o, const std::string& command, Streams& streams) {
  std::vector<std::uint8_t> rasy;
  std::vector<std::uint8_t> povolani;
  if (o.all) {
    if (!o.rasa.empty() || !o.povolani.empty())
      return usageError("--all: takes no --race or --class", command, streams);
    for (std::uint8_t r = 0; r < PocetRas; ++r) rasy.push_back(r);
    for (std::uint8_t c = 0; c < PocetZakladnichPovolani; ++c) povolani.push_back(c);
  } else {
    if (o.rasa.empty() || o.povolani.empty())
      return usageError("--race and --class, or --all, are required", command, streams);
    const auto r = parseRace(o.rasa);
    if (!r) return usageError("--race: unknown race \"" + o.rasa + "\"; valid: " + raceChoices(), command, streams);
    const auto c = parseBasicClass(o.povolani);
    if (!c)
      return usageError("--class: unknown class \"" + o.povolani + "\"; valid: " + classChoices(), command, streams);
    rasy.push_back(*r);
    povolani.push_back(*c);
  }
  // The probe draws only the alignment, which it does not report.
  BatchRandom random(0);
  const FixedDayClock clock;
  std::vector<formats::ProbeRow> rows;
  for (const std::uint8_t r : rasy) {
    for (const std::uint8_t c : povolani) {
      TPostava p{};
      NovaPostava(p, r, c, random, clock);
      rows.push_back({r, c, *ZmerRozmeziVX(p, random, clock)});
    }
  }
  const std::string format = o.formatGiven || o.output.empty() ? o.format : formatOfExtension(o.output, ProbeFormats);
  return writeText(probeText(rows, format), o.output, o.force, streams);
}

}  // namespace

Command addProbe(CLI::App& app) {
  const auto o = std::make_shared<ProbeOptions>();
  CLI::App* probe =
      app.add_subcommand("probe", "the VX range a race and class can reach, as the window's probe reports it");
  probe->add_option("--race,-r", o->rasa, "the race by name or code");
  probe->add_option("--class,-c", o->povolani, "the basic class by name or code");
  probe->add_flag("--all", o->all, "the table of all 35 races and classes");
  probe->add_option("--format,-f", o->format, formats::listOfFormats(ProbeFormats, false))
      ->check(CLI::IsMember(ProbeFormats))
      ->capture_default_str();
  probe->add_option("--output,-o", o->output,
                    "a file; standard output without it or with -. Without --format the file's extension gives the "
                    "format (" +
                        formats::listOfExtensions(ProbeFormats) + ")");
  probe->add_flag("--force", o->force, "replace a file that exists");
  return {probe, [o, probe](Streams& streams) {
            if (const auto status = takeOutput(*probe, o->output, o->formatGiven, streams)) return *status;
            return runProbe(*o, probe->get_name(), streams);
          }};
}

}  // namespace kex::cli
