// The boundary between the core's Windows-1250 bytes and the windows' text.
#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace kex::ui {

QString zCp1250(std::string_view bajty);
std::string doCp1250(const QString& text);

// The first `pocet` entries of a name table as list items.
template <typename Jmena>
QStringList nazvy(const Jmena& jmena, std::size_t pocet) {
  QStringList l;
  for (std::size_t i = 0; i < pocet; ++i) {
    if constexpr (requires { jmena[i].text(); })
      l << zCp1250(jmena[i].text());
    else
      l << zCp1250(jmena[i]);
  }
  return l;
}

// A file name from a dialog as the file functions take it.
std::filesystem::path cesta(const QString& soubor);

}  // namespace kex::ui
