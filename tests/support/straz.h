// A row of a party's recipe for the tests: `count` human warriors named by the template.
#pragma once

#include <cstdint>
#include <string>

#include "engine/druzina.h"

namespace kex {

inline RadekDruziny radekStraze(std::uint64_t count, const std::string& name) {
  RadekDruziny row;
  row.pocet = count;
  row.rasy = {Clovek};
  row.povolani = {Valecnik};
  row.jmeno = name;
  return row;
}

}  // namespace kex
