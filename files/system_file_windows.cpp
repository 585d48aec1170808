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

IoKod pathCode(DWORD number) { return number ? KodChybySystemu(static_cast<int>(number), SystemCall::OnPath) : ioOk; }
IoKod fileCode(DWORD number) {
  return number ? KodChybySystemu(static_cast<int>(number), SystemCall::OnOpenFile) : ioOk;
}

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
    const HANDLE closing = h_;
    h_ = INVALID_HANDLE_VALUE;
    return ::CloseHandle(closing) ? 0 : ::GetLastError();
  }

 private:
  HANDLE h_ = INVALID_HANDLE_VALUE;
};

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The path in the form that no length limit of the old API cuts short (\\?\C:\...), made
// absolute against the current folder.
DWORD extendedPath(const fs::path& path, std::wstring& full) {
  const std::wstring& name = path.native();
  DWORD length = ::GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
  if (length == 0) return ::GetLastError();
  full.assign(length, L'\0');
  length = ::GetFullPathNameW(name.c_str(), length, full.data(), nullptr);
  if (length == 0) return ::GetLastError();
  full.resize(length);
  // No file system of Windows takes a longer name, and the system's answer to one differs
  // between the calls.
  constexpr std::size_t LongestName = 255;
  std::size_t start = 0;
  while (start <= full.size()) {
    const std::size_t stop = std::min(full.find_first_of(LR"(\/)", start), full.size());
    if (stop - start > LongestName) return ERROR_FILENAME_EXCED_RANGE;
    start = stop + 1;
  }
  if (full.rfind(LR"(\\?\)", 0) == 0 || full.rfind(LR"(\\.\)", 0) == 0) return 0;  // already so, or a device
  if (full.rfind(LR"(\\)", 0) == 0) {
    full.replace(0, 2, LR"(\\?\UNC\)");  // \\server\share\...
  } else {
    full.insert(0, LR"(\\?\)");
  }
  return 0;
}

// The file a path ends at once the system has followed its links, from the open handle.
DWORD finalPath(HANDLE h, std::wstring& path) {
  DWORD length = ::GetFinalPathNameByHandleW(h, nullptr, 0, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  if (length == 0) return ::GetLastError();
  path.assign(length, L'\0');
  length = ::GetFinalPathNameByHandleW(h, path.data(), length, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  if (length == 0) return ::GetLastError();
  path.resize(length);
  return 0;
}

std::wstring folderOf(const std::wstring& path) {
  const auto slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring(L".") : path.substr(0, slash);
}

DWORD writeAll(HANDLE h, std::string_view bytes) {
  while (!bytes.empty()) {
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1U << 30U));
    DWORD written = 0;
    if (!::WriteFile(h, bytes.data(), chunk, &written, nullptr)) return ::GetLastError();
    if (written == 0) return ERROR_HANDLE_DISK_FULL;  // a short write
    bytes.remove_prefix(written);
  }
  return 0;
}

DWORD writeContent(HANDLE h, const ContentSource& content) {
  if (const int error = injectedError(WriteStep::Write)) return static_cast<DWORD>(error);
  return static_cast<DWORD>(
      content.writeTo([&](std::string_view chunk) { return static_cast<int>(writeAll(h, chunk)); }));
}

// A new, empty file beside the target; the caller removes it on every path but success.
DWORD createTemporary(const std::wstring& folder, Handle& file, std::wstring& temporary) {
  static std::atomic<unsigned> counter{0};
  constexpr int Attempts = 100;
  DWORD error = 0;
  for (int i = 0; i < Attempts; ++i) {
    temporary =
        folder + L"\\.kex-" + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(counter++) + L".tmp";
    file.reset(::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr));
    if (file.valid()) return 0;
    error = ::GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return error;
  }
  return error;
}

