// json and jsonl: an array of objects, or one object a line, with every shown value, the codes
// beside their names and the record in base64; the probe's ranges likewise.
#pragma once

#include <memory>

#include "formats/probe_writer.h"
#include "formats/writer.h"

namespace kex::formats {

std::unique_ptr<Writer> jsonWriter(const WriterOptions& options);
std::unique_ptr<Writer> jsonlWriter(const WriterOptions& options);
std::unique_ptr<ProbeWriter> jsonProbeWriter();
std::unique_ptr<ProbeWriter> jsonlProbeWriter();

}  // namespace kex::formats
