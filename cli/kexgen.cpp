// kexgen: characters by the rules of the window, many at once, from the command line.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/batch_random.h"
#include "cli/format_module.h"
#include "cli/messages.h"
#include "cli/names.h"
#include "cli/output_thread.h"
#include "cli/progress.h"
#include "cli/system.h"
#include "engine/generovani.h"
#include "engine/list_postavy.h"
#include "engine/rozmezi.h"
#include "engine/upravy.h"
#include "engine/uroven.h"
#include "files/soubor.h"
#include "files/system_file.h"
#include "formats/table.h"
#include "model/cp1250.h"
#include "model/konst.h"

namespace kex::cli {
namespace {

namespace fs = std::filesystem;

constexpr int ExitOk = 0;
constexpr int ExitIoError = 1;
constexpr int ExitUsage = 2;

// Output is handed to the system in pieces of about this size.
constexpr std::size_t PieceSize = 1U << 20U;

// A usage error: the argument, what is wrong with it, and where help is.
int usageError(const std::string& zprava, const std::string& prikaz) {
  std::cerr << "kexgen: " << zprava << " (see 'kexgen " << (prikaz.empty() ? "" : prikaz + " ") << "--help')\n";
  return ExitUsage;
}

void ioError(const fs::path& cesta, IoKod kod, const std::string& dodatek = "") {
  std::cerr << "kexgen: " << shownPath(cesta) << ": " << ioMessage(cesta, kod) << "." << dodatek << "\n";
}

void standardOutputError(IoKod kod) { std::cerr << "kexgen: " << standardOutputMessage(kod) << ".\n"; }

// The formats of `new` and `show`, and of `probe`.
const std::vector<std::string> WriterFormats = formats::formatNames();
const std::vector<std::string> ProbeFormats = formats::probeFormatNames();

// The format a file's extension names, in any case; txt for any other.
std::string formatOfExtension(const std::string& cesta, const std::vector<std::string>& formaty) {
  return formats::formatOfExtension(utf8Text(utf8Path(cesta).extension()), formaty).value_or("txt");
}

// A path that ends in a separator names a folder: "/", or on Windows "\\" too.
bool endsWithSeparator(std::string_view cesta) {
  return !cesta.empty() && (cesta.back() == '/' || cesta.back() == fs::path::preferred_separator);
}

// The old contents that interrupted saves left aside, until the user has dealt with them.
void tellRecoveryCopies() {
  for (const RecoveryCopy& k : leftRecoveryCopies())
    std::cerr << "kexgen: a save of " << utf8Text(k.cil) << " was interrupted; its old content is in "
              << utf8Text(k.kopie) << "\n";
}

// What a failed save left, after its message.
std::string whatWasWritten(const OutputFile& soubor) {
  if (!soubor.targetTouched()) return " Nothing was written.";
  const fs::path kopie = soubor.recoveryCopy();
  if (kopie.empty()) return " The output is incomplete.";
  return " The file could not be restored; its old content is in " + utf8Text(kopie) + ".";
}

// Whether anything is at the path, a dangling link included: what --force must allow to replace.
bool isTaken(const fs::path& cesta) {
  std::error_code chyba;
  return fs::symlink_status(cesta, chyba).type() != fs::file_type::not_found;
}

// The same for an output the user named: a pipe or a device there (/dev/null, a FIFO) is written
// into, not replaced, and needs no --force.
bool isTakenOutput(const fs::path& cesta) {
  std::error_code chyba;
  const fs::file_type typ = fs::status(cesta, chyba).type();
  const bool proud = typ == fs::file_type::fifo || typ == fs::file_type::character || typ == fs::file_type::block ||
                     typ == fs::file_type::socket;
  return isTaken(cesta) && !proud;
}

struct OutputOptions {
  std::string format = "txt";
  bool formatGiven = false;  // else the format follows the extension of --output
  std::string output;        // empty for standard output
  std::string encoding;
  std::string layout;
  bool force = false;
  bool quiet = false;
  bool verbose = false;
};

void addOutputOptions(CLI::App& prikaz, OutputOptions& o) {
  prikaz
      .add_option(
          "--format,-f", o.format,
          formats::listOfFormats(WriterFormats, true) + "; without it, as the extension of --output says, else txt")
      ->check(CLI::IsMember(WriterFormats))
      ->capture_default_str();
  prikaz.add_option("--output,-o", o.output,
                    "a file, or a folder (an existing one, or a path ending in /, or \\ on Windows) for one file per "
                    "character; "
                    "standard output without it or with -. Without --format the file's extension gives the "
                    "format (" +
                        formats::listOfExtensions(WriterFormats) + ")");
  prikaz.add_flag("--force", o.force, "replace files that exist");
  prikaz
      .add_option("--encoding", o.encoding,
                  "txt only: utf-8 (LF line ends) or cp1250 (the export's bytes, CR LF); "
                  "by default cp1250, and utf-8 on a terminal")
      ->check(CLI::IsMember({"utf-8", "cp1250"}));
  prikaz
      .add_option("--layout", o.layout,
                  "pdf only: card (A6 cards, four to an A4 page; the default) or sheet (a character per A4 page)")
      ->check(CLI::IsMember({"card", "sheet"}));
  prikaz.add_flag("--quiet,-q", o.quiet, "no progress on a terminal");
  prikaz.add_flag("--verbose,-v", o.verbose, "say the seed and what was written");
}

// One character on its way out, with what names its file in a folder.
struct Item {
  TPostava postava;
  std::uint64_t cislo = 0;    // in the batch, or among the files shown
  bool jmenoSCislem = false;  // the name holds the number already
};

// The file name of a character in a folder: its name, and its number unless the name has it.
std::string fileStem(const Item& item) {
  const std::string jmeno = cp1250::decode(item.postava.jmeno.text());
  return safeFileStem(item.jmenoSCislem ? jmeno : jmeno + " " + std::to_string(item.cislo));
}

// Hands out the characters one by one; none when there are no more.
using Source = std::function<std::optional<Item>()>;

class Emitter {
 public:
  Emitter(const OutputOptions& o, std::string prikaz) : options_(o), prikaz_(std::move(prikaz)) {}

