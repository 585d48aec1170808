// A module for the loader's tests, built once with the programs' interface version and once with
// another.
#include "formats/module.h"

KEX_MODULE_EXPORT int kex_module_interface() { return kex::formats::ModuleInterfaceVersion + KEX_TEST_VERSION_OFFSET; }

KEX_MODULE_EXPORT int kex_test_entry() { return 42; }
