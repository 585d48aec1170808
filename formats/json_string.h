// Text as a JSON string.
#pragma once

#include <string>
#include <string_view>

#include "formats/writer.h"

namespace kex::formats {

// Quotes, backslashes and control characters escaped, UTF-8 kept; with Controls::Visible also
// DEL and the C1 controls, which a terminal may act on.
void appendJsonString(std::string& out, std::string_view utf8, Controls controls = Controls::AsTheyAre);

}  // namespace kex::formats
