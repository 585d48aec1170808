/*
 * Writes each character as the bytes of its TPostava in memory, so the output follows that
 * struct's layout exactly.
 */
#include "formats/kex.h"

namespace kex::formats {

namespace {

class KexWriter final : public Writer {
 public:
  void character(std::string& out, const TPostava& p) override {
    out.append(reinterpret_cast<const char*>(&p), sizeof p);
  }
};

}  // namespace

std::unique_ptr<Writer> kexWriter(const WriterOptions& options) {
  (void)options;
  return std::make_unique<KexWriter>();
}

}  // namespace kex::formats
