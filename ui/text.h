// The boundary between the core's Windows-1250 bytes and the windows' text.
#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace kex::ui {

QString fromCp1250(std::string_view bytes);
std::string toCp1250(const QString& text);

// The first `count` entries of a name table as list items.
template <typename Names>
QStringList listItems(const Names& names, std::size_t count) {
  QStringList l;
  for (std::size_t i = 0; i < count; ++i) {
    if constexpr (requires { names[i].text(); })
      l << fromCp1250(names[i].text());
    else
      l << fromCp1250(names[i]);
  }
  return l;
}

// A file name from a dialog as the file functions take it.
std::filesystem::path filePath(const QString& file);

}  // namespace kex::ui
