// kexgen: characters by the rules of the window, many at once, from the command line.
#include "cli/kexgen.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <sstream>
#include <vector>

#include "cli/commands.h"
#include "cli/options.h"

namespace kex::cli {

namespace {

// The name of the command whose arguments failed, for the pointer to its help.
std::string failedCommand(const CLI::App& app) {
  for (const CLI::App* s : app.get_subcommands()) return s->get_name();
  return "";
}

// Help and the version go to standard output; whether it takes them changes nothing.
int shown(const CLI::App& app, const CLI::Error& e, Streams& streams) {
  std::ostringstream text;
  const int status = app.exit(e, text, streams.err);
  (void)streams.out(text.str());
  return status;
}

}  // namespace

int run(std::span<const std::string> arguments, Streams& streams) {
  CLI::App app{"kexgen: characters for the game master by the rules of Kex - Generátor postav, many at once.",
               "kexgen"};
  app.set_version_flag("--version", KEX_VERSION, "the program's version");
  app.require_subcommand(1, 1);
  // Options are spelt as on Linux on Windows too, where the parser would otherwise take an
  // argument that starts with "/" (a path) for an option.
  app.allow_windows_style_options(false);
  app.footer("Exit status: 0 success, 1 an I/O error (the path and its cause on stderr), 2 a usage error.");
  const std::vector<Command> commands = {addNew(app), addParty(app), addShow(app), addProbe(app), addOdds(app)};

  const std::string first = arguments.empty() ? "" : arguments.front();
  if (!first.empty() && first[0] != '-' &&
      std::none_of(commands.begin(), commands.end(), [&](const Command& c) { return c.app->get_name() == first; })) {
    std::string names;
    for (const Command& c : commands) names += (names.empty() ? "" : ", ") + c.app->get_name();
    return usageError("unknown command \"" + first + "\"; valid: " + names, "", streams);
  }
  // The parser takes the arguments last first.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp& e) {
    return shown(app, e, streams);
  } catch (const CLI::CallForAllHelp& e) {
    return shown(app, e, streams);
  } catch (const CLI::CallForVersion& e) {
    return shown(app, e, streams);
  } catch (const CLI::ParseError& e) {
    return usageError(e.what(), failedCommand(app), streams);
  }
  for (const Command& c : commands)
    if (c.app->parsed()) return c.run(streams);
  return ExitUsage;  // the parser requires one command
}

}  // namespace kex::cli
