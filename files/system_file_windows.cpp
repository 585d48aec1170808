// The file calls on Windows. Paths are wide (UTF-16), so every name the file system takes
// works, Czech letters included.
//
// Replacing a file: the new content goes into a temporary file in the target's folder, is
// flushed to disk and then takes the target's place through ReplaceFileW, which gives it the
// old file's security descriptor, attributes and alternate streams; a new file is moved into
// place with MoveFileExW, write-through. A target with other hard links, or in a folder where
// no new file may be made, is rewritten in place instead, which keeps everything but the
// content. Every failure removes the temporary file again.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "files/system_file.h"
#include "files/system_file_parts.h"

namespace kex {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

IoKod pathCode(DWORD cislo) { return cislo ? KodChybySystemu(static_cast<int>(cislo), SystemCall::OnPath) : ioOk; }
IoKod fileCode(DWORD cislo) { return cislo ? KodChybySystemu(static_cast<int>(cislo), SystemCall::OnOpenFile) : ioOk; }

// A handle that closes itself.
class Handle {
 public:
  Handle() = default;
  explicit Handle(HANDLE h) : h_(h) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { reset(); }

  HANDLE get() const { return h_; }
  bool valid() const { return h_ != INVALID_HANDLE_VALUE; }
  void reset(HANDLE h = INVALID_HANDLE_VALUE) {
    if (valid()) ::CloseHandle(h_);
    h_ = h;
  }
  // The handle is gone even when closing fails, so it is never retried.
  DWORD close() {
    const HANDLE zavirany = h_;
    h_ = INVALID_HANDLE_VALUE;
    return ::CloseHandle(zavirany) ? 0 : ::GetLastError();
  }

