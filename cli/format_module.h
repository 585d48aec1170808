// Formats that come from a module loaded only when they are asked for (the PDF sheet), so that
// kexgen itself needs no toolkit.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "cli/formats.h"

namespace kex::cli {

// What a module exports, as a C function:
//   extern "C" kex::cli::Writer* kexgen_create_writer(int interfaceVersion, const char* layout);
// It returns a new writer of its format, or null when it was built for another version of the
// Writer interface or does not know the layout ("card" or "sheet"; null for its default).
// kexgen deletes the writer and keeps the module loaded until it exits.
inline constexpr int WriterInterfaceVersion = 2;
inline constexpr const char* WriterFactorySymbol = "kexgen_create_writer";

// The formats that a module provides.
bool isModuleFormat(std::string_view format);

// The file name of the module of a format: "kexgen-pdf.so".
std::string moduleFileName(std::string_view format);

// Loads the module of the format from the program's own folder or from the installed modules'
// folder and makes one writer. None, with the reason in `error`, when no module can be loaded.
// `layout` is empty for the module's default.
std::unique_ptr<Writer> moduleWriter(std::string_view format, const std::string& layout, std::string& error);

}  // namespace kex::cli