  // Checks the options against where the output goes; a usage error's exit code, or none.
  std::optional<int> prepare(std::uint64_t pocet) {
    if (!options_.output.empty()) {
      slozka_ = endsWithSeparator(options_.output) || isFolder(utf8Path(options_.output));
      if (!slozka_ && !options_.formatGiven) options_.format = formatOfExtension(options_.output, WriterFormats);
    }
    // Where the format came from, for a message about it.
    const std::string odkud = options_.formatGiven || options_.format == "txt"
                                  ? ""
                                  : " (the format " + options_.format + " comes from the extension of --output)";
    if (!options_.encoding.empty() && options_.format != "txt")
      return usageError("--encoding: applies to --format txt only" + odkud, prikaz_);
    if (!options_.layout.empty() && options_.format != "pdf")
      return usageError("--layout: applies to --format pdf only" + odkud, prikaz_);
    if (options_.format == "pdf" && options_.output.empty())
      return usageError("--format pdf: needs --output FILE", prikaz_);
    const bool terminal = options_.output.empty() && ::isatty(STDOUT_FILENO) == 1;
    formats::Encoding encoding = formats::Encoding::Export;
    if (options_.encoding == "utf-8" || (options_.encoding.empty() && terminal)) encoding = formats::Encoding::Utf8;
    // A name from a file may carry what a terminal takes for commands; only a terminal gets them escaped.
    const formats::Controls controls = terminal ? formats::Controls::Visible : formats::Controls::AsTheyAre;

    format_ = formats::findFormat(options_.format);
    if (format_->fromModule()) {
      const std::string format = options_.format;
      const std::string layout = options_.layout;
      // Loaded here, so that a missing module stops the run before anything is written; the
      // writers for a folder's files come from the same module, which stays loaded.
      std::string chyba;
      if (!moduleWriter(format, layout, chyba)) {
        std::cerr << "kexgen: --format " << format << ": " << chyba << "\n";
        return ExitIoError;
      }
      factory_ = [format, layout] {
        std::string ignored;
        return moduleWriter(format, layout, ignored);
      };
    } else {
      factory_ = [make = format_->writer, encoding, controls] { return make({encoding, controls}); };
    }
    if (!format_->oneDocument && !slozka_ && pocet > 1)
      return usageError("--format " + options_.format + ": more than one character needs --output DIR/" + odkud,
                        prikaz_);
    if (format_->binary && terminal)
      return usageError(
          "--format " + options_.format + ": binary output is not shown on a terminal; give --output or redirect it",
          prikaz_);
    return std::nullopt;
  }

