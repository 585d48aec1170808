// Names as a terminal may be shown them.
#pragma once

#include <string>
#include <string_view>

namespace kex::formats {

// A name in UTF-8 with its control characters (C0, DEL and C1, which the five bytes the code page
// leaves undefined decode to) and backslashes escaped, as `ls -b` does; \ooo is the code point.
std::string visibleControls(std::string_view utf8);

}  // namespace kex::formats
