// Writes the seed corpus into the folder given: make_corpus <folder>.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "fuzz/seeds.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path slozka = argv[1];
  for (const auto& seed : kex::fuzz::SeedFiles()) {
    // The stream creates no folders, so slozka must already exist; trunc replaces a seed of the
    // same name.
    std::ofstream out(slozka / seed.name, std::ios::binary | std::ios::trunc);
    out.write(seed.bytes.data(), static_cast<std::streamsize>(seed.bytes.size()));
    // Flushing first brings out write errors still held back by the buffer; a failed open also
    // ends here.
    if (!out.flush()) {
      std::fprintf(stderr, "make_corpus: cannot write %s\n", (slozka / seed.name).c_str());
      return 1;
    }
  }
  return 0;
}