  // Writes every character of the source; the exit code.
  int run(const Source& source, Progress& progress) {
    if (slozka_) return toFolder(source, progress);
    const auto writer = factory_();
    // The batch, piece by piece, to `write`; its first error ends it.
    const auto batch = [&](OutputThread::Sink write) -> IoKod {
      OutputThread vystup(std::move(write));
      std::string kus;
      kus.reserve(PieceSize + PieceSize / 4);
      writer->begin(kus);
      std::uint64_t hotovo = 0;
      while (auto item = source()) {
        writer->character(kus, item->postava);
        progress.tick(++hotovo);
        if (kus.size() >= PieceSize) {
          if (const IoKod kod = vystup.write(kus)) return kod;
          kus.reserve(PieceSize + PieceSize / 4);
        }
      }
      writer->end(kus);
      return vystup.finish(kus);
    };
    if (options_.output.empty()) {
      const IoKod kod = batch([](std::string_view kus) { return writeStandardOutput(kus); });
      progress.finish();
      if (kod && !readerHasGone(kod)) standardOutputError(kod);
      return kod ? ExitIoError : ExitOk;
    }
    const fs::path cil = utf8Path(options_.output);
    if (!options_.force && isTakenOutput(cil)) {
      std::cerr << "kexgen: " << shownPath(cil) << ": " << takenMessage(cil) << "\n";
      return ExitIoError;
    }
    OutputFile soubor;
    IoKod kod = soubor.open(cil);
    if (!kod) kod = batch([&](std::string_view kus) { return soubor.write(kus); });
    if (!kod) kod = soubor.commit();
    progress.finish();
    if (kod) ioError(cil, kod, whatWasWritten(soubor));
    if (!kod && options_.verbose) std::cerr << "kexgen: wrote " << shownPath(cil) << "\n";
    return kod ? ExitIoError : ExitOk;
  }

 private:
  int toFolder(const Source& source, Progress& progress) {
    const fs::path slozka = utf8Path(options_.output);
    std::error_code chyba;
    fs::create_directories(slozka, chyba);
    if (chyba) {
      ioError(slozka, KodChybySystemu(chyba));
      return ExitIoError;
    }
    std::uint64_t zapsano = 0;
    const auto kolik = [&] {
      return " " + std::to_string(zapsano) + (zapsano == 1 ? " file was" : " files were") + " written.";
    };
    while (auto item = source()) {
      const auto writer = factory_();
      std::string obsah;
      writer->begin(obsah);
      writer->character(obsah, item->postava);
      writer->end(obsah);
      const fs::path cesta = slozka / utf8Path(fileStem(*item) + std::string(format_->extension));
      if (!options_.force && isTaken(cesta)) {
        progress.finish();
        std::cerr << "kexgen: " << shownPath(cesta) << ": " << takenMessage(cesta) << "." << kolik() << "\n";
        return ExitIoError;
      }
      // The names are the program's own: a link found at one is replaced, never followed out of
      // the folder.
      if (const IoKod kod = replaceFile(cesta, obsah, LastLink::Replace)) {
        progress.finish();
        ioError(cesta, kod, kolik());
        return ExitIoError;
      }
      ++zapsano;
      if (options_.verbose) std::cerr << "kexgen: wrote " << shownPath(cesta) << "\n";
      progress.tick(zapsano);
    }
    progress.finish();
    return ExitOk;
  }

