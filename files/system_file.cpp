// What the file calls of every system share.
#include "files/system_file.h"

#include <atomic>

#include "files/system_file_parts.h"

namespace kex {
namespace {

std::atomic<WriteStepHook> zahajeniKroku{nullptr};

}  // namespace

void setWriteStepHook(WriteStepHook hook) { zahajeniKroku.store(hook); }

int injectedError(WriteStep krok) {
  const WriteStepHook hook = zahajeniKroku.load();
  return hook ? hook(krok) : 0;
}

IoKod checkName(const std::filesystem::path& cesta) {
  const auto& jmeno = cesta.native();
  return jmeno.empty() || jmeno.find(std::filesystem::path::value_type{0}) != jmeno.npos ? ioInvalidFilename : ioOk;
}

}  // namespace kex