 private:
  HANDLE h_ = INVALID_HANDLE_VALUE;
};

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The path in the form that no length limit of the old API cuts short (\\?\C:\...), made
// absolute against the current folder.
DWORD extendedPath(const fs::path& cesta, std::wstring& plna) {
  const std::wstring& jmeno = cesta.native();
  DWORD delka = ::GetFullPathNameW(jmeno.c_str(), 0, nullptr, nullptr);
  if (delka == 0) return ::GetLastError();
  plna.assign(delka, L'\0');
  delka = ::GetFullPathNameW(jmeno.c_str(), delka, plna.data(), nullptr);
  if (delka == 0) return ::GetLastError();
  plna.resize(delka);
  // No file system of Windows takes a longer name, and the system's answer to one differs
  // between the calls.
  constexpr std::size_t NejdelsiJmeno = 255;
  std::size_t zacatek = 0;
  while (zacatek <= plna.size()) {
    const std::size_t konec = std::min(plna.find_first_of(LR"(\/)", zacatek), plna.size());
    if (konec - zacatek > NejdelsiJmeno) return ERROR_FILENAME_EXCED_RANGE;
    zacatek = konec + 1;
  }
  if (plna.rfind(LR"(\\?\)", 0) == 0 || plna.rfind(LR"(\\.\)", 0) == 0) return 0;  // already so, or a device
  if (plna.rfind(LR"(\\)", 0) == 0) {
    plna.replace(0, 2, LR"(\\?\UNC\)");  // \\server\share\...
  } else {
    plna.insert(0, LR"(\\?\)");
  }
  return 0;
}

// The file a path ends at once the system has followed its links, from the open handle.
DWORD finalPath(HANDLE h, std::wstring& cesta) {
  DWORD delka = ::GetFinalPathNameByHandleW(h, nullptr, 0, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  if (delka == 0) return ::GetLastError();
  cesta.assign(delka, L'\0');
  delka = ::GetFinalPathNameByHandleW(h, cesta.data(), delka, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  if (delka == 0) return ::GetLastError();
  cesta.resize(delka);
  return 0;
}

std::wstring folderOf(const std::wstring& cesta) {
  const auto lomitko = cesta.find_last_of(L"\\/");
  return lomitko == std::wstring::npos ? std::wstring(L".") : cesta.substr(0, lomitko);
}

DWORD writeAll(HANDLE h, std::string_view bytes) {
  while (!bytes.empty()) {
    const auto kus = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1U << 30U));
    DWORD zapsano = 0;
    if (!::WriteFile(h, bytes.data(), kus, &zapsano, nullptr)) return ::GetLastError();
    if (zapsano == 0) return ERROR_HANDLE_DISK_FULL;  // a short write
    bytes.remove_prefix(zapsano);
  }
  return 0;
}

DWORD writeContent(HANDLE h, const ContentSource& obsah) {
  if (const int chyba = injectedError(WriteStep::Write)) return static_cast<DWORD>(chyba);
  return static_cast<DWORD>(obsah.writeTo([&](std::string_view kus) { return static_cast<int>(writeAll(h, kus)); }));
}

// A new, empty file beside the target; the caller removes it on every path but success.
DWORD createTemporary(const std::wstring& slozka, Handle& soubor, std::wstring& docasna) {
  static std::atomic<unsigned> poradi{0};
  constexpr int Pokusy = 100;
  DWORD chyba = 0;
  for (int i = 0; i < Pokusy; ++i) {
    docasna =
        slozka + L"\\.kex-" + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(poradi++) + L".tmp";
    soubor.reset(::CreateFileW(docasna.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr));
    if (soubor.valid()) return 0;
    chyba = ::GetLastError();
    if (chyba != ERROR_FILE_EXISTS && chyba != ERROR_ALREADY_EXISTS) return chyba;
  }
  return chyba;
}

// Writes the temporary file and puts it in the target's place: ReplaceFileW over an existing
// file, MoveFileExW for a new one.
IoKod replaceWhole(const std::wstring& cil, bool existuje, const ContentSource& obsah, bool& zadnaSlozka) {
  Handle soubor;
  std::wstring docasna;
  DWORD chyba = injectedError(WriteStep::CreateNamed);
  if (!chyba) chyba = createTemporary(folderOf(cil), soubor, docasna);
  if (chyba) {
    zadnaSlozka = chyba == ERROR_ACCESS_DENIED;
    return pathCode(chyba);
  }

  IoKod kod = ioOk;
  if ((chyba = writeContent(soubor.get(), obsah)) != 0) {
    kod = fileCode(chyba);
  } else if ((chyba = injectedError(WriteStep::Flush)) != 0 ||
             (!::FlushFileBuffers(soubor.get()) && (chyba = ::GetLastError()) != 0)) {
    kod = fileCode(chyba);
  } else if ((chyba = soubor.close()) != 0) {
    kod = fileCode(chyba);
  } else if ((chyba = injectedError(WriteStep::Rename)) != 0) {
    kod = pathCode(chyba);
  } else if (existuje
                 ? !::ReplaceFileW(cil.c_str(), docasna.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                                   nullptr)
                 : !::MoveFileExW(docasna.c_str(), cil.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    kod = pathCode(::GetLastError());
  }
  if (kod) {
    soubor.reset();
    ::DeleteFileW(docasna.c_str());
  }
  return kod;
}

// Rewrites the open target from its start and cuts it to the new length.
IoKod rewriteInPlace(HANDLE h, const ContentSource& obsah) {
  LARGE_INTEGER zacatek{};
  DWORD chyba = 0;
  if (!::SetFilePointerEx(h, zacatek, nullptr, FILE_BEGIN)) chyba = ::GetLastError();
  if (!chyba) chyba = writeContent(h, obsah);
  if (!chyba && !::SetEndOfFile(h)) chyba = ::GetLastError();
  if (!chyba) chyba = injectedError(WriteStep::Flush);
  if (!chyba && !::FlushFileBuffers(h)) chyba = ::GetLastError();
  return fileCode(chyba);
}

}  // namespace

InputFile::~InputFile() {
  if (handle_ != -1) ::CloseHandle(reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(handle_)));
}

