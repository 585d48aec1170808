// Formats that come from a module loaded only when they are asked for (the PDF cards), so that
// kexgen itself needs no toolkit.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "formats/writer.h"

namespace kex::cli {

// A writer from the module of the format (formats/writer_module.h), `layout` empty for the
// module's default. None, with kexgen's message of the reason in `error`, when no module can be
// used.
std::unique_ptr<formats::Writer> moduleWriter(std::string_view format, const std::string& layout, std::string& error);

}  // namespace kex::cli