// Writes the temporary file and puts it in the target's place: ReplaceFileW over an existing
// file, MoveFileExW for a new one.
IoKod replaceWhole(const std::wstring& target, bool exists, const ContentSource& content, bool& noFolder) {
  Handle file;
  std::wstring temporary;
  DWORD error = injectedError(WriteStep::CreateNamed);
  if (!error) error = createTemporary(folderOf(target), file, temporary);
  if (error) {
    noFolder = error == ERROR_ACCESS_DENIED;
    return pathCode(error);
  }

  IoKod code = ioOk;
  if ((error = writeContent(file.get(), content)) != 0) {
    code = fileCode(error);
  } else if ((error = injectedError(WriteStep::Flush)) != 0 ||
             (!::FlushFileBuffers(file.get()) && (error = ::GetLastError()) != 0)) {
    code = fileCode(error);
  } else if ((error = file.close()) != 0) {
    code = fileCode(error);
  } else if ((error = injectedError(WriteStep::Rename)) != 0) {
    code = pathCode(error);
  } else if (exists ? !::ReplaceFileW(target.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                                      nullptr, nullptr)
                    : !::MoveFileExW(temporary.c_str(), target.c_str(),
                                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    code = pathCode(::GetLastError());
  }
  if (code) {
    file.reset();
    ::DeleteFileW(temporary.c_str());
  }
  return code;
}

// Rewrites the open target from its start and cuts it to the new length.
IoKod rewriteInPlace(HANDLE h, const ContentSource& content) {
  LARGE_INTEGER start{};
  DWORD error = 0;
  if (!::SetFilePointerEx(h, start, nullptr, FILE_BEGIN)) error = ::GetLastError();
  if (!error) error = writeContent(h, content);
  if (!error && !::SetEndOfFile(h)) error = ::GetLastError();
  if (!error) error = injectedError(WriteStep::Flush);
  if (!error && !::FlushFileBuffers(h)) error = ::GetLastError();
  return fileCode(error);
}

}  // namespace

InputFile::~InputFile() {
  if (handle_ != -1) ::CloseHandle(reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(handle_)));
}

IoKod InputFile::open(const fs::path& path, ReadWait wait) {
  if (const IoKod code = checkName(path)) return code;
  std::wstring full;
  if (const DWORD error = extendedPath(path, full)) return pathCode(error);
  // A folder fails here with "access denied", as it should: it is no file to read.
  const HANDLE h =
      ::CreateFileW(full.c_str(), GENERIC_READ, ShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return pathCode(::GetLastError());
  handle_ = static_cast<long long>(reinterpret_cast<std::intptr_t>(h));
  wait_ = wait;
  return ioOk;
}

IoKod InputFile::readExactly(char* target, std::size_t n) {
  const auto h = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(handle_));
  const bool isPipe = ::GetFileType(h) == FILE_TYPE_PIPE;
  auto lastMove = Clock::now();  // the last byte that came
  while (n > 0) {
    if (isPipe) {
      // A pipe is read only once it holds something, so that a silent writer cannot hold
      // the program longer than the wait allows.
      DWORD available = 0;
      if (!::PeekNamedPipe(h, nullptr, 0, nullptr, &available, nullptr)) {
        const DWORD error = ::GetLastError();
        return error == ERROR_BROKEN_PIPE ? ioReadBeyondEnd : fileCode(error);
      }
      if (available == 0) {
        if (wait_ && Clock::now() - lastMove >= *wait_) return fileCode(WAIT_TIMEOUT);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        continue;
      }
    }
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(n, 1U << 30U));
    DWORD got = 0;
    if (!::ReadFile(h, target, chunk, &got, nullptr)) {
      const DWORD error = ::GetLastError();
      // The end of a file, or of a pipe whose writer has closed it.
      if (error == ERROR_HANDLE_EOF || error == ERROR_BROKEN_PIPE) return ioReadBeyondEnd;
      return fileCode(error);
    }
    if (got == 0) return ioReadBeyondEnd;
    target += got;
    n -= got;
    lastMove = Clock::now();
  }
  return ioOk;
}

IoKod InputFile::close() {
  Handle h(reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(handle_)));
  handle_ = -1;
  return fileCode(h.close());
}

