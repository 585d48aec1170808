#include "cli/format_module.h"

#include <filesystem>
#include <vector>

#include "cli/system.h"
#include "formats/writer_module.h"

namespace kex::cli {

namespace {

namespace fs = std::filesystem;

using Factory = formats::Writer* (*)(int, const char*);

std::vector<fs::path> moduleFolders() {
  std::vector<fs::path> folders;
  if (fs::path program = programFolder(); !program.empty()) folders.push_back(std::move(program));
#ifdef KEXGEN_MODULE_DIR
  folders.emplace_back(KEXGEN_MODULE_DIR);
#endif
  return folders;
}

}  // namespace

std::string moduleFileName(std::string_view format) {
  return "kexgen-" + std::string(format) + std::string(moduleSuffix());
}

std::unique_ptr<formats::Writer> moduleWriter(std::string_view format, const std::string& layout, std::string& error) {
  const std::string jmeno = moduleFileName(format);
  std::string hledano;
  for (const fs::path& slozka : moduleFolders()) {
    const fs::path cesta = slozka / jmeno;
    hledano += (hledano.empty() ? "" : ", ") + utf8Text(slozka);
    if (!fs::exists(cesta)) continue;
    // Kept loaded until the program ends: the writer's code lives in it.
    std::string duvod;
    void* modul = loadModule(cesta, duvod);
    if (modul == nullptr) {
      error = "the module " + utf8Text(cesta) + " cannot be loaded: " + duvod;
      return nullptr;
    }
    const auto factory = reinterpret_cast<Factory>(moduleFunction(modul, formats::WriterFactorySymbol));
    formats::Writer* writer = factory != nullptr
                                  ? factory(formats::WriterInterfaceVersion, layout.empty() ? nullptr : layout.c_str())
                                  : nullptr;
    if (writer == nullptr) {
      error = "the module " + utf8Text(cesta) + " does not fit this version of kexgen";
      return nullptr;
    }
    return std::unique_ptr<formats::Writer>(writer);
  }
  error = "the " + std::string(format) + " format needs the module " + jmeno + ", which is not installed (looked in " +
          hledano + ")";
  return nullptr;
}

}  // namespace kex::cli
