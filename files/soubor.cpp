#include "files/soubor.h"

#include <fcntl.h>

#include <string_view>

#include "files/atomic_write.h"
#include "files/posix_io.h"

namespace kex {

IoKod UlozPostavu(const TPostava& postava, const std::filesystem::path& cesta) {
  // The record's own bytes, padding and the bytes after each text included.
  return writeAtomically(cesta, {reinterpret_cast<const char*>(&postava), sizeof postava});
}

IoKod NactiPostavu(TPostava& postava, const std::filesystem::path& cesta) {
  TPostava nacteno{};
  OpenFile f;
  IoKod kod = f.open(cesta, O_RDONLY);
  if (!kod) kod = readExactly(f.fd(), reinterpret_cast<char*>(&nacteno), sizeof nacteno);
  if (!kod) kod = f.close();
  if (!kod) postava = nacteno;
  return kod;
}

}  // namespace kex
