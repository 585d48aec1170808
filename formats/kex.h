// kex: the character file itself, the record's bytes.
#pragma once

#include <memory>

#include "formats/writer.h"

namespace kex::formats {

std::unique_ptr<Writer> kexWriter(const WriterOptions& options);

}  // namespace kex::formats
