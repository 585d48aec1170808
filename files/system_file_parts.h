// Helpers the implementations of system_file.h share; not for the callers of the file calls.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "files/chyby.h"
#include "files/system_file.h"

namespace kex {

// 3 for a name no file system takes (empty, or holding a zero byte, which would cut it short).
[[nodiscard]] IoKod checkName(const std::filesystem::path& path);

// The error number the test hook makes the step fail with; 0 to run it.
[[nodiscard]] int injectedError(WriteStep step);

// Content handed out piece by piece, which a replace may need more than once (a new file
// first, then a rewrite in place): each call of writeTo gives all of it again from its start.
class ContentSource {
 public:
  virtual ~ContentSource() = default;
  virtual std::uint64_t size() const = 0;
  // Hands the content to `write` in pieces; returns the first nonzero result of `write`, or
  // the system error number of reading the content itself, or 0.
  virtual int writeTo(const std::function<int(std::string_view piece)>& write) const = 0;
};

// Bytes in memory as content.
class BytesSource final : public ContentSource {
 public:
  explicit BytesSource(std::string_view bytes) : bytes_(bytes) {}
  std::uint64_t size() const override { return bytes_.size(); }
  int writeTo(const std::function<int(std::string_view)>& write) const override { return write(bytes_); }

 private:
  std::string_view bytes_;
};

}  // namespace kex
