// The table of the system's error numbers (errno) and the program's codes.
#include <algorithm>
#include <array>
#include <cerrno>

#include "files/chyby.h"

namespace kex {
namespace {

struct ErrorCode {
  int number;
  IoKod code;
  bool pathOnly;  // a fault of the name: read so only from a call given a path
};

// The one place where the system's errors meet the program's codes.
constexpr std::array<ErrorCode, 15> SystemErrorCodes = {{
    {ENOENT, ioFileNotFound, true},   // a missing file or folder
    {ENOTDIR, ioFileNotFound, true},  // a folder on the way is a file
    {ENAMETOOLONG, ioInvalidFilename, true},
    {EINVAL, ioInvalidFilename, true},  // a character the file system does not allow in names
    {EILSEQ, ioInvalidFilename, true},
    {EMFILE, ioTooManyOpenFiles, false},
    {ENFILE, ioTooManyOpenFiles, false},
    {EACCES, ioAccessDenied, false},
    {EPERM, ioAccessDenied, false},
    {EISDIR, ioAccessDenied, false},  // a folder chosen as the file
    {EROFS, ioAccessDenied, false},
    {ETXTBSY, ioAccessDenied, false},
    {ENOSPC, ioDiskFull, false},
    {EDQUOT, ioDiskFull, false},
    {EFBIG, ioDiskFull, false},  // the write stopped short at the size limit
}};

}  // namespace

IoKod KodChybySystemu(const std::error_code& error) { return KodChybySystemu(error.value()); }

IoKod KodChybySystemu(int errorNumber, SystemCall call) {
  const auto* it = std::find_if(SystemErrorCodes.begin(), SystemErrorCodes.end(), [&](const ErrorCode& k) {
    return k.number == errorNumber && (call == SystemCall::OnPath || !k.pathOnly);
  });
  return it != SystemErrorCodes.end() ? it->code : ioOsErrorBase + errorNumber;
}

}  // namespace kex
