// What the file calls of every system share.
#include "files/system_file.h"

#include <atomic>

#include "files/system_file_parts.h"

namespace kex {
namespace {

std::atomic<WriteStepHook> stepHook{nullptr};

}  // namespace

void setWriteStepHook(WriteStepHook hook) { stepHook.store(hook); }

int injectedError(WriteStep step) {
  // Loaded once, so that a hook set to null by another thread between the test and the call is not
  // called.
  const WriteStepHook hook = stepHook.load();
  return hook ? hook(step) : 0;
}

IoKod checkName(const std::filesystem::path& path) {
  // A zero inside the name would end it early for the system, which would then open another file.
  const auto& name = path.native();
  return name.empty() || name.find(std::filesystem::path::value_type{0}) != name.npos ? ioInvalidFilename : ioOk;
}

}  // namespace kex
