// Formats whose writer comes from a module loaded only when it is asked for (the PDF cards), so
// that a program without a toolkit can offer them.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "formats/module.h"
#include "formats/writer.h"

namespace kex::formats {

// What such a module exports beside its version (formats/module.h), as a C function:
//   extern "C" kex::formats::Writer* kexgen_create_writer(const char* layout);
// It returns a new writer of its format, or null when it does not know the layout ("card" or
// "sheet"; null for its default). The caller deletes the writer.
inline constexpr const char* WriterFactorySymbol = "kexgen_create_writer";
using WriterFactory = Writer* (*)(const char* layout);

// The module of a format: "kexgen-pdf".
std::string writerModule(std::string_view format);

// A writer from the module of the format, `layout` empty for the module's default; none, with
// what kept it in `entry`, when the module cannot be used (a layout it does not know: DoesNotFit).
std::unique_ptr<Writer> moduleWriter(std::string_view format, const std::string& layout, ModuleEntry& entry);

}  // namespace kex::formats
