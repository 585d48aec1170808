// The party's PDF export is kexgen's PDF of the same recipe and seed, page for page.
#include <gtest/gtest.h>

#include "cli/system.h"
#include "files/party_document.h"
#include "formats/party_writer.h"
#include "formats/recipe.h"
#include "run_kexgen.h"
#include "tests/support/folder_test.h"
#include "tests/support/poppler.h"

namespace kex {
namespace {

namespace fs = std::filesystem;

#ifdef KEX_PDF_MODULE

constexpr std::string_view Recipe =
    "kex-recipe 1\n[row]\ncount = 5\nrace = any\nclass = any\nlevel = 4\nname = Řeřicha {n}\n";

class PartyPdf : public testing::FolderTest {};

TEST_F(PartyPdf, IsKexgensDocumentOfTheSameParty) {
  const fs::path recipe = slozka / "recipe.txt";
  ASSERT_TRUE(testing::writeBytes(recipe, Recipe));
  const fs::path theirs = slozka / "kexgen.pdf";
  // kexgen runs here as a program of its own, and its seed must equal the 9 given below to both
  // the writer and the party.
  const auto r = testing::runKexgen({"party", recipe.string(), "--seed", "9", "-o", theirs.string()}, slozka);
  ASSERT_EQ(r.status, 0) << r.err;

  // The module folders are a global setting, so they are cleared as soon as the writer exists and
  // before the assertion, which would otherwise leave them set for later tests when it fails.
  formats::testModuleFolders = {fs::path(KEXGEN_PATH).parent_path()};
  formats::ModuleEntry entry;
  const auto writer = formats::partyWriter("pdf", "", entry, 9);
  formats::testModuleFolders.clear();
  ASSERT_TRUE(writer) << entry.reason;
  SystemRandom random;
  FixedDayClock clock;
  PartyDocument party(random, clock);
  party.generate(*formats::readRecipe(Recipe).recipe, 9);
  // Two documents of one writer: each has every member.
  for (const char* name : {"party.pdf", "again.pdf"}) {
    const fs::path ours = slozka / name;
    ASSERT_EQ(party.exportAs(ours, *writer), ioOk);
    // An equal page count is required before any page is read, so the loop below asks neither
    // document for a page it lacks. Pages count from 1.
    ASSERT_EQ(testing::pageCount(ours), testing::pageCount(theirs)) << name;
    for (int page = 1; page <= testing::pageCount(theirs); ++page)
      EXPECT_EQ(testing::pageLines(ours, page), testing::pageLines(theirs, page)) << name << " " << page;
  }
}

#endif

}  // namespace
}  // namespace kex