  OutputOptions options_;
  std::string prikaz_;
  bool slozka_ = false;
  const formats::Format* format_ = nullptr;
  std::function<std::unique_ptr<formats::Writer>()> factory_;
};

// --- new ---

struct NewOptions {
  std::string rasa;
  std::string povolani;
  int uroven = 1;
  std::uint64_t pocet = 1;
  std::string specializace = "random";
  std::string rezim = "roll";
  std::uint64_t bestOf = 1;
  std::optional<std::string> jmeno;
  std::string pohlavi;
  std::optional<std::uint64_t> seed;
};

// Raises a character to the level by the steps of "Zvyš úroveň", with the specialisation of
// the option on the step into level 6.
void raise(TPostava& p, int uroven, std::string_view volba, RandomSource& nahoda) {
  const OtazkaSpecializace otazka = [&](std::string_view, std::string_view) {
    if (volba == "1") return Specializace::Prvni;
    if (volba == "2") return Specializace::Druha;
    return nahoda.below(2) == 0 ? Specializace::Prvni : Specializace::Druha;
  };
  while (p.uroven < uroven) ZvysUroven(p, nahoda, otazka);
}

int runNew(const NewOptions& o, const OutputOptions& vystup) {
  if (o.rasa.empty() || o.povolani.empty()) {
    const std::string chybi = o.rasa.empty() && o.povolani.empty() ? "--race and --class are"
                              : o.rasa.empty()                     ? "--race is"
                                                                   : "--class is";
    return usageError(chybi + std::string(" required"), "new");
  }
  if (o.bestOf > 1 && o.rezim != "roll")
    return usageError("--best-of: with --mode " + o.rezim + " every roll is the same; it needs --mode roll", "new");
  const auto rasa = parseRace(o.rasa);
  if (!rasa) return usageError("--race: unknown race \"" + o.rasa + "\"; valid: " + raceChoices(), "new");
  const auto povolani = parseBasicClass(o.povolani);
  if (!povolani) return usageError("--class: unknown class \"" + o.povolani + "\"; valid: " + classChoices(), "new");
  // Without --name the characters keep the name a new character gets.
  const std::optional<NameTemplate> jmena = o.jmeno ? std::optional(NameTemplate(*o.jmeno)) : std::nullopt;
  // The widest number makes the longest name.
  if (const auto problem = jmena ? jmena->problem(o.pocet) : std::nullopt)
    return usageError("--name: " + *problem, "new");

  Emitter emitter(vystup, "new");
  if (const auto kod = emitter.prepare(o.pocet)) return *kod;

  const std::uint64_t seed = o.seed.value_or(freshSeed());
  if (vystup.verbose) std::cerr << "kexgen: seed " << seed << "\n";
  BatchRandom nahoda(seed);
  const FixedDayClock hodiny;  // the time of day takes no part in a batch
  const TRezimHodu rezim = o.rezim == "max" ? rmMaximum : o.rezim == "min" ? rmMinimum : rmHod;
  const bool cislovana = jmena && jmena->numbered();

  std::uint64_t n = 0;
  const Source source = [&]() -> std::optional<Item> {
    if (n == o.pocet) return std::nullopt;
    ++n;
    Item item{};
    std::optional<std::int64_t> nejlepsi;
    for (std::uint64_t k = 0; k < o.bestOf; ++k) {
      TPostava pokus{};
      NovaPostava(pokus, *rasa, *povolani, nahoda, hodiny, rezim);
      const std::optional<std::int64_t> vx = IndexVX(pokus);
      if (!nejlepsi || *vx > *nejlepsi) {
        nejlepsi = vx;
        item.postava = pokus;
      }
    }
    TPostava& p = item.postava;
    if (jmena) ZmenJmeno(p, jmena->bytes(n));
    if (!o.pohlavi.empty()) ZmenPohlavi(p, o.pohlavi == "f" ? Zenske : Muzske);
    raise(p, o.uroven, o.specializace, nahoda);
    item.cislo = n;
    item.jmenoSCislem = cislovana;
    return item;
  };
  Progress progress(o.pocet, vystup.quiet);
  return emitter.run(source, progress);
}

// --- show ---

int runShow(const std::vector<std::string>& soubory, const OutputOptions& vystup) {
  Emitter emitter(vystup, "show");
  if (const auto kod = emitter.prepare(soubory.size())) return *kod;
  bool selhal = false;
  std::size_t i = 0;
  const Source source = [&]() -> std::optional<Item> {
    while (i < soubory.size()) {
      const std::string& soubor = soubory[i++];
      Item item{};
      // Standard input, and a pipe given as a file (`<(command)`), are waited for as long as they
      // take, as a command-line program waits for its input.
      if (soubor == "-") {
        // One record from standard input: its first 508 bytes.
        TPostava p{};
        if (const IoKod kod = readStandardInput(reinterpret_cast<char*>(&p), sizeof p)) {
          std::cerr << "kexgen: standard input: " << ZpravaChyby(kod) << ".\n";
          selhal = true;
          continue;
        }
        item.postava = p;
      } else if (const IoKod kod = NactiPostavu(item.postava, utf8Path(soubor), std::nullopt)) {
        ioError(utf8Path(soubor), kod);
        selhal = true;
        continue;
      }
      item.cislo = i;
      return item;
    }
    return std::nullopt;
  };
  Progress progress(soubory.size(), vystup.quiet);
  const int kod = emitter.run(source, progress);
  return kod != ExitOk ? kod : selhal ? ExitIoError : ExitOk;
}

// --- probe ---

struct ProbeOptions {
  std::string rasa;
  std::string povolani;
  bool vse = false;
  std::string format = "txt";
  bool formatGiven = false;
  std::string output;
  bool force = false;
};

std::string probeText(const std::vector<formats::ProbeRow>& radky, const std::string& format) {
  std::string out;
  const auto writer = formats::findFormat(format)->probeWriter();
  writer->begin(out, radky.size());
  for (const formats::ProbeRow& r : radky) writer->row(out, r);
  writer->end(out);
  return out;
}

int runProbe(const ProbeOptions& o) {
  std::vector<std::uint8_t> rasy;
  std::vector<std::uint8_t> povolani;
  if (o.vse) {
    if (!o.rasa.empty() || !o.povolani.empty()) return usageError("--all: takes no --race or --class", "probe");
    for (std::uint8_t r = 0; r < PocetRas; ++r) rasy.push_back(r);
    for (std::uint8_t c = 0; c < PocetZakladnichPovolani; ++c) povolani.push_back(c);
  } else {
    if (o.rasa.empty() || o.povolani.empty()) return usageError("--race and --class, or --all, are required", "probe");
    const auto r = parseRace(o.rasa);
    if (!r) return usageError("--race: unknown race \"" + o.rasa + "\"; valid: " + raceChoices(), "probe");
    const auto c = parseBasicClass(o.povolani);
    if (!c) return usageError("--class: unknown class \"" + o.povolani + "\"; valid: " + classChoices(), "probe");
    rasy.push_back(*r);
    povolani.push_back(*c);
  }
  // The probe draws only the alignment, which it does not report.
  BatchRandom nahoda(0);
  const FixedDayClock hodiny;
  std::vector<formats::ProbeRow> radky;
  for (const std::uint8_t r : rasy) {
    for (const std::uint8_t c : povolani) {
      TPostava p{};
      NovaPostava(p, r, c, nahoda, hodiny);
      radky.push_back({r, c, *ZmerRozmeziVX(p, nahoda, hodiny)});
    }
  }
  const std::string format = o.formatGiven || o.output.empty() ? o.format : formatOfExtension(o.output, ProbeFormats);
  const std::string text = probeText(radky, format);
  if (o.output.empty()) {
    if (const IoKod kod = writeStandardOutput(text)) {
      if (!readerHasGone(kod)) standardOutputError(kod);
      return ExitIoError;
    }
    return ExitOk;
  }
  if (!o.force && isTakenOutput(utf8Path(o.output))) {
    std::cerr << "kexgen: " << shownPath(utf8Path(o.output)) << ": " << takenMessage(utf8Path(o.output)) << "\n";
    return ExitIoError;
  }
  if (const IoKod kod = replaceFile(utf8Path(o.output), text)) {
    ioError(utf8Path(o.output), kod);
    return ExitIoError;
  }
  return ExitOk;
}

// A count or seed: decimal digits only, at least `od`, and within 64 bits.
CLI::Validator wholeNumber(std::uint64_t od) {
  return {[od](const std::string& s) {
            std::uint64_t n = 0;
            const auto [konec, chyba] = std::from_chars(s.data(), s.data() + s.size(), n);
            if (!s.empty() && chyba == std::errc() && konec == s.data() + s.size() && n >= od) return std::string();
            return "Value " + s + " is not a whole number from " + std::to_string(od) + " to " +
                   std::to_string(std::numeric_limits<std::uint64_t>::max());
          },
          od == 0 ? "UINT64" : "POSITIVE"};
}

// The name of the command whose arguments failed, for the pointer to its help.
std::string failedCommand(const CLI::App& app) {
  for (const CLI::App* s : app.get_subcommands()) return s->get_name();
  return "";
}

int run(int argc, char** argv) {
  CLI::App app{"kexgen: characters for the game master by the rules of Kex - Generátor postav, many at once.",
               "kexgen"};
  app.set_version_flag("--version", KEX_VERSION, "the program's version");
  app.require_subcommand(1, 1);
  // Options are spelt as on Linux on Windows too, where the parser would otherwise take an
  // argument that starts with "/" (a path) for an option.
  app.allow_windows_style_options(false);
  app.footer("Exit status: 0 success, 1 an I/O error (the path and its cause on stderr), 2 a usage error.");

  NewOptions novy;
  OutputOptions vystupNovy;
  CLI::App* nw = app.add_subcommand("new", "generate characters as \"Nová postava\" does and raise them to a level");
  // Required, and checked after the parse, so that one message names every option missing.
  nw->add_option("--race,-r", novy.rasa,
                 "required: the race by its Czech name, with or without diacritics, or code 0-6");
  nw->add_option("--class,-c", novy.povolani, "required: the basic class by its Czech name or code 0-4");
  nw->add_option("--level,-l", novy.uroven, "raise each to this level by the steps of \"Zvyš úroveň\"")
      ->check(CLI::Range(1, static_cast<int>(NejvyssiUroven)))
      ->capture_default_str();
  nw->add_option("--count,-n", novy.pocet, "how many characters, each rolled on its own")
      ->check(wholeNumber(1))
      ->capture_default_str();
  nw->add_option("--specialisation", novy.specializace,
                 "1, 2 or random: taken on the step into level 6, so it applies from --level 6 on")
      ->check(CLI::IsMember({"1", "2", "random"}))
      ->capture_default_str();
  nw->add_option("--mode", novy.rezim,
                 "roll, max (every die at its highest) or min (at its lowest); in max and min a Válečník gets "
                 "the rules' fixed Charisma of his race, the farthest from 14 with max, the nearest with min")
      ->check(CLI::IsMember({"roll", "max", "min"}))
      ->capture_default_str();
  nw->add_option("--best-of", novy.bestOf,
                 "roll each K times and keep the roll with the highest VX (with --mode roll: in max and min every "
                 "roll is the same)")
      ->check(wholeNumber(1));
  nw->add_option("--name", novy.jmeno,
                 "the name, at most 40 characters of Windows-1250; {n} is the character's number in the batch");
  nw->add_option("--sex", novy.pohlavi, "m or f (default: Mužské, as a new character in the window)")
      ->check(CLI::IsMember({"m", "f"}));
  nw->add_option("--seed", novy.seed, "the same seed and arguments give the same characters")->check(wholeNumber(0));
  addOutputOptions(*nw, vystupNovy);

  std::vector<std::string> soubory;
  OutputOptions vystupShow;
  CLI::App* show = app.add_subcommand("show", "show the characters of .kex files");
  show->add_option("files", soubory, "character files; - reads one record from standard input")->required();
  addOutputOptions(*show, vystupShow);

  ProbeOptions sonda;
  CLI::App* probe =
      app.add_subcommand("probe", "the VX range a race and class can reach, as the window's probe reports it");
  probe->add_option("--race,-r", sonda.rasa, "the race by name or code");
  probe->add_option("--class,-c", sonda.povolani, "the basic class by name or code");
  probe->add_flag("--all", sonda.vse, "the table of all 35 races and classes");
  probe->add_option("--format,-f", sonda.format, formats::listOfFormats(ProbeFormats, false))
      ->check(CLI::IsMember(ProbeFormats))
      ->capture_default_str();
  probe->add_option("--output,-o", sonda.output,
                    "a file; standard output without it or with -. Without --format the file's extension gives the "
                    "format (" +
                        formats::listOfExtensions(ProbeFormats) + ")");
  probe->add_flag("--force", sonda.force, "replace a file that exists");

  const std::string prvni = argc > 1 ? argv[1] : "";
  if (!prvni.empty() && prvni[0] != '-' && prvni != "new" && prvni != "show" && prvni != "probe")
    return usageError("unknown command \"" + prvni + "\"; valid: new, show, probe", "");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    return usageError(e.what(), failedCommand(app));
  }

