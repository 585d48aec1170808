#include "cli/format_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <vector>

namespace kex::cli {

namespace {

namespace fs = std::filesystem;

using Factory = Writer* (*)(int, const char*);

std::vector<fs::path> moduleFolders() {
  std::vector<fs::path> folders;
  std::error_code chyba;
  const fs::path program = fs::read_symlink("/proc/self/exe", chyba);
  if (!chyba) folders.push_back(program.parent_path());
#ifdef KEXGEN_MODULE_DIR
  folders.emplace_back(KEXGEN_MODULE_DIR);
#endif
  return folders;
}

}  // namespace

bool isModuleFormat(std::string_view format) { return format == "pdf"; }

std::string moduleFileName(std::string_view format) { return "kexgen-" + std::string(format) + ".so"; }

std::unique_ptr<Writer> moduleWriter(std::string_view format, const std::string& layout, std::string& error) {
  const std::string jmeno = moduleFileName(format);
  std::string hledano;
  for (const fs::path& slozka : moduleFolders()) {
    const fs::path cesta = slozka / jmeno;
    hledano += (hledano.empty() ? "" : ", ") + slozka.string();
    if (!fs::exists(cesta)) continue;
    // Kept loaded until the program ends: the writer's code lives in it.
    void* modul = ::dlopen(cesta.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (modul == nullptr) {
      error = "the module " + cesta.string() + " cannot be loaded: " + ::dlerror();
      return nullptr;
    }
    const auto factory = reinterpret_cast<Factory>(::dlsym(modul, WriterFactorySymbol));
    Writer* writer =
        factory != nullptr ? factory(WriterInterfaceVersion, layout.empty() ? nullptr : layout.c_str()) : nullptr;
    if (writer == nullptr) {
      error = "the module " + cesta.string() + " does not fit this version of kexgen";
      return nullptr;
    }
    return std::unique_ptr<Writer>(writer);
  }
  error = "the " + std::string(format) + " format needs the module " + jmeno + ", which is not installed (looked in " +
          hledano + ")";
  return nullptr;
}

}  // namespace kex::cli
