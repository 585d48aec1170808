// The boundary between the core's Windows-1250 bytes and the windows' text.
#pragma once

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

namespace kex::ui {

QString fromCp1250(std::string_view bytes);
std::string toCp1250(const QString& text);

// A file name from a dialog as the file functions take it.
std::filesystem::path filePath(const QString& file);

}  // namespace kex::ui
