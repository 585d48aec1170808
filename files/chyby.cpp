#include "files/chyby.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <string_view>
#include <utility>

namespace kex {
namespace {

// The one place where the system's errors meet the program's codes.
constexpr std::array<std::pair<int, IoKod>, 15> KodyChybSystemu = {{
    {ENOENT, ioFileNotFound},        // a missing file or folder
    {ENOTDIR, ioFileNotFound},       // a folder on the way is a file
    {ENAMETOOLONG, ioInvalidFilename},
    {EINVAL, ioInvalidFilename},     // a character the file system does not allow in names
    {EILSEQ, ioInvalidFilename},
    {EMFILE, ioTooManyOpenFiles},
    {ENFILE, ioTooManyOpenFiles},
    {EACCES, ioAccessDenied},
    {EPERM, ioAccessDenied},
    {EISDIR, ioAccessDenied},        // a folder chosen as the file
    {EROFS, ioAccessDenied},
    {ETXTBSY, ioAccessDenied},
    {ENOSPC, ioDiskFull},
    {EDQUOT, ioDiskFull},
    {EFBIG, ioDiskFull},             // the write stopped short at the size limit
}};

struct Zprava {
  IoKod kod;
  // cppcheck-suppress unusedStructMember ; read through the iterator in ZpravaChyby, which cppcheck does not follow
  std::string_view text;
};

constexpr std::array<Zprava, 7> Zpravy = {{
    {ioFileNotFound, "File not found"},
    {ioInvalidFilename, "Invalid filename"},
    {ioTooManyOpenFiles, "Too many open files"},
    {ioAccessDenied, "File access denied"},
    {ioReadBeyondEnd, "Read beyond end of file"},
    {ioDiskFull, "Disk full"},
    {ioInvalidNumericInput, "Invalid numeric input"},
}};

}  // namespace

IoKod KodChybySystemu(int cisloChyby) {
  const auto* it = std::find_if(KodyChybSystemu.begin(), KodyChybSystemu.end(),
                                [&](const auto& p) { return p.first == cisloChyby; });
  return it != KodyChybSystemu.end() ? it->second : ioOsErrorBase + cisloChyby;
}

std::string ZpravaChyby(IoKod kod) {
  const auto* it = std::find_if(Zpravy.begin(), Zpravy.end(), [&](const Zprava& z) { return z.kod == kod; });
  if (it != Zpravy.end()) return std::string(it->text);
  const IoKod cislo = kod >= ioOsErrorBase ? kod - ioOsErrorBase : kod;
  return "I/O error " + std::to_string(cislo);
}

}  // namespace kex
