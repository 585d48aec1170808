// probe: the VX range a race and class can reach, as the window's probe reports it.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/pairs.h"
#include "engine/batch_random.h"
#include "engine/generovani.h"
#include "engine/rozmezi.h"
#include "formats/table.h"
#include "model/cp1250.h"

namespace kex::cli {

namespace {

// The writer learns the number of rows before the first one comes, so the rows are collected
// beforehand. The format must be one that has a probe writer, as the lookup is used unchecked.
std::string probeText(const std::vector<formats::ProbeRow>& rows, const std::string& format) {
  std::string out;
  const auto writer = formats::findFormat(format)->probeWriter();
  writer->begin(out, rows.size());
  for (const formats::ProbeRow& r : rows) writer->row(out, r);
  writer->end(out);
  return out;
}

// Measures each chosen pair on a new character and writes the table in one piece at the end. When
// no pairs come back, chosenPairs has set the status to return.
int runProbe(const PairsOptions& o, const std::string& command, Streams& streams) {
  int status = ExitOk;
  const auto pairs = chosenPairs(o, command, streams, status);
  if (!pairs) return status;
  // The probe draws only the alignment, which it does not report.
  BatchRandom random(0);
  // With the constant seed and a fixed day, neither chance nor the date varies between runs.
  const FixedDayClock clock;
  std::vector<formats::ProbeRow> rows;
  for (const auto& [r, c] : *pairs) {
    // Each pair starts from a zeroed record, so nothing carries over from the pair before.
    TPostava p{};
    NovaPostava(p, r, c, random, clock);
    rows.push_back({r, c, *ZmerRozmeziVX(p, random, clock)});
  }
  return writeText(probeText(rows, chosenFormat(o, ProbeFormats)), o.output, o.force, streams);
}

}  // namespace

// The closure shares ownership of the options, which the parser fills only after this returns.
Command addProbe(CLI::App& app) {
  const auto o = std::make_shared<PairsOptions>();
  CLI::App* probe =
      app.add_subcommand("probe", "the VX range a race and class can reach, as the window's probe reports it");
  addPairsOptions(*probe, *o, ProbeFormats, "the table of all 35 races and classes");
  return {probe, [o, probe](Streams& streams) {
            if (const auto status = takeOutput(*probe, o->output, o->formatGiven, streams)) return *status;
            return runProbe(*o, probe->get_name(), streams);
          }};
}

}  // namespace kex::cli
