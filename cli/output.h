// Where kexgen's output goes: standard output, a file, or a folder of one file per character (or
// of one document of cards).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cli/options.h"
#include "cli/progress.h"
#include "cli/streams.h"
#include "formats/table.h"
#include "formats/writer.h"
#include "formats/writer_module.h"
#include "model/typy.h"

namespace kex::cli {

// One character on its way out, with what names its file in a folder.
struct Item {
  TPostava postava;
  std::uint64_t number = 0;  // in the batch, or among the files shown
  bool nameHasNumber = false;
};

// Hands out the characters one by one; none when there are no more.
using Source = std::function<std::optional<Item>()>;

class Emitter {
 public:
  // `document`: what a document of cards says of the run (its title, the seed); the layout comes
  // from the options.
  Emitter(const OutputOptions& options, std::string command, Streams& streams, formats::DocumentSettings document = {})
      : options_(options), command_(std::move(command)), streams_(streams), document_(std::move(document)) {}

  // Checks the options against where the output goes; a usage error's exit status, or none.
  std::optional<int> prepare(std::uint64_t count);
  // Writes every character of the source; the exit status.
  int run(const Source& source, Progress& progress);

 private:
  int toFolder(const Source& source, Progress& progress);

  OutputOptions options_;
  std::string command_;
  Streams& streams_;
  formats::DocumentSettings document_;
  bool folder_ = false;
  const formats::Format* format_ = nullptr;
  std::function<std::unique_ptr<formats::Writer>()> factory_;
};

// "kexgen: PATH: the cause." and `after`, on standard error.
void ioError(const std::filesystem::path& path, IoKod code, Streams& streams, const std::string& after = "");

// A whole text to standard output, or to the file `output` names; the exit status.
int writeText(std::string_view text, const std::string& output, bool force, Streams& streams);

// Says which saves were interrupted and where their old content is, until the user has dealt with them.
void tellRecoveryCopies(Streams& streams);

}  // namespace kex::cli
