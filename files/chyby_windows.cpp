// The table of Windows' error numbers (GetLastError) and the program's codes. The program's
// codes 2 to 5 are Windows' own numbers for the same errors, and stay so.
#include <windows.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include "files/chyby.h"

namespace kex {
namespace {

constexpr DWORD DiskQuotaExceeded = 1295;  // ERROR_DISK_QUOTA_EXCEEDED, which MinGW's headers lack

struct ErrorCode {
  DWORD number;
  IoKod code;
  bool pathOnly;  // a fault of the name: read so only from a call given a path
};

// The one place where the system's errors meet the program's codes.
constexpr std::array<ErrorCode, 18> SystemErrorCodes = {{
    {ERROR_FILE_NOT_FOUND, ioFileNotFound, true},
    {ERROR_PATH_NOT_FOUND, ioInvalidFilename, true},  // a missing folder on the way
    {ERROR_TOO_MANY_OPEN_FILES, ioTooManyOpenFiles, false},
    {ERROR_ACCESS_DENIED, ioAccessDenied, false},  // also a folder chosen as the file
    {ERROR_INVALID_DRIVE, ioInvalidFilename, true},
    {ERROR_INVALID_NAME, ioInvalidFilename, true},  // a character names may not hold
    {ERROR_BAD_PATHNAME, ioInvalidFilename, true},
    {ERROR_FILENAME_EXCED_RANGE, ioInvalidFilename, true},
    {ERROR_DIRECTORY, ioInvalidFilename, true},
    {ERROR_WRITE_PROTECT, ioAccessDenied, false},
    {ERROR_SHARING_VIOLATION, ioAccessDenied, false},  // another program holds the file
    {ERROR_LOCK_VIOLATION, ioAccessDenied, false},
    {ERROR_CANT_ACCESS_FILE, ioAccessDenied, false},
    {ERROR_HANDLE_EOF, ioReadBeyondEnd, false},
    {ERROR_HANDLE_DISK_FULL, ioDiskFull, false},
    {ERROR_DISK_FULL, ioDiskFull, false},
    {DiskQuotaExceeded, ioDiskFull, false},
    {ERROR_FILE_TOO_LARGE, ioDiskFull, false},
}};

// The C runtime's errno values that the standard library's file calls report, as the Windows
// errors they stand for.
constexpr std::array<std::pair<int, DWORD>, 9> CRuntimeErrors = {{
    {ENOENT, ERROR_FILE_NOT_FOUND},
    {ENOTDIR, ERROR_PATH_NOT_FOUND},  // a file where the path needs a folder
    {ENAMETOOLONG, ERROR_FILENAME_EXCED_RANGE},
    {EINVAL, ERROR_INVALID_NAME},
    {EMFILE, ERROR_TOO_MANY_OPEN_FILES},
    {EACCES, ERROR_ACCESS_DENIED},
    {EPERM, ERROR_ACCESS_DENIED},
    {EROFS, ERROR_WRITE_PROTECT},
    {ENOSPC, ERROR_DISK_FULL},
}};

}  // namespace

IoKod KodChybySystemu(const std::error_code& error) {
  if (error.category() != std::generic_category()) return KodChybySystemu(error.value());
  const auto* it = std::find_if(CRuntimeErrors.begin(), CRuntimeErrors.end(),
                                [&](const auto& p) { return p.first == error.value(); });
  return it != CRuntimeErrors.end() ? KodChybySystemu(static_cast<int>(it->second)) : ioOsErrorBase + error.value();
}

IoKod KodChybySystemu(int errorNumber, SystemCall call) {
  const auto* it = std::find_if(SystemErrorCodes.begin(), SystemErrorCodes.end(), [&](const ErrorCode& k) {
    return k.number == static_cast<DWORD>(errorNumber) && (call == SystemCall::OnPath || !k.pathOnly);
  });
  return it != SystemErrorCodes.end() ? it->code : ioOsErrorBase + errorNumber;
}

}  // namespace kex
