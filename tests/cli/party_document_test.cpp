// The window's party made from a recipe and a seed is kexgen's, file for file and byte for byte.
#include "files/party_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "cli/system.h"
#include "formats/party_writer.h"
#include "formats/recipe.h"
#include "tests/cli/run_in_process.h"
#include "tests/support/folder_test.h"

namespace kex::testing {
namespace {

// Two rows that draw race, class and sex, a list of names and padded numbers.
constexpr std::string_view Recipe =
    "kex-recipe 1\n"
    "[row]\ncount = 9\nrace = elf, kroll\nclass = any\nlevel = 7\nsex = random\nname = Stráž {n}\n"
    "[row]\ncount = 3\nrace = any\nclass = kouzelnik\nbest-of = 3\n"
    "[names]\nVelitel Hron\nKapitán {n}\n";

// The files of a folder, by name.
std::vector<std::pair<std::string, std::string>> files(const fs::path& folder) {
  // Each file becomes a pair of its name and its whole contents, so comparing two results with ==
  // checks file names, file count and bytes at once.
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& e : fs::directory_iterator(folder))
    out.emplace_back(cli::utf8Text(e.path().filename()), readBytes(e.path()));
  // directory_iterator gives entries in no fixed order, so without the sort two equal folders
  // could compare as different.
  std::sort(out.begin(), out.end());
  return out;
}

// Gives each test one party made twice from the same text: kexgen reads it from a file, the
// document takes it already parsed.
class PartyOfARecipe : public FolderTest {
 protected:
  void SetUp() override {
    FolderTest::SetUp();
    recipe = slozka / "watch.txt";
    ASSERT_TRUE(writeBytes(recipe, Recipe));
    formats::RecipeRead read = formats::readRecipe(Recipe);
    ASSERT_TRUE(read.recipe) << read.error;
    // The seed must stay the same as the one kexgen() passes, or the two parties differ.
    party.generate(*read.recipe, 42);
  }
  testing::Run kexgen(const std::vector<std::string>& more) {
    return runInProcess(with({"party", cli::utf8Text(recipe), "--seed", "42"}, more));
  }

  // Members are built in the order they are declared, so the random source and the clock must
  // stand before the party made from them.
  SystemRandom random;
  FixedDayClock clock;
  PartyDocument party{random, clock};
  fs::path recipe;
};

TEST_F(PartyOfARecipe, SavesTheFolderKexgenWrites) {
  const testing::Run r = kexgen({"-f", "kex", "-o", cli::utf8Text(slozka) + "/kexgen/"});
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(party.saveFolder(slozka / "party").fault, PartySave::Fault::None);
  const auto written = files(slozka / "party");
  EXPECT_EQ(written, files(slozka / "kexgen"));
  // Two folders could agree and still both be wrong, so the names are pinned as well. The numbers
  // run through the whole party: the listed names take 1 and 2, the first row's own name 3 to 9,
  // and the unnamed second row 10 to 12.
  std::string names;
  for (const auto& [name, bytes] : written) {
    names += name;
    names += ',';
  }
  EXPECT_EQ(names,
            "Bezejmenný 10.kex,Bezejmenný 11.kex,Bezejmenný 12.kex,Kapitán 02.kex,Stráž 03.kex,Stráž 04.kex,"
            "Stráž 05.kex,Stráž 06.kex,Stráž 07.kex,Stráž 08.kex,Stráž 09.kex,Velitel Hron 1.kex,");
}

TEST_F(PartyOfARecipe, ExportsEachFormatAsKexgenWritesItToAFile) {
  for (const std::string format : {"txt", "csv", "json", "jsonl"}) {
    const fs::path theirs = slozka / ("kexgen." + format);
    const testing::Run r = kexgen({"-f", format, "-o", cli::utf8Text(theirs)});
    ASSERT_EQ(r.status, 0) << r.err;
    formats::ModuleEntry entry;
    const auto writer = formats::partyWriter(format, "", entry);
    ASSERT_TRUE(writer) << format;
    const fs::path ours = slozka / ("party." + format);
    ASSERT_EQ(party.exportAs(ours, *writer), ioOk) << format;
    EXPECT_EQ(readBytes(ours), readBytes(theirs)) << format;
  }
  formats::ModuleEntry entry;
  EXPECT_FALSE(formats::partyWriter("kex", "", entry)) << "one file per character holds no party";
  // pdf is among the names although the loop above does not compare it.
  EXPECT_EQ(formats::partyFormatNames(), (std::vector<std::string>{"txt", "csv", "json", "jsonl", "pdf"}));
}

}  // namespace
}  // namespace kex::testing