  // An empty --output is a mistake rather than standard output, which "-" names.
  const auto output = [](const CLI::App& prikaz, std::string& cesta) -> std::optional<int> {
    if (prikaz.get_option("--output")->count() > 0 && cesta.empty())
      return usageError("--output: an empty path; give a file, a folder, or - for standard output", prikaz.get_name());
    if (cesta == "-") cesta.clear();
    return std::nullopt;
  };
  if (nw->parsed()) {
    if (const auto kod = output(*nw, vystupNovy.output)) return *kod;
    vystupNovy.formatGiven = nw->get_option("--format")->count() > 0;
    return runNew(novy, vystupNovy);
  }
  if (show->parsed()) {
    if (const auto kod = output(*show, vystupShow.output)) return *kod;
    vystupShow.formatGiven = show->get_option("--format")->count() > 0;
    return runShow(soubory, vystupShow);
  }
  if (const auto kod = output(*probe, sonda.output)) return *kod;
  sonda.formatGiven = probe->get_option("--format")->count() > 0;
  return runProbe(sonda);
}

}  // namespace
}  // namespace kex::cli

int main(int argc, char** argv) {
  // The program's own code throws nothing; the argument parser's errors are caught where it
  // parses, and what is left (memory running out) ends the run with a message.
  try {
    kex::cli::prepareStandardStreams();
    kex::cli::tellRecoveryCopies();
    std::vector<std::string> argumenty = kex::cli::utf8Arguments(argc, argv);
    std::vector<char*> ukazatele;
    ukazatele.reserve(argumenty.size() + 1);
    for (std::string& a : argumenty) ukazatele.push_back(a.data());
    ukazatele.push_back(nullptr);
    return kex::cli::run(static_cast<int>(argumenty.size()), ukazatele.data());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kexgen: %s\n", e.what());
  } catch (...) {
    std::fputs("kexgen: unexpected error\n", stderr);
  }
  return 1;
}
