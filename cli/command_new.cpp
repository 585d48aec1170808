// new: characters as "Nová postava" makes them, raised to a level.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "cli/commands.h"
#include "cli/names.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/system.h"
#include "engine/batch_random.h"
#include "engine/druzina.h"
#include "formats/recipe.h"
#include "formats/recipe_check.h"
#include "formats/writer_module.h"
#include "model/konst.h"

namespace kex::cli {

namespace {

// Both commands fill this struct: party sets only the recipe, names, seed and output, and the
// other fields keep these defaults. The parser writes into the fields through references, so the
// struct has to outlive the parse.
struct NewOptions {
  std::string rasa;
  std::string povolani;
  int uroven = 1;
  std::uint64_t count = 1;
  std::string specializace = "random";
  std::string mode = "roll";
  std::uint64_t bestOf = 1;
  // Unset differs from empty here: runParty titles a batch by --name only if the option was given.
  std::optional<std::string> jmeno;
  std::string pohlavi;
  std::string names;   // a file of names, one a line
  std::string recipe;  // a recipe file, in place of the options of one row
  std::optional<std::uint64_t> seed;
  OutputOptions output;
};

// The whole text of a file, or none after saying why not.
std::optional<std::string> readText(const std::string& file, Streams& streams) {
  const std::filesystem::path path = utf8Path(file);
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  std::ifstream in;
  // Some platforms open a folder as a file and fail only on reading, so a folder is never opened;
  // the closed stream then fails the is_open test below.
  if (!error && !std::filesystem::is_directory(status)) in.open(path, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  // An empty file passes as an empty string: inserting an empty buffer sets the fail bit of the
  // text stream, while this test looks only at the input stream.
  if (error || !in.is_open() || in.bad()) {
    // A folder is named as such by the message; what opens no file is denied to this user.
    ioError(path, error ? KodChybySystemu(error) : ioAccessDenied, streams);
    return std::nullopt;
  }
  return std::move(text).str();
}

// The row of the options; a usage error's message, or none.
std::optional<std::string> rowOfOptions(const NewOptions& o, RadekDruziny& row) {
  if (o.rasa.empty() || o.povolani.empty())
    return o.rasa.empty() && o.povolani.empty() ? "--race and --class are required"
           : o.rasa.empty()                     ? "--race is required"
                                                : "--class is required";
  // The default of 1 passes with any mode, so only an explicit K of 2 or more is refused with max
  // or min.
  if (o.bestOf > 1 && o.mode != "roll")
    return "--best-of: with --mode " + o.mode + " every roll is the same; it needs --mode roll";
  const auto rasy = formats::parseRaces(o.rasa);
  if (!rasy) return "--race: unknown race \"" + o.rasa + "\"; valid: any, or one or more of " + raceChoices();
  const auto povolani = formats::parseClasses(o.povolani);
  if (!povolani)
    return "--class: unknown class \"" + o.povolani + "\"; valid: any, or one or more of " + classChoices();
  row.pocet = o.count;
  row.rasy = *rasy;
  row.povolani = *povolani;
  row.uroven = o.uroven;
  // With "random" the row keeps its own default. The parser admits just 1, 2 and random, so what
  // is not "1" here is "2"; a value added to that check needs a branch here too. The mode below
  // relies on its check in the same way, with roll as the remaining case.
  if (o.specializace != "random") row.specializace = o.specializace == "1" ? Specializace::Prvni : Specializace::Druha;
  row.rezim = o.mode == "max" ? rmMaximum : o.mode == "min" ? rmMinimum : rmHod;
  row.nejlepsiZ = o.bestOf;
  // Empty means --sex was not given, and the row's default stays; "any" is a choice of its own and
  // asks for a draw.
  if (!o.pohlavi.empty())
    row.pohlavi = o.pohlavi == "m"   ? VolbaPohlavi::Muzske
                  : o.pohlavi == "f" ? VolbaPohlavi::Zenske
                                     : VolbaPohlavi::Nahodne;
  // Without --name the characters keep the name a new character gets.
  row.jmeno = o.jmeno.value_or("");
  return std::nullopt;
}

// Generates the party and hands it to the emitter. Names are checked first, then the output is
// prepared, and only then is a character drawn, so a bad name or a refused output ends the command
// before generation starts.
int runParty(const Druzina& party, const NewOptions& o, const std::string& command, Streams& streams) {
  // These two labels say where a bad name came from. With --recipe a.txt and no --names, a problem
  // in row 0, the list, is reported under "a.txt: [names]" and one in another row under "a.txt:
  // name"; with --names the list goes by that option instead.
  const std::string rows = o.recipe.empty() ? "--name" : o.recipe + ": name";
  const std::string list = !o.names.empty() ? "--names" : o.recipe + ": [names]";
  if (const auto problem = formats::namesProblem(party))
    return usageError((problem->row == 0 ? list : rows) + ": " + problem->message, command, streams);
  const std::uint64_t count = PocetClenu(party);
  const std::uint64_t seed = o.seed.value_or(freshSeed());
  // A document of cards is titled by its one character's name, else by the batch's name, else as a party.
  const bool batch = o.recipe.empty() && party.jmena.empty() && o.jmeno;
  formats::DocumentSettings document;
  // For example, --count 5 --name Karel titles the document "Karel"; adding a --names file that
  // holds names makes it the party title, since the characters no longer share one name.
  document.title = count == 1 ? "" : batch ? *o.jmeno : std::string(formats::PartyTitle);
  document.seed = seed;
  document.seedGiven = o.seed.has_value();
  Emitter emitter(o.output, command, streams, document);
  if (const auto status = emitter.prepare(count)) return *status;

  if (o.output.verbose) streams.err << "kexgen: seed " << seed << "\n";
  ClenoveDruziny members(party, seed);
  // The emitter pulls characters one at a time until this gives none, so the batch is not held
  // here as a whole. The number and its flag are read after Dalsi, for the member it has just
  // returned. The lambda refers to the local members, so it must not be kept beyond this call.
  const Source source = [&]() -> std::optional<Item> {
    std::optional<TPostava> p = members.Dalsi();
    if (!p) return std::nullopt;
    return Item{*p, members.Cislo(), members.JmenoMaCislo()};
  };
  Progress progress(count, streams.err, !o.output.quiet && streams.errTerminal);
  return emitter.run(source, progress);
}

// Builds the party from either a recipe or the one row of options, then lets --names override its
// list. A recipe path that is not empty selects the first way, which is how the party command
// arrives here.
int runNew(const CLI::App& app, const NewOptions& o, const std::string& command, Streams& streams) {
  Druzina party;
  if (!o.recipe.empty()) {
    // Counting the occurrences, not comparing values, also refuses an option given with its
    // default, such as --count 1. The party command defines none of these, so the lookup gives
    // null there and the loop passes.
    for (const char* option :
         {"--race", "--class", "--level", "--count", "--specialisation", "--mode", "--best-of", "--name", "--sex"})
      if (const CLI::Option* given = app.get_option_no_throw(option); given != nullptr && given->count() > 0)
        return usageError(std::string(option) + ": the recipe gives the rows; not with --recipe", command, streams);
    const auto text = readText(o.recipe, streams);
    // readText has already reported the reason, so only the status is left to return.
    if (!text) return ExitIoError;
    formats::RecipeRead read = formats::readRecipe(*text);
    if (!read.recipe)
      return usageError(o.recipe + ":" + std::to_string(read.line) + ": " + read.error, command, streams);
    party = std::move(*read.recipe);
  } else {
    party.radky.emplace_back();
    if (const auto problem = rowOfOptions(o, party.radky.back())) return usageError(*problem, command, streams);
  }
  if (!o.names.empty()) {
    const auto text = readText(o.names, streams);
    if (!text) return ExitIoError;
    // This replaces the whole list, including names the recipe brought along; the two are not
    // joined.
    party.jmena = formats::readNameList(*text);
  }
  return runParty(party, o, command, streams);
}

// The options new and party have in common. They are bound to the fields by reference, so the
// caller must keep the struct alive until parsing is done.
void addPartyOptions(CLI::App& command, NewOptions& o) {
  command.add_option("--names", o.names,
                     "a file of names, one a line, given to the characters in order (then --name's); {n} is the "
                     "character's number");
  command.add_option("--seed", o.seed, "the same seed and arguments give the same characters")->check(wholeNumber(0));
  addOutputOptions(command, o.output);
}

}  // namespace

// The parser fills the options after this function has returned, so they live in a shared pointer
// that the returned closure holds. The subcommand is a plain pointer owned by the program's
// parser, which must outlive the Command.
Command addNew(CLI::App& app) {
  const auto o = std::make_shared<NewOptions>();
  CLI::App* nw = app.add_subcommand("new", "generate characters as \"Nová postava\" does and raise them to a level");
  // Required, and checked after the parse, so that one message names every option missing.
  nw->add_option("--race,-r", o->rasa,
                 "required: the race by its Czech name, with or without diacritics, or code 0-6; a list (elf,kroll) "
                 "or any draws one for each character");
  nw->add_option("--class,-c", o->povolani,
                 "required: the basic class by its Czech name or code 0-4; a list or any draws one for each");
  nw->add_option("--level,-l", o->uroven, "raise each to this level by the steps of \"Zvyš úroveň\"")
      ->check(CLI::Range(1, static_cast<int>(NejvyssiUroven)))
      ->capture_default_str();
  nw->add_option("--count,-n", o->count, "how many characters, each rolled on its own")
      ->check(wholeNumber(1))
      ->capture_default_str();
  nw->add_option("--specialisation", o->specializace,
                 "1, 2 or random: taken on the step into level 6, so it applies from --level 6 on")
      ->check(CLI::IsMember({"1", "2", "random"}))
      ->capture_default_str();
  nw->add_option("--mode", o->mode,
                 "roll, max (every die at its highest) or min (at its lowest); in max and min a Válečník gets "
                 "the rules' fixed Charisma of his race, the farthest from 14 with max, the nearest with min")
      ->check(CLI::IsMember({"roll", "max", "min"}))
      ->capture_default_str();
  nw->add_option("--best-of", o->bestOf,
                 "roll each K times and keep the roll with the highest VX (with --mode roll: in max and min every "
                 "roll is the same)")
      ->check(wholeNumber(1));
  nw->add_option("--name", o->jmeno,
                 "the name, at most 40 characters of Windows-1250; {n} is the character's number in the batch, "
                 "padded with zeros to the digits of the last");
  nw->add_option("--sex", o->pohlavi, "m, f, or any for a draw (default: Mužské, as a new character in the window)")
      ->check(CLI::IsMember({"m", "f", "any"}));
  nw->add_option("--recipe", o->recipe, "a party's recipe file (doc/recipe.md) in place of the options above");
  addPartyOptions(*nw, *o);
  return {nw, [o, nw](Streams& streams) {
            // A status here ends the command before a recipe or a list of names is read.
            if (const auto status = takeOutput(*nw, o->output.output, o->output.formatGiven, streams)) return *status;
            return runNew(*nw, *o, nw->get_name(), streams);
          }};
}

Command addParty(CLI::App& app) {
  const auto o = std::make_shared<NewOptions>();
  CLI::App* party = app.add_subcommand("party", "generate a party from a recipe file (doc/recipe.md), row by row");
  // Being required, a missing recipe is turned down by the parser, before runNew could ask for
  // --race and --class.
  party->add_option("recipe", o->recipe, "the recipe file")->required();
  addPartyOptions(*party, *o);
  return {party, [o, party](Streams& streams) {
            if (const auto status = takeOutput(*party, o->output.output, o->output.formatGiven, streams))
              return *status;
            return runNew(*party, *o, party->get_name(), streams);
          }};
}

}  // namespace kex::cli
