#include "cli/output.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include "cli/format_module.h"
#include "cli/messages.h"
#include "cli/output_thread.h"
#include "cli/system.h"
#include "files/file_names.h"
#include "files/system_file.h"

namespace kex::cli {

namespace fs = std::filesystem;

namespace {

// The name of a folder's document of cards, before the format's extension.
constexpr std::string_view DocumentStem = "karty";

// Output is handed to the system in pieces of about this size.
constexpr std::size_t PieceSize = 1U << 20U;

// An empty piece with room for a little more than its size, so that the character that takes it
// over the size does not make it grow.
void newPiece(std::string& piece) { piece.reserve(PieceSize + PieceSize / 4); }

// A failed write to standard output; nothing is said when its reader has gone.
void standardOutputError(IoKod code, Streams& streams) {
  if (!readerHasGone(code)) streams.err << "kexgen: " << standardOutputMessage(code) << ".\n";
}

// What a failed save left, after its message.
std::string whatWasWritten(const OutputFile& file) {
  if (!file.targetTouched()) return " Nothing was written.";
  const fs::path copy = file.recoveryCopy();
  if (copy.empty()) return " The output is incomplete.";
  return " The file could not be restored; its old content is in " + utf8Text(copy) + ".";
}

// A path that ends in a separator names a folder: "/", or on Windows "\\" too.
bool endsWithSeparator(std::string_view path) {
  return !path.empty() && (path.back() == '/' || path.back() == fs::path::preferred_separator);
}

// Without --force nothing at the path is replaced: why it may not be written (the path and what
// stands there), or nothing.
std::optional<std::string> refusal(const fs::path& path, bool force, bool named, const Streams& streams) {
  if (force || !isTaken(path, named)) return std::nullopt;
  return shownPath(path, streams.errTerminal) + ": " + takenMessage(path);
}

// Makes the output folder where it is missing; false after saying why it could not.
bool makeFolder(const fs::path& folder, Streams& streams) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) ioError(folder, KodChybySystemu(error), streams);
  return !error;
}

}  // namespace

std::optional<int> Emitter::prepare(std::uint64_t count) {
  if (!options_.output.empty()) {
    folder_ = endsWithSeparator(options_.output) || isFolder(utf8Path(options_.output));
    if (!folder_ && !options_.formatGiven) options_.format = formatOfExtension(options_.output, WriterFormats);
  }
  // Where the format came from, for a message about it.
  const std::string origin = options_.formatGiven || options_.format == "txt"
                                 ? ""
                                 : " (the format " + options_.format + " comes from the extension of --output)";
  if (!options_.encoding.empty() && options_.format != "txt")
    return usageError("--encoding: applies to --format txt only" + origin, command_, streams_);
  if (!options_.layout.empty() && options_.format != "pdf")
    return usageError("--layout: applies to --format pdf only" + origin, command_, streams_);
  if (options_.cutLines && options_.format != "pdf")
    return usageError("--cut-lines: applies to --format pdf only" + origin, command_, streams_);
  if (options_.format == "pdf" && options_.output.empty())
    return usageError("--format pdf: needs --output FILE or DIR/", command_, streams_);
  const bool terminal = options_.output.empty() && streams_.outTerminal;
  formats::Encoding encoding = formats::Encoding::Export;
  if (options_.encoding == "utf-8" || (options_.encoding.empty() && terminal)) encoding = formats::Encoding::Utf8;
  // A name from a file may carry what a terminal takes for commands; only a terminal gets them escaped.
  const formats::Controls controls = terminal ? formats::Controls::Visible : formats::Controls::AsTheyAre;

  format_ = formats::findFormat(options_.format);
  if (format_->fromModule()) {
    const std::string format = options_.format;
    formats::DocumentSettings settings = document_;
    settings.layout = options_.layout;
    settings.cutLines = options_.cutLines;
    // Loaded here, so that a missing module stops the run before anything is written; the
    // writer comes from the same module, which stays loaded.
    std::string error;
    if (!moduleWriter(format, settings, error)) {
      streams_.err << "kexgen: --format " << format << ": " << error << "\n";
      return ExitIoError;
    }
    factory_ = [format, settings] {
      std::string ignored;
      return moduleWriter(format, settings, ignored);
    };
  } else {
    factory_ = [make = format_->writer, encoding, controls] { return make({encoding, controls}); };
  }
  if (!format_->oneDocument && !folder_ && count > 1)
    return usageError("--format " + options_.format + ": more than one character needs --output DIR/" + origin,
                      command_, streams_);
  if (format_->binary && terminal)
    return usageError(
        "--format " + options_.format + ": binary output is not shown on a terminal; give --output or redirect it",
        command_, streams_);
  return std::nullopt;
}