namespace {

// Makes the content the whole content of the file at `path`.
IoKod replaceWith(const fs::path& path, const ContentSource& content) {
  if (const IoKod code = checkName(path)) return code;
  std::wstring full;
  if (const DWORD error = extendedPath(path, full)) return pathCode(error);

  // Opening the target asks the system whether it may be written, and follows its links.
  Handle target(
      ::CreateFileW(full.c_str(), GENERIC_WRITE, ShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!target.valid()) {
    const DWORD error = ::GetLastError();
    if (error != ERROR_FILE_NOT_FOUND) return pathCode(error);
    bool noFolder = false;
    return replaceWhole(full, false, content, noFolder);
  }
  if (::GetFileType(target.get()) != FILE_TYPE_DISK) {
    // A device or a pipe is written as it is, never replaced by a file.
    IoKod code = fileCode(writeContent(target.get(), content));
    if (!code) code = fileCode(target.close());
    return code;
  }

  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(target.get(), &info)) return fileCode(::GetLastError());
  // The attribute binds every user, administrators too, even where the system lets them open
  // the file for writing.
  if (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) return ioAccessDenied;
  // A file whose real path the system cannot tell (Wine cannot past 260 characters) is
  // rewritten in place, as is one with other names.
  std::wstring real;
  if (info.nNumberOfLinks == 1 && finalPath(target.get(), real) == 0) {
    (void)target.close();  // ReplaceFileW wants the target closed; nothing was written through it
    bool noFolder = false;
    const IoKod code = replaceWhole(real, true, content, noFolder);
    if (!noFolder) return code;
    // No new file may be made in the folder, but the target may be written.
    target.reset(
        ::CreateFileW(real.c_str(), GENERIC_WRITE, ShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!target.valid()) return pathCode(::GetLastError());
  }
  IoKod code = rewriteInPlace(target.get(), content);
  if (!code) code = fileCode(target.close());
  return code;
}

// The new content on its way: a file that the system deletes when it is closed, whatever ends
// the program, in the target's folder or else in the system's folder for temporary files.
class Spool final : public ContentSource {
 public:
  DWORD create(const fs::path& target) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (createIn(folder) == 0) return 0;
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    return error ? static_cast<DWORD>(ERROR_PATH_NOT_FOUND) : createIn(temporary);
  }

  DWORD write(std::string_view chunk) {
    if (const DWORD error = writeAll(h_.get(), chunk)) return error;
    length_ += chunk.size();
    return 0;
  }

  std::uint64_t size() const override { return length_; }

  int writeTo(const std::function<int(std::string_view)>& write) const override {
    LARGE_INTEGER start{};
    if (!::SetFilePointerEx(h_.get(), start, nullptr, FILE_BEGIN)) return static_cast<int>(::GetLastError());
    std::string chunk(std::size_t{1} << 20, '\0');
    for (;;) {
      DWORD got = 0;
      if (!::ReadFile(h_.get(), chunk.data(), static_cast<DWORD>(chunk.size()), &got, nullptr))
        return static_cast<int>(::GetLastError());
      if (got == 0) break;
      if (const int error = write({chunk.data(), got})) return error;
    }
    // Further pieces are added at the end.
    return ::SetFilePointerEx(h_.get(), start, nullptr, FILE_END) ? 0 : static_cast<int>(::GetLastError());
  }

 private:
  DWORD createIn(const fs::path& folder) {
    static std::atomic<unsigned> counter{0};
    DWORD error = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
      const fs::path path =
          folder / (L".kex-" + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(counter++) + L".tmp");
      h_.reset(::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
      if (h_.valid()) return 0;
      error = ::GetLastError();
      if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
    }
    return error;
  }

  Handle h_;
  std::uint64_t length_ = 0;
};

}  // namespace

struct OutputFile::State {
  fs::path path;
  Spool spool;
  IoKod error = ioInvalidFilename;  // until the open
};

OutputFile::OutputFile() : state_(std::make_unique<State>()) {}
OutputFile::~OutputFile() = default;

// Links are followed as the system follows them, also for LastLink::Replace: the program makes
// no links of its own on Windows.
IoKod OutputFile::open(const fs::path& path, LastLink) {
  state_ = std::make_unique<State>();
  state_->path = path;
  state_->error = checkName(path);
  if (!state_->error) state_->error = pathCode(state_->spool.create(path));
  return state_->error;
}

IoKod OutputFile::write(std::string_view piece) {
  if (!state_->error) state_->error = fileCode(state_->spool.write(piece));
  return state_->error;
}

IoKod OutputFile::commit() {
  if (!state_->error) state_->error = replaceWith(state_->path, state_->spool);
  return state_->error;
}

bool OutputFile::targetTouched() const { return false; }

fs::path OutputFile::recoveryCopy() const { return {}; }

IoKod replaceFile(const fs::path& path, std::string_view bytes, LastLink) {
  return replaceWith(path, BytesSource(bytes));
}

IoKod writeStandardOutput(std::string_view bytes) {
  return fileCode(writeAll(::GetStdHandle(STD_OUTPUT_HANDLE), bytes));
}

std::vector<RecoveryCopy> leftRecoveryCopies() { return {}; }

}  // namespace kex
