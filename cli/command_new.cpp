// new: characters as "Nová postava" makes them, raised to a level.
#include <CLI/CLI.hpp>
#include <memory>

#include "cli/batch_random.h"
#include "cli/commands.h"
#include "cli/names.h"
#include "cli/options.h"
#include "cli/output.h"
#include "engine/generovani.h"
#include "engine/list_postavy.h"
#include "engine/upravy.h"
#include "engine/uroven.h"
#include "model/konst.h"

namespace kex::cli {

namespace {

struct NewOptions {
  std::string rasa;
  std::string povolani;
  int uroven = 1;
  std::uint64_t count = 1;
  std::string specializace = "random";
  std::string mode = "roll";
  std::uint64_t bestOf = 1;
  std::optional<std::string> jmeno;
  std::string pohlavi;
  std::optional<std::uint64_t> seed;
  OutputOptions output;
};

// Raises a character to the level by the steps of "Zvyš úroveň", with the specialisation of
// the option on the step into level 6.
void raise(TPostava& p, int uroven, std::string_view choice, RandomSource& random) {
  const OtazkaSpecializace question = [&](std::string_view, std::string_view) {
    if (choice == "1") return Specializace::Prvni;
    if (choice == "2") return Specializace::Druha;
    return random.below(2) == 0 ? Specializace::Prvni : Specializace::Druha;
  };
  while (p.uroven < uroven) ZvysUroven(p, random, question);
}

int runNew(const NewOptions& o, const std::string& command, Streams& streams) {
  if (o.rasa.empty() || o.povolani.empty()) {
    const std::string missing = o.rasa.empty() && o.povolani.empty() ? "--race and --class are"
                                : o.rasa.empty()                     ? "--race is"
                                                                     : "--class is";
    return usageError(missing + std::string(" required"), command, streams);
  }
  if (o.bestOf > 1 && o.mode != "roll")
    return usageError("--best-of: with --mode " + o.mode + " every roll is the same; it needs --mode roll", command,
                      streams);
  const auto rasa = parseRace(o.rasa);
  if (!rasa) return usageError("--race: unknown race \"" + o.rasa + "\"; valid: " + raceChoices(), command, streams);
  const auto povolani = parseBasicClass(o.povolani);
  if (!povolani)
    return usageError("--class: unknown class \"" + o.povolani + "\"; valid: " + classChoices(), command, streams);
  // Without --name the characters keep the name a new character gets.
  const std::optional<NameTemplate> names = o.jmeno ? std::optional(NameTemplate(*o.jmeno)) : std::nullopt;
  // The widest number makes the longest name.
  if (const auto problem = names ? names->problem(o.count) : std::nullopt)
    return usageError("--name: " + *problem, command, streams);

  Emitter emitter(o.output, command, streams);
  if (const auto status = emitter.prepare(o.count)) return *status;

  const std::uint64_t seed = o.seed.value_or(freshSeed());
  if (o.output.verbose) streams.err << "kexgen: seed " << seed << "\n";
  BatchRandom random(seed);
  const FixedDayClock clock;  // the time of day takes no part in a batch
  const TRezimHodu mode = o.mode == "max" ? rmMaximum : o.mode == "min" ? rmMinimum : rmHod;
  const bool numbered = names && names->numbered();

  std::uint64_t n = 0;
  const Source source = [&]() -> std::optional<Item> {
    if (n == o.count) return std::nullopt;
    ++n;
    Item item{};
    std::optional<std::int64_t> best;
    for (std::uint64_t k = 0; k < o.bestOf; ++k) {
      TPostava roll{};
      NovaPostava(roll, *rasa, *povolani, random, clock, mode);
      const std::optional<std::int64_t> vx = IndexVX(roll);
      if (!best || *vx > *best) {
        best = vx;
        item.postava = roll;
      }
    }
    TPostava& p = item.postava;
    if (names) ZmenJmeno(p, names->bytes(n));
    if (!o.pohlavi.empty()) ZmenPohlavi(p, o.pohlavi == "f" ? Zenske : Muzske);
    raise(p, o.uroven, o.specializace, random);
    item.number = n;
    item.nameHasNumber = numbered;
    return item;
  };
  Progress progress(o.count, streams.err, !o.output.quiet && streams.errTerminal);
  return emitter.run(source, progress);
}

}  // namespace

Command addNew(CLI::App& app) {
  const auto o = std::make_shared<NewOptions>();
  CLI::App* nw = app.add_subcommand("new", "generate characters as \"Nová postava\" does and raise them to a level");
  // Required, and checked after the parse, so that one message names every option missing.
  nw->add_option("--race,-r", o->rasa, "required: the race by its Czech name, with or without diacritics, or code 0-6");
  nw->add_option("--class,-c", o->povolani, "required: the basic class by its Czech name or code 0-4");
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
                 "the name, at most 40 characters of Windows-1250; {n} is the character's number in the batch");
  nw->add_option("--sex", o->pohlavi, "m or f (default: Mužské, as a new character in the window)")
      ->check(CLI::IsMember({"m", "f"}));
  nw->add_option("--seed", o->seed, "the same seed and arguments give the same characters")->check(wholeNumber(0));
  addOutputOptions(*nw, o->output);
  return {nw, [o, nw](Streams& streams) {
            if (const auto status = takeOutput(*nw, o->output.output, o->output.formatGiven, streams)) return *status;
            return runNew(*o, nw->get_name(), streams);
          }};
}

}  // namespace kex::cli
