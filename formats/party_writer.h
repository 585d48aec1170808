// A whole party as one document of a format: the window's "Exportovat družinu..." picks the
// format, and the party's members make its document as kexgen's batch of them into one file.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/module.h"
#include "formats/writer.h"
#include "model/typy.h"

namespace kex::formats {

// The formats that hold any number of characters in one file, in the table's order: txt, csv,
// json, jsonl, and those of a module (pdf).
std::vector<std::string> partyFormatNames();

// The characters, in order, as one document of the writer.
std::string documentOf(Writer& writer, std::span<const TPostava> postavy);

// What makes a party's document of its members' records.
using PartyWriter = std::function<std::string(const std::vector<TPostava>&)>;

// The party's writer of the format (one of partyFormatNames), with the table's options as kexgen
// writes a file (txt in the export's Windows-1250). A format of a module is loaded here, `layout`
// empty for its default; none, with what kept it in `entry`, when the module cannot be used or
// the format holds no party. A module's cards name the seed the party was made with, if any.
std::optional<PartyWriter> partyWriter(std::string_view format, const std::string& layout, ModuleEntry& entry,
                                       std::optional<std::uint64_t> seed = std::nullopt);

}  // namespace kex::formats
