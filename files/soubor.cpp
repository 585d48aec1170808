#include "files/soubor.h"

#include <string_view>

#include "files/system_file.h"

namespace kex {

IoKod UlozPostavu(const TPostava& postava, const std::filesystem::path& cesta) {
  // The record's own bytes, padding and the bytes after each text included.
  return replaceFile(cesta, {reinterpret_cast<const char*>(&postava), sizeof postava});
}

IoKod NactiPostavu(TPostava& postava, const std::filesystem::path& cesta, ReadWait cekani) {
  TPostava nacteno{};
  InputFile f;
  IoKod kod = f.open(cesta, cekani);
  if (!kod) kod = f.readExactly(reinterpret_cast<char*>(&nacteno), sizeof nacteno);
  if (!kod) kod = f.close();
  if (!kod) postava = nacteno;
  return kod;
}

}  // namespace kex
