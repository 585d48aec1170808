// Formats whose writer comes from a module loaded only when it is asked for (the PDF cards), so
// that a program without a toolkit can offer them.
#pragma once

namespace kex::formats {

// What a module exports, as a C function:
//   extern "C" kex::formats::Writer* kexgen_create_writer(int interfaceVersion, const char* layout);
// It returns a new writer of its format, or null when it was built for another version of the
// Writer interface or does not know the layout ("card" or "sheet"; null for its default).
// The caller deletes the writer and keeps the module loaded until it exits.
inline constexpr int WriterInterfaceVersion = 3;
inline constexpr const char* WriterFactorySymbol = "kexgen_create_writer";

}  // namespace kex::formats
