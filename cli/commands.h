// kexgen's commands: each adds itself, with its options, to the program's parser, and gives
// back what runs it once the arguments are parsed.
#pragma once

#include <functional>

#include "cli/streams.h"

namespace CLI {
class App;
}  // namespace CLI

namespace kex::cli {

struct Command {
  CLI::App* app;                     // the command's own parser, which says whether it was chosen
  std::function<int(Streams&)> run;  // the exit status
};

Command addNew(CLI::App& app);
Command addShow(CLI::App& app);
Command addProbe(CLI::App& app);
Command addOdds(CLI::App& app);
Command addParty(CLI::App& app);

}  // namespace kex::cli
