// Formats that come from a module loaded only when they are asked for (the PDF cards), so that
// kexgen itself needs no toolkit.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "formats/writer_module.h"

namespace kex::cli {

// A writer from the module of the format (formats/writer_module.h). None, with kexgen's message
// of the reason in `error`, when no module can be used.
std::unique_ptr<formats::Writer> moduleWriter(std::string_view format, const formats::DocumentSettings& settings,
                                              std::string& error);

}  // namespace kex::cli
