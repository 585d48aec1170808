// What a character's name can hold (the record's 40 bytes of Windows-1250, no control
// characters), and names compared as a user reads them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kex {

// Why the name (UTF-8) cannot be a character's, or nothing when it can: blank, a character outside
// Windows-1250 or a control character (named with its code point), or more than the record's
// 40 bytes.
std::optional<std::string> nameProblem(const std::string& name);

// Lower case without diacritics, for comparing names.
std::string fold(std::string_view utf8);

}  // namespace kex
