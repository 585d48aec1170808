/*
 * Asks the formats library for a module's writer and turns the fault it records into a message for
 * the user. The writer is passed on as it came, and without a fault the caller's error text stays
 * untouched.
 */
#include "cli/format_module.h"

#include "cli/system.h"
#include "formats/writer_module.h"

namespace kex::cli {

std::unique_ptr<formats::Writer> moduleWriter(std::string_view format, const formats::DocumentSettings& settings,
                                              std::string& error) {
  formats::ModuleEntry entry;
  auto writer = formats::moduleWriter(format, settings, entry);
  switch (entry.fault) {
    case formats::ModuleFault::None: break;
    case formats::ModuleFault::NotInstalled: {
      std::string searched;
      // The separator precedes each folder but the first: two folders a and b read "a, b".
      for (const auto& folder : entry.searched) searched += (searched.empty() ? "" : ", ") + utf8Text(folder);
      error = "the " + std::string(format) + " format needs the module " + utf8Text(entry.file) +
              ", which is not installed (looked in " + searched + ")";
      break;
    }
    case formats::ModuleFault::CannotLoad:
      error = "the module " + utf8Text(entry.file) + " cannot be loaded: " + entry.reason;
      break;
    case formats::ModuleFault::DoesNotFit:
      error = "the module " + utf8Text(entry.file) + " does not fit this version of kexgen";
      break;
  }
  return writer;
}

}  // namespace kex::cli
