/*
 * Finds a module's file, loads it and hands back the address of one function in it.
 * loadModuleEntry walks the folders from moduleFolders, and the first one holding the file decides
 * the result, good or bad. The system's calls sit behind load and function, defined once for
 * Windows and once for other systems.
 */
#include "formats/module.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace kex::formats {

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32

constexpr std::string_view Suffix = ".dll";

fs::path programFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    // A path that does not fit comes back cut, with length equal to the buffer's size, so only a
    // smaller length is complete. Otherwise the buffer doubles and the call is repeated.
    if (length < path.size()) {
      path.resize(length);
      return fs::path(path).parent_path();
    }
    path.resize(path.size() * 2);
  }
}

// Loaded for the rest of the run; null with the system's reason in `error`.
void* load(const fs::path& file, std::string& error) {
  const HMODULE h = ::LoadLibraryW(file.c_str());
  if (h == nullptr) error = "Windows error " + std::to_string(::GetLastError());
  return reinterpret_cast<void*>(h);
}

void* function(void* handle, const char* name) {
  return reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(handle), name));
}

#else

constexpr std::string_view Suffix = ".so";

fs::path programFolder() {
  std::error_code failure;
  const fs::path program = fs::read_symlink("/proc/self/exe", failure);
  // An unreadable link gives an empty path, which moduleFolders leaves out.
  return failure ? fs::path() : program.parent_path();
}

void* load(const fs::path& file, std::string& error) {
  // RTLD_NOW resolves the functions here, so a missing one shows as a load failure and not at a
  // later call.
  void* h = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (h == nullptr) error = ::dlerror();
  return h;
}

void* function(void* handle, const char* name) { return ::dlsym(handle, name); }

#endif

}  // namespace

std::string moduleFileName(std::string_view stem) { return std::string(stem) + std::string(Suffix); }

std::vector<fs::path> moduleFolders() {
  if (!testModuleFolders.empty()) return testModuleFolders;
  std::vector<fs::path> folders;
  if (fs::path program = programFolder(); !program.empty()) folders.push_back(std::move(program));
#ifdef KEX_MODULE_DIR
  folders.emplace_back(KEX_MODULE_DIR);
#endif
  return folders;
}

ModuleEntry loadModuleEntry(std::string_view stem, const char* symbol) {
  ModuleEntry entry;
  entry.file = moduleFileName(stem);
  entry.searched = moduleFolders();
  for (const fs::path& folder : entry.searched) {
    const fs::path path = folder / entry.file;
    std::error_code failure;
    // With the error code passed, a folder that cannot be examined is skipped instead of throwing.
    if (!fs::exists(path, failure)) continue;
    entry.file = path;
    // Never unloaded: the code of what the entry makes lives in it.
    void* handle = load(path, entry.reason);
    // A module that is found but fails ends the search; later folders are not tried.
    if (handle == nullptr) {
      entry.fault = ModuleFault::CannotLoad;
      return entry;
    }
    const auto version = reinterpret_cast<int (*)()>(function(handle, ModuleInterfaceSymbol));
    // The version is compared before the symbol is looked up, so an entry of another interface is
    // never returned.
    entry.function = version != nullptr && version() == ModuleInterfaceVersion ? function(handle, symbol) : nullptr;
    if (entry.function == nullptr) entry.fault = ModuleFault::DoesNotFit;
    return entry;
  }
  // Here entry.file is still the bare file name.
  entry.fault = ModuleFault::NotInstalled;
  return entry;
}

}  // namespace kex::formats