IoKod InputFile::open(const fs::path& cesta, ReadWait cekani) {
  if (const IoKod kod = checkName(cesta)) return kod;
  std::wstring plna;
  if (const DWORD chyba = extendedPath(cesta, plna)) return pathCode(chyba);
  // A folder fails here with "access denied", as it should: it is no file to read.
  const HANDLE h =
      ::CreateFileW(plna.c_str(), GENERIC_READ, ShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return pathCode(::GetLastError());
  handle_ = static_cast<long long>(reinterpret_cast<std::intptr_t>(h));
  cekani_ = cekani;
  return ioOk;
}

IoKod InputFile::readExactly(char* cil, std::size_t n) {
  const auto h = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(handle_));
  const bool roura = ::GetFileType(h) == FILE_TYPE_PIPE;
  auto pohyb = Clock::now();  // the last byte that came
  while (n > 0) {
    if (roura) {
      // A pipe is read only once it holds something, so that a silent writer cannot hold
      // the program longer than the wait allows.
      DWORD k_dispozici = 0;
      if (!::PeekNamedPipe(h, nullptr, 0, nullptr, &k_dispozici, nullptr)) {
        const DWORD chyba = ::GetLastError();
        return chyba == ERROR_BROKEN_PIPE ? ioReadBeyondEnd : fileCode(chyba);
      }
      if (k_dispozici == 0) {
        if (cekani_ && Clock::now() - pohyb >= *cekani_) return fileCode(WAIT_TIMEOUT);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        continue;
      }
    }
    const auto kus = static_cast<DWORD>(std::min<std::size_t>(n, 1U << 30U));
    DWORD precteno = 0;
    if (!::ReadFile(h, cil, kus, &precteno, nullptr)) {
      const DWORD chyba = ::GetLastError();
      // The end of a file, or of a pipe whose writer has closed it.
      if (chyba == ERROR_HANDLE_EOF || chyba == ERROR_BROKEN_PIPE) return ioReadBeyondEnd;
      return fileCode(chyba);
    }
    if (precteno == 0) return ioReadBeyondEnd;
    cil += precteno;
    n -= precteno;
    pohyb = Clock::now();
  }
  return ioOk;
}

IoKod InputFile::close() {
  Handle h(reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(handle_)));
  handle_ = -1;
  return fileCode(h.close());
}

