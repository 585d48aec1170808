// The fuzzer's corpus replayed in every build: the seeds, and the inputs that once broke a rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/file_check.h"
#include "fuzz/seeds.h"
#include "tests/support/temp_folder.h"

namespace kex::fuzz {
namespace {

namespace fs = std::filesystem;

const fs::path Corpus = KEX_CORPUS_DIR;

using testing::readBytes;

// Returns an empty string when the file keeps the rules, otherwise the text of the failure. A
// temporary folder that could not be made counts as a failure too, so a check that never ran does
// not pass.
std::string check(const fs::path& cesta) {
  const std::string bajty = readBytes(cesta);
  const testing::TempFolder slozka;
  if (slozka.path().empty()) return "no temp folder";
  return CheckFile({reinterpret_cast<const std::uint8_t*>(bajty.data()), bajty.size()}, slozka.path());
}

std::vector<std::string> corpusFiles() {
  std::vector<std::string> jmena;
  std::error_code chyba;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception while the tests are being set up.
  for (const auto& e : fs::directory_iterator(Corpus, chyba)) jmena.push_back(e.path().filename().string());
  // Directory order is unspecified; sorting keeps the order of the tests the same on every
  // machine.
  std::sort(jmena.begin(), jmena.end());
  return jmena;
}

// Goes from the seeds to the files only: a corpus file that is no seed is allowed here and is
// covered by CorpusFile.
TEST(Corpus, HoldsEverySeedAsTheGeneratorWritesIt) {
  for (const Seed& seed : SeedFiles()) {
    SCOPED_TRACE(seed.name);
    ASSERT_TRUE(fs::exists(Corpus / seed.name)) << "run kex_make_corpus fuzz/corpus";
    EXPECT_EQ(readBytes(Corpus / seed.name), seed.bytes) << "regenerate with kex_make_corpus fuzz/corpus";
  }
}

class CorpusFile : public ::testing::TestWithParam<std::string> {};

TEST_P(CorpusFile, KeepsEveryRule) { EXPECT_EQ(check(Corpus / GetParam()), ""); }

INSTANTIATE_TEST_SUITE_P(Fuzz, CorpusFile, ::testing::ValuesIn(corpusFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           // GoogleTest takes only letters, digits and underscores in a test name,
                           // so "a-b.kex" becomes "a_b_kex". The names must also be unique: two
                           // files that differ only in punctuation would clash.
                           std::string jmeno = info.param;
                           std::replace_if(
                               jmeno.begin(), jmeno.end(),
                               [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                           return jmeno;
                         });

}  // namespace
}  // namespace kex::fuzz
