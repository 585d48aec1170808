// I/O error codes of the file commands and the messages the window shows for them.
#pragma once

#include <string>
#include <system_error>

namespace kex {

// 0 for success; otherwise one of the codes below, or ioOsErrorBase plus an
// operating-system error number that none of them covers (see KodChybySystemu).
using IoKod = int;

inline constexpr IoKod ioOk = 0;
inline constexpr IoKod ioFileNotFound = 2;
inline constexpr IoKod ioInvalidFilename = 3;
inline constexpr IoKod ioTooManyOpenFiles = 4;
inline constexpr IoKod ioAccessDenied = 5;
inline constexpr IoKod ioReadBeyondEnd = 100;
inline constexpr IoKod ioDiskFull = 101;
inline constexpr IoKod ioInvalidNumericInput = 106;

// An unmapped errno travels above this base, so that its number never passes for one of
// the codes above (EIO is 5, the number of ioAccessDenied).
inline constexpr IoKod ioOsErrorBase = 1 << 16;

// A save whose target was moved away or replaced by another file while it was being saved;
// nothing was written into the moved file. Below the base, as no system gives this number.
inline constexpr IoKod ioTargetMoved = ioOsErrorBase - 1;

// Which kind of call an error came from. The codes of a bad name ("File not found",
// "Invalid filename") belong to calls given a path; from a call on an open file (a write, a
// flush to disk) the same error numbers read "I/O error N".
enum class SystemCall { OnPath, OnOpenFile };

// The code of an operating-system error number. Each system has its own table, beside its
// file calls (chyby_posix.cpp for errno).
[[nodiscard]] IoKod KodChybySystemu(int errorNumber, SystemCall call = SystemCall::OnPath);

// The code of an error that the standard library reports (std::filesystem) from a call given
// a path. On Windows it carries either Windows' own number or the C runtime's errno.
[[nodiscard]] IoKod KodChybySystemu(const std::error_code& error);

// The message without the closing full stop, which the window adds.
// An unmapped system error reads "I/O error N" with its own errno N.
std::string ZpravaChyby(IoKod code);

}  // namespace kex