namespace {

// Makes the content the whole content of the file at `cesta`.
IoKod replaceWith(const fs::path& cesta, const ContentSource& obsah) {
  if (const IoKod kod = checkName(cesta)) return kod;
  std::wstring plna;
  if (const DWORD chyba = extendedPath(cesta, plna)) return pathCode(chyba);

  // Opening the target asks the system whether it may be written, and follows its links.
  Handle cil(
      ::CreateFileW(plna.c_str(), GENERIC_WRITE, ShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!cil.valid()) {
    const DWORD chyba = ::GetLastError();
    if (chyba != ERROR_FILE_NOT_FOUND) return pathCode(chyba);
    bool zadnaSlozka = false;
    return replaceWhole(plna, false, obsah, zadnaSlozka);
  }
  if (::GetFileType(cil.get()) != FILE_TYPE_DISK) {
    // A device or a pipe is written as it is, never replaced by a file.
    IoKod kod = fileCode(writeContent(cil.get(), obsah));
    if (!kod) kod = fileCode(cil.close());
    return kod;
  }

  BY_HANDLE_FILE_INFORMATION udaje{};
  if (!::GetFileInformationByHandle(cil.get(), &udaje)) return fileCode(::GetLastError());
  // The attribute binds every user, administrators too, even where the system lets them open
  // the file for writing.
  if (udaje.dwFileAttributes & FILE_ATTRIBUTE_READONLY) return ioAccessDenied;
  // A file whose real path the system cannot tell (Wine cannot past 260 characters) is
  // rewritten in place, as is one with other names.
  std::wstring skutecna;
  if (udaje.nNumberOfLinks == 1 && finalPath(cil.get(), skutecna) == 0) {
    (void)cil.close();  // ReplaceFileW wants the target closed; nothing was written through it
    bool zadnaSlozka = false;
    const IoKod kod = replaceWhole(skutecna, true, obsah, zadnaSlozka);
    if (!zadnaSlozka) return kod;
    // No new file may be made in the folder, but the target may be written.
    cil.reset(::CreateFileW(skutecna.c_str(), GENERIC_WRITE, ShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                            nullptr));
    if (!cil.valid()) return pathCode(::GetLastError());
  }
  IoKod kod = rewriteInPlace(cil.get(), obsah);
  if (!kod) kod = fileCode(cil.close());
  return kod;
}

// The new content on its way: a file that the system deletes when it is closed, whatever ends
// the program, in the target's folder or else in the system's folder for temporary files.
class Spool final : public ContentSource {
 public:
  DWORD create(const fs::path& cil) {
    const fs::path slozka = cil.has_parent_path() ? cil.parent_path() : fs::path(".");
    if (createIn(slozka) == 0) return 0;
    std::error_code chyba;
    const fs::path docasna = fs::temp_directory_path(chyba);
    return chyba ? static_cast<DWORD>(ERROR_PATH_NOT_FOUND) : createIn(docasna);
  }

  DWORD write(std::string_view kus) {
    if (const DWORD chyba = writeAll(h_.get(), kus)) return chyba;
    delka_ += kus.size();
    return 0;
  }

  std::uint64_t size() const override { return delka_; }

  int writeTo(const std::function<int(std::string_view)>& write) const override {
    LARGE_INTEGER zacatek{};
    if (!::SetFilePointerEx(h_.get(), zacatek, nullptr, FILE_BEGIN)) return static_cast<int>(::GetLastError());
    std::string kus(std::size_t{1} << 20, '\0');
    for (;;) {
      DWORD precteno = 0;
      if (!::ReadFile(h_.get(), kus.data(), static_cast<DWORD>(kus.size()), &precteno, nullptr))
        return static_cast<int>(::GetLastError());
      if (precteno == 0) break;
      if (const int chyba = write({kus.data(), precteno})) return chyba;
    }
    // Further pieces are added at the end.
    return ::SetFilePointerEx(h_.get(), zacatek, nullptr, FILE_END) ? 0 : static_cast<int>(::GetLastError());
  }

 private:
  DWORD createIn(const fs::path& slozka) {
    static std::atomic<unsigned> poradi{0};
    DWORD chyba = 0;
    for (int pokus = 0; pokus < 100; ++pokus) {
      const fs::path cesta =
          slozka / (L".kex-" + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(poradi++) + L".tmp");
      h_.reset(::CreateFileW(cesta.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
      if (h_.valid()) return 0;
      chyba = ::GetLastError();
      if (chyba != ERROR_FILE_EXISTS && chyba != ERROR_ALREADY_EXISTS) break;
    }
    return chyba;
  }

  Handle h_;
  std::uint64_t delka_ = 0;
};

}  // namespace

struct OutputFile::State {
  fs::path cesta;
  Spool spool;
  IoKod chyba = ioInvalidFilename;  // until the open
};

OutputFile::OutputFile() : stav_(std::make_unique<State>()) {}
OutputFile::~OutputFile() = default;

// Links are followed as the system follows them, also for LastLink::Replace: the program makes
// no links of its own on Windows.
IoKod OutputFile::open(const fs::path& cesta, LastLink) {
  stav_ = std::make_unique<State>();
  stav_->cesta = cesta;
  stav_->chyba = checkName(cesta);
  if (!stav_->chyba) stav_->chyba = pathCode(stav_->spool.create(cesta));
  return stav_->chyba;
}

IoKod OutputFile::write(std::string_view piece) {
  if (!stav_->chyba) stav_->chyba = fileCode(stav_->spool.write(piece));
  return stav_->chyba;
}

IoKod OutputFile::commit() {
  if (!stav_->chyba) stav_->chyba = replaceWith(stav_->cesta, stav_->spool);
  return stav_->chyba;
}

bool OutputFile::targetTouched() const { return false; }

fs::path OutputFile::recoveryCopy() const { return {}; }

IoKod replaceFile(const fs::path& cesta, std::string_view bytes, LastLink) {
  return replaceWith(cesta, BytesSource(bytes));
}

IoKod writeStandardOutput(std::string_view bytes) {
  return fileCode(writeAll(::GetStdHandle(STD_OUTPUT_HANDLE), bytes));
}

std::vector<RecoveryCopy> leftRecoveryCopies() { return {}; }

}  // namespace kex
