// The formats of the VX ranges that `kexgen probe` reports, a row per race and class.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/rozmezi.h"

namespace kex::formats {

struct ProbeRow {
  std::uint8_t rasa;
  std::uint8_t povolani;
  MezeVX meze;
};

class ProbeWriter {
 public:
  virtual ~ProbeWriter() = default;
  // `rows`: how many rows will follow.
  virtual void begin(std::string& out, std::size_t rows) {
    (void)out;
    (void)rows;
  }
  virtual void row(std::string& out, const ProbeRow& row) = 0;
  virtual void end(std::string& out) { (void)out; }
};

}  // namespace kex::formats
