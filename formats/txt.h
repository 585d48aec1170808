// txt: the sheet of the window's text export, characters parted by an empty line; and the probe's
// table in columns.
#pragma once

#include <memory>

#include "formats/probe_writer.h"
#include "formats/writer.h"

namespace kex::formats {

std::unique_ptr<Writer> txtWriter(const WriterOptions& options);
std::unique_ptr<ProbeWriter> txtProbeWriter();

}  // namespace kex::formats
