/*
 * Turns an I/O code into the text shown for it: a fixed message when the table has one, otherwise
 * a numbered fallback.
 */
#include "files/chyby.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kex {
namespace {

struct Message {
  IoKod code;
  // cppcheck-suppress unusedStructMember ; read through the iterator in ZpravaChyby, which cppcheck does not follow
  std::string_view text;
};

// Keep the size equal to the entries: a spare element would be zero-filled and match ioOk with an
// empty text.
constexpr std::array<Message, 8> Messages = {{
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

std::string ZpravaChyby(IoKod code) {
  const auto* it = std::find_if(Messages.begin(), Messages.end(), [&](const Message& m) { return m.code == code; });
  if (it != Messages.end()) return std::string(it->text);
  // Code 65541 is 65536 + 5 and reads "I/O error 5"; an unlisted code below the base keeps its own
  // number.
  const IoKod number = code >= ioOsErrorBase ? code - ioOsErrorBase : code;
  return "I/O error " + std::to_string(number);
}

}  // namespace kex
