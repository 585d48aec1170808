#include "files/soubor.h"

#include <cstring>
#include <string_view>

#include "files/system_file.h"

namespace kex {

IoKod UlozPostavu(const TPostava& postava, const std::filesystem::path& path) {
  return UlozPostavu(postava, path, LastLink::Follow);
}

IoKod UlozPostavu(const TPostava& postava, const std::filesystem::path& path, LastLink link) {
  // The record's own bytes, padding and the bytes after each text included.
  return replaceFile(path, {reinterpret_cast<const char*>(&postava), sizeof postava}, link);
}

IoKod NactiPostavu(TPostava& postava, const std::filesystem::path& path, ReadWait wait) {
  TPostava loaded{};
  InputFile f;
  IoKod code = f.open(path, wait);
  if (!code) code = f.readExactly(reinterpret_cast<char*>(&loaded), sizeof loaded);
  if (!code) code = f.close();
  if (!code) postava = loaded;
  return code;
}

IoKod NactiPostavu(TPostava& postava, std::string_view bytes) {
  // A file that ends before the record does is what a read of the file meets at its end.
  if (bytes.size() < sizeof postava) return ioReadBeyondEnd;
  std::memcpy(&postava, bytes.data(), sizeof postava);
  return ioOk;
}

}  // namespace kex
