#include "formats/party_writer.h"

#include <memory>

#include "formats/table.h"
#include "formats/writer_module.h"

namespace kex::formats {

std::vector<std::string> partyFormatNames() {
  std::vector<std::string> names;
  for (const Format& f : formatTable())
    if (f.writesCharacters() && f.oneDocument) names.emplace_back(f.name);
  return names;
}

std::string documentOf(Writer& writer, std::span<const TPostava> postavy) {
  std::string out;
  writer.begin(out);
  for (const TPostava& p : postavy) writer.character(out, p);
  writer.end(out);
  return out;
}

std::optional<PartyWriter> partyWriter(std::string_view format, const std::string& layout, ModuleEntry& entry) {
  entry = {};
  const Format* f = findFormat(format);
  if (f == nullptr || !f->writesCharacters() || !f->oneDocument) {
    entry.fault = ModuleFault::DoesNotFit;
    return std::nullopt;
  }
  if (!f->fromModule()) {
    const auto make = f->writer;
    return [make](const std::vector<TPostava>& postavy) { return documentOf(*make({}), postavy); };
  }
  // Loaded now, so that a missing module is known before the file is chosen. The module is never
  // unloaded, and its factory, which took the layout once, takes it again for each document.
  if (!moduleWriter(format, layout, entry)) return std::nullopt;
  const auto factory = reinterpret_cast<WriterFactory>(entry.function);
  return [factory, layout](const std::vector<TPostava>& postavy) {
    const std::unique_ptr<Writer> writer(factory(layout.empty() ? nullptr : layout.c_str()));
    return documentOf(*writer, postavy);
  };
}

}  // namespace kex::formats
