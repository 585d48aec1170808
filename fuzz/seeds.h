// The seed corpus of the file fuzzer: characters of every class and the files a user should
// not have, but can.
#pragma once

#include <string>
#include <vector>

namespace kex::fuzz {

struct Seed {
  std::string name;  // file name in fuzz/corpus
  std::string bytes;
};

std::vector<Seed> SeedFiles();

}  // namespace kex::fuzz
