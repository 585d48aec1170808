// The character file: the 508 bytes of the record, nothing before or after them.
#pragma once

#include <filesystem>
#include <string_view>

#include "files/chyby.h"
#include "files/system_file.h"
#include "model/typy.h"

namespace kex {

// Writes the record as the whole content of the file, which keeps all else it had (see
// replaceFile). A failure leaves an existing file at the path as it was.
[[nodiscard]] IoKod UlozPostavu(const TPostava& postava, const std::filesystem::path& path);
// The same, with a link at the path itself followed or replaced as `link` says.
[[nodiscard]] IoKod UlozPostavu(const TPostava& postava, const std::filesystem::path& path, LastLink link);

// Reads the first 508 bytes of the file. The record changes only when all of them arrived. A
// pipe or device is waited for as `wait` says.
[[nodiscard]] IoKod NactiPostavu(TPostava& postava, const std::filesystem::path& path,
                                 ReadWait wait = NonRegularFileWait);
// The same of a file's bytes read elsewhere (a browser hands a page the file so).
[[nodiscard]] IoKod NactiPostavu(TPostava& postava, std::string_view bytes);

}  // namespace kex
