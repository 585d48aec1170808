#include "files/chyby.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kex {
namespace {

struct Zprava {
  IoKod kod;
  // cppcheck-suppress unusedStructMember ; read through the iterator in ZpravaChyby, which cppcheck does not follow
  std::string_view text;
};

constexpr std::array<Zprava, 8> Zpravy = {{
    {ioFileNotFound, "File not found"},
    {ioInvalidFilename, "Invalid filename"},
    {ioTooManyOpenFiles, "Too many open files"},
    {ioAccessDenied, "File access denied"},
    {ioReadBeyondEnd, "Read beyond end of file"},
    {ioDiskFull, "Disk full"},
    {ioInvalidNumericInput, "Invalid numeric input"},
    {ioTargetMoved, "File was moved or replaced while it was being saved"},
}};

}  // namespace

std::string ZpravaChyby(IoKod kod) {
  const auto* it = std::find_if(Zpravy.begin(), Zpravy.end(), [&](const Zprava& z) { return z.kod == kod; });
  if (it != Zpravy.end()) return std::string(it->text);
  const IoKod cislo = kod >= ioOsErrorBase ? kod - ioOsErrorBase : kod;
  return "I/O error " + std::to_string(cislo);
}

}  // namespace kex
