// Names as a terminal may be shown them.
#pragma once

#include <string>
#include <string_view>

namespace kex::formats {

// A name's Windows-1250 bytes with its control characters (C0, DEL and the five bytes the code
// page leaves undefined, which stand for C1 controls) and backslashes escaped, as `ls -b` does.
std::string visibleControls(std::string_view bajty);

}  // namespace kex::formats
