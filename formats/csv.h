// csv: RFC 4180 with CR LF, a header row, then a row per character or per probed range.
#pragma once

#include <memory>

#include "formats/probe_writer.h"
#include "formats/writer.h"

namespace kex::formats {

std::unique_ptr<Writer> csvWriter(const WriterOptions& options);
std::unique_ptr<ProbeWriter> csvProbeWriter();

}  // namespace kex::formats
