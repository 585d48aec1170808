// show: the characters of .kex files, in any of the formats.
#include <CLI/CLI.hpp>
#include <memory>

#include "cli/commands.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/system.h"
#include "files/soubor.h"
#include "formats/writer_module.h"

namespace kex::cli {

namespace {

struct ShowOptions {
  std::vector<std::string> files;
  OutputOptions output;
};

int runShow(const ShowOptions& o, const std::string& command, Streams& streams) {
  formats::DocumentSettings document;
  document.title = o.files.size() == 1 ? "" : std::string(formats::PartyTitle);
  Emitter emitter(o.output, command, streams, document);
  if (const auto status = emitter.prepare(o.files.size())) return *status;
  bool failed = false;
  std::size_t i = 0;
  const Source source = [&]() -> std::optional<Item> {
    while (i < o.files.size()) {
      const std::string& file = o.files[i++];
      Item item{};
      // Standard input, and a pipe given as a file (`<(command)`), are waited for as long as they
      // take, as a command-line program waits for its input.
      if (file == "-") {
        // One record from standard input: its first 508 bytes.
        TPostava p{};
        if (const IoKod code = streams.in(reinterpret_cast<char*>(&p), sizeof p)) {
          streams.err << "kexgen: standard input: " << ZpravaChyby(code) << ".\n";
          failed = true;
          continue;
        }
        item.postava = p;
      } else if (const IoKod code = NactiPostavu(item.postava, utf8Path(file), std::nullopt)) {
        ioError(utf8Path(file), code, streams);
        failed = true;
        continue;
      }
      item.number = i;
      return item;
    }
    return std::nullopt;
  };
  Progress progress(o.files.size(), streams.err, !o.output.quiet && streams.errTerminal);
  const int status = emitter.run(source, progress);
  return status != ExitOk ? status : failed ? ExitIoError : ExitOk;
}

}  // namespace

Command addShow(CLI::App& app) {
  const auto o = std::make_shared<ShowOptions>();
  CLI::App* show = app.add_subcommand("show", "show the characters of .kex files");
  show->add_option("files", o->files, "character files; - reads one record from standard input")->required();
  addOutputOptions(*show, o->output);
  return {show, [o, show](Streams& streams) {
            if (const auto status = takeOutput(*show, o->output.output, o->output.formatGiven, streams)) return *status;
            return runShow(*o, show->get_name(), streams);
          }};
}

}  // namespace kex::cli
