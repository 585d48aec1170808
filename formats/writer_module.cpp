/*
 * Loads the module named after the format, calls its factory and hands the new writer over to the
 * caller.
 */
#include "formats/writer_module.h"

namespace kex::formats {

std::string writerModule(std::string_view format) { return "kexgen-" + std::string(format); }

std::unique_ptr<Writer> moduleWriter(std::string_view format, const DocumentSettings& settings, ModuleEntry& entry) {
  entry = loadModuleEntry(writerModule(format), WriterFactorySymbol);
  if (entry.function == nullptr) return nullptr;
  Writer* writer = reinterpret_cast<WriterFactory>(entry.function)(&settings);
  // The entry itself was found, so the factory's refusal has to be recorded here for the caller to
  // learn the reason.
  if (writer == nullptr) entry.fault = ModuleFault::DoesNotFit;
  return std::unique_ptr<Writer>(writer);
}

}  // namespace kex::formats
