// I/O error codes of the file commands and the messages the window shows for them.
#pragma once

#include <string>

namespace kex {

// 0 for success; otherwise one of the codes below, or an operating-system error
// number that none of them covers (see ZpravaChyby).
using IoKod = int;

inline constexpr IoKod ioOk = 0;
inline constexpr IoKod ioFileNotFound = 2;
inline constexpr IoKod ioInvalidFilename = 3;
inline constexpr IoKod ioTooManyOpenFiles = 4;
inline constexpr IoKod ioAccessDenied = 5;
inline constexpr IoKod ioReadBeyondEnd = 100;
inline constexpr IoKod ioDiskFull = 101;
inline constexpr IoKod ioInvalidNumericInput = 106;

// The message without the closing full stop, which the window adds.
std::string ZpravaChyby(IoKod kod);

}  // namespace kex
