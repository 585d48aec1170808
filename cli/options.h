// kexgen's options that more than one command takes, their checks, and its exit statuses.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/streams.h"

namespace CLI {
class App;
class Validator;
}  // namespace CLI

namespace kex::cli {

constexpr int ExitOk = 0;
constexpr int ExitIoError = 1;
constexpr int ExitUsage = 2;

// The formats of `new` and `show`, and of `probe`.
extern const std::vector<std::string> WriterFormats;
extern const std::vector<std::string> ProbeFormats;

// A usage error: what is wrong with which argument, and where help is; the exit status.
int usageError(const std::string& message, const std::string& command, Streams& streams);

// The format a file's extension names, in any case; txt for any other.
std::string formatOfExtension(const std::string& path, const std::vector<std::string>& formats);

// A count or seed: decimal digits only, at least `least`, and within 64 bits.
CLI::Validator wholeNumber(std::uint64_t least);

// Where a command's output goes, and how.
struct OutputOptions {
  std::string format = "txt";
  bool formatGiven = false;  // else the format follows the extension of --output
  std::string output;        // empty for standard output
  std::string encoding;
  std::string layout;
  bool cutLines = false;
  bool force = false;
  bool quiet = false;
  bool verbose = false;
};

// The options of `new` and `show` that say where and how the characters go.
void addOutputOptions(CLI::App& command, OutputOptions& options);

// After the parse: "-" is standard output, an empty --output a usage error, and whether the
// format was given. The usage error's exit status, or none.
std::optional<int> takeOutput(const CLI::App& command, std::string& output, bool& formatGiven, Streams& streams);

}  // namespace kex::cli
