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
  std::uint64_t number = 0;
  for (const TPostava& p : postavy) writer.numberedCharacter(out, p, ++number);
  writer.end(out);
  return out;
}

std::optional<PartyWriter> partyWriter(std::string_view format, const std::string& layout, ModuleEntry& entry,
                                       std::optional<std::uint64_t> seed) {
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
  DocumentSettings settings;
  settings.layout = layout;
  settings.seed = seed;
  settings.seedGiven = seed.has_value();
  if (!moduleWriter(format, settings, entry)) return std::nullopt;
  const auto factory = reinterpret_cast<WriterFactory>(entry.function);
  return [factory, settings](const std::vector<TPostava>& postavy) mutable {
    settings.title = postavy.size() == 1 ? "" : std::string(PartyTitle);
    const std::unique_ptr<Writer> writer(factory(&settings));
    return documentOf(*writer, postavy);
  };
}

}  // namespace kex::formats
