// Formats that come from a module loaded only when they are asked for (the PDF sheet), so that
// kexgen itself needs no toolkit.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "formats/writer.h"

namespace kex::cli {

// The file name of the module of a format: "kexgen-pdf.so".
std::string moduleFileName(std::string_view format);

// Loads the module of the format (formats/writer_module.h) from the program's own folder or
// from the installed modules' folder and makes one writer. None, with the reason in `error`, when no module can be
// loaded. `layout` is empty for the module's default.
std::unique_ptr<formats::Writer> moduleWriter(std::string_view format, const std::string& layout, std::string& error);

}  // namespace kex::cli
