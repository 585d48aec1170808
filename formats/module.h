// Modules beside the program or installed with it: the code that needs a toolkit (the PDF cards,
// the print preview), loaded only when it is first asked for and kept until the program ends.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kex::formats {

// What every module exports beside its entry, as a C function:
//   extern "C" int kex_module_interface();
// the version of the interfaces between the programs and their modules that it was built with:
// the Writer (formats/writer_module.h) and the print preview's (ui/print_module.h). A module of
// another version is not used.
inline constexpr int ModuleInterfaceVersion = 4;
inline constexpr const char* ModuleInterfaceSymbol = "kex_module_interface";

#ifdef _WIN32
#define KEX_MODULE_EXPORT extern "C" __declspec(dllexport)
#else
#define KEX_MODULE_EXPORT extern "C" __attribute__((visibility("default")))
#endif

enum class ModuleFault {
  None,
  NotInstalled,  // in none of the folders
  CannotLoad,    // the system refused it: no library, or one it needs is missing
  DoesNotFit,    // built for another version, or without the entry
};

struct ModuleEntry {
  void* function = nullptr;  // the entry; null with a fault
  ModuleFault fault = ModuleFault::None;
  std::filesystem::path file;                   // the module's path; its file name when it is not installed
  std::string reason;                           // the system's, when it cannot be loaded
  std::vector<std::filesystem::path> searched;  // the folders looked in
};

// The file name of a module: its stem and the system's ending ("kexgen-pdf.so", "kex-tisk.dll").
std::string moduleFileName(std::string_view stem);

// The folders modules are looked for in, in this order: the program's own folder, then that of
// the installed modules (on Windows they are looked for beside the program only).
std::vector<std::filesystem::path> moduleFolders();

// A test names the folders to look in here, in place of those above.
inline std::vector<std::filesystem::path> testModuleFolders;

// The entry `symbol` of the module `stem`, from the first folder that holds the module.
ModuleEntry loadModuleEntry(std::string_view stem, const char* symbol);

}  // namespace kex::formats