int Emitter::run(const Source& source, Progress& progress) {
  // The cards of a batch are one document, in a folder too.
  const bool documentInFolder = folder_ && format_->fromModule();
  if (folder_ && !documentInFolder) return toFolder(source, progress);
  const auto writer = factory_();
  // The batch, piece by piece, to `write`; its first error ends it.
  const auto batch = [&](OutputThread::Sink write) -> IoKod {
    OutputThread output(std::move(write));
    std::string piece;
    newPiece(piece);
    writer->begin(piece);
    std::uint64_t done = 0;
    while (auto item = source()) {
      writer->numberedCharacter(piece, item->postava, item->number);
      progress.tick(++done);
      if (piece.size() >= PieceSize) {
        if (const IoKod code = output.write(piece)) return code;
        newPiece(piece);
      }
    }
    writer->end(piece);
    if (!writer->good()) return KodChybySystemu(EIO);
    return output.finish(piece);
  };
  if (options_.output.empty()) {
    const IoKod code = batch(streams_.out);
    progress.finish();
    if (code) standardOutputError(code, streams_);
    return code ? ExitIoError : ExitOk;
  }
  fs::path target = utf8Path(options_.output);
  if (documentInFolder) {
    if (!makeFolder(target, streams_)) return ExitIoError;
    target /= utf8Path(std::string(DocumentStem) + std::string(format_->extension));
  }
  if (const auto refused = refusal(target, options_.force, !documentInFolder, streams_)) {
    streams_.err << "kexgen: " << *refused << "\n";
    return ExitIoError;
  }
  OutputFile file;
  // The name in a folder is the program's own: a link found at it is replaced, never followed.
  IoKod code = file.open(target, documentInFolder ? LastLink::Replace : LastLink::Follow);
  if (!code) code = batch([&](std::string_view piece) { return file.write(piece); });
  if (!code) code = file.commit();
  progress.finish();
  if (code) ioError(target, code, streams_, whatWasWritten(file));
  if (!code && options_.verbose) streams_.err << "kexgen: wrote " << shownPath(target, streams_.errTerminal) << "\n";
  return code ? ExitIoError : ExitOk;
}

int Emitter::toFolder(const Source& source, Progress& progress) {
  const fs::path folder = utf8Path(options_.output);
  if (!makeFolder(folder, streams_)) return ExitIoError;
  std::uint64_t written = 0;
  // Built step by step: as one sum of strings, MinGW's GCC 12 at -O3 takes it for an overlapping copy.
  const auto howMany = [&] {
    std::string text(1, ' ');
    text += std::to_string(written);
    return text += written == 1 ? " file was written." : " files were written.";
  };
  while (auto item = source()) {
    const std::string content = formats::documentOf(*factory_(), item->postava);
    const fs::path path = folder / utf8Path(memberFileStem(item->postava, item->number, item->nameHasNumber) +
                                            std::string(format_->extension));
    if (const auto refused = refusal(path, options_.force, false, streams_)) {
      progress.finish();
      streams_.err << "kexgen: " << *refused << "." << howMany() << "\n";
      return ExitIoError;
    }
    // The names are the program's own: a link found at one is replaced, never followed out of
    // the folder.
    if (const IoKod code = replaceFile(path, content, LastLink::Replace)) {
      progress.finish();
      ioError(path, code, streams_, howMany());
      return ExitIoError;
    }
    ++written;
    if (options_.verbose) streams_.err << "kexgen: wrote " << shownPath(path, streams_.errTerminal) << "\n";
    progress.tick(written);
  }
  progress.finish();
  return ExitOk;
}

void ioError(const fs::path& path, IoKod code, Streams& streams, const std::string& after) {
  streams.err << "kexgen: " << shownPath(path, streams.errTerminal) << ": "
              << ioMessage(path, code, streams.errTerminal) << "." << after << "\n";
}

int writeText(std::string_view text, const std::string& output, bool force, Streams& streams) {
  if (output.empty()) {
    if (const IoKod code = streams.out(text)) {
      standardOutputError(code, streams);
      return ExitIoError;
    }
    return ExitOk;
  }
  const fs::path target = utf8Path(output);
  if (const auto refused = refusal(target, force, true, streams)) {
    streams.err << "kexgen: " << *refused << "\n";
    return ExitIoError;
  }
  if (const IoKod code = replaceFile(target, text)) {
    ioError(target, code, streams);
    return ExitIoError;
  }
  return ExitOk;
}

void tellRecoveryCopies(Streams& streams) {
  for (const RecoveryCopy& k : leftRecoveryCopies())
    streams.err << "kexgen: a save of " << utf8Text(k.target) << " was interrupted; its old content is in "
                << utf8Text(k.copy) << "\n";
}

}  // namespace kex::cli
