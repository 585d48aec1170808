// Loading a module: the first folder that holds it, its version, its entry, and what keeps each
// fault apart.
#include "formats/module.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace kex {
namespace {

namespace fs = std::filesystem;
using formats::ModuleFault;

// The search list is global: first a temporary folder that holds only the broken module, then the
// folder of the built ones. A module found in the second has therefore been looked for in the
// first, and TearDown empties the list so that no later test searches a deleted folder.
class Module : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testing::writeBytes(prvni.path() / formats::moduleFileName("kex-test-broken"), "not a library"));
    formats::testModuleFolders = {prvni.path(), KEX_TEST_MODULE_DIR};
  }
  void TearDown() override { formats::testModuleFolders.clear(); }

  testing::TempFolder prvni;
};

TEST_F(Module, TheEntryOfAModuleOfThisVersionFromTheFirstFolderThatHoldsIt) {
  const formats::ModuleEntry m = formats::loadModuleEntry("kex-test-fits", "kex_test_entry");
  ASSERT_EQ(m.fault, ModuleFault::None) << m.reason;
  // Both asserts must stop the test here, since the pointer is called next; 42 is what
  // kex_test_entry returns.
  ASSERT_NE(m.function, nullptr);
  EXPECT_EQ(reinterpret_cast<int (*)()>(m.function)(), 42);
  EXPECT_EQ(m.file, fs::path(KEX_TEST_MODULE_DIR) / formats::moduleFileName("kex-test-fits"));
}

TEST_F(Module, EachFaultIsToldApart) {
  const struct {
    const char* module;
    const char* entry;
    ModuleFault fault;
  } pripady[] = {
      {"kex-test-missing", "kex_test_entry", ModuleFault::NotInstalled},
      {"kex-test-broken", "kex_test_entry", ModuleFault::CannotLoad},  // found first, never passed over
      {"kex-test-old", "kex_test_entry", ModuleFault::DoesNotFit},
      {"kex-test-fits", "kex_no_such_entry", ModuleFault::DoesNotFit},
  };
  for (const auto& p : pripady) {
    const formats::ModuleEntry m = formats::loadModuleEntry(p.module, p.entry);
    EXPECT_EQ(m.fault, p.fault) << p.module;
    EXPECT_EQ(m.function, nullptr) << p.module;
    EXPECT_EQ(m.searched, formats::testModuleFolders) << p.module;
    // Only CannotLoad carries a reason; for the other faults the text must stay empty.
    EXPECT_EQ(m.reason.empty(), p.fault != ModuleFault::CannotLoad) << p.module << ": " << m.reason;
  }
  // With no folder holding the module, file is the bare file name, without a folder in front.
  EXPECT_EQ(formats::loadModuleEntry("kex-test-missing", "kex_test_entry").file,
            fs::path(formats::moduleFileName("kex-test-missing")));
}

}  // namespace
}  // namespace kex
