/*
 * Gives the rest of the program one set of functions for arguments, standard streams and paths,
 * with a Windows and a POSIX body for each. Text is UTF-8 on the Windows side and unconverted
 * bytes on the POSIX side, and failed reads come back as IoKod values.
 */
#include "cli/system.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// windows.h comes first: shellapi.h needs its types.
#include <shellapi.h>
#else
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#endif

#include <cerrno>
#include <cstdint>
#include <cstdio>

namespace kex::cli {

namespace fs = std::filesystem;

#ifdef _WIN32

namespace {

// The first call only measures and the second fills the string. The length is passed explicitly,
// so no terminating zero is counted; empty text returns early because the API rejects a length of
// zero.
std::string utf8FromWide(std::wstring_view text) {
  if (text.empty()) return {};
  const int delka =
      ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string vysledek(static_cast<std::size_t>(delka), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), vysledek.data(), delka, nullptr,
                        nullptr);
  return vysledek;
}

}  // namespace

std::vector<std::string> utf8Arguments(int argc, char** argv) {
  int pocet = 0;
  wchar_t** argumenty = ::CommandLineToArgvW(::GetCommandLineW(), &pocet);
  std::vector<std::string> vysledek;
  // If the wide command line can't be split, the arguments pass as the runtime gave them.
  if (argumenty == nullptr) return {argv, argv + argc};
  for (int i = 0; i < pocet; ++i) vysledek.push_back(utf8FromWide(argumenty[i]));
  ::LocalFree(argumenty);
  return vysledek;
}

void prepareStandardStreams() {
  ::_setmode(::_fileno(stdout), _O_BINARY);
  ::_setmode(::_fileno(stdin), _O_BINARY);
  ::SetConsoleOutputCP(CP_UTF8);
}

bool readerHasGone(IoKod) { return false; }

std::string standardOutputProblem() { return ::_get_osfhandle(1) < 0 ? "is closed" : ""; }

// One read may bring fewer bytes than asked for, so it repeats until n reaches zero; asking for
// none succeeds without reading.
IoKod readStandardInput(char* bajty, std::size_t n) {
  while (n > 0) {
    const int kus = ::_read(0, bajty, static_cast<unsigned>(n));
    if (kus < 0) return KodChybySystemu(static_cast<int>(_doserrno), SystemCall::OnOpenFile);
    if (kus == 0) return ioReadBeyondEnd;
    bajty += kus;
    n -= static_cast<std::size_t>(kus);
  }
  return ioOk;
}

#else

std::vector<std::string> utf8Arguments(int argc, char** argv) { return {argv, argv + argc}; }

void prepareStandardStreams() {
  // A write over the file-size limit (ulimit -f) fails with "Disk full" instead of ending the
  // program; a handler someone installed on purpose is left alone.
  struct sigaction nyni {};
  // sa_handler may share storage with sa_sigaction, so it is meaningful only once SA_SIGINFO is
  // known to be unset.
  if (::sigaction(SIGXFSZ, nullptr, &nyni) == 0 && (nyni.sa_flags & SA_SIGINFO) == 0 && nyni.sa_handler == SIG_DFL)
    std::signal(SIGXFSZ, SIG_IGN);
}

// The code must be built with the same SystemCall value as the one writeAll uses, or a broken pipe
// would not compare equal. The default action is restored before the raise, since an ignored
// signal would not end the program.
bool readerHasGone(IoKod kod) {
  if (kod != KodChybySystemu(EPIPE, SystemCall::OnOpenFile)) return false;
  // As the signal would have ended the program, also where the caller had it ignored.
  std::signal(SIGPIPE, SIG_DFL);
  ::raise(SIGPIPE);
  return true;
}

std::string standardOutputProblem() {
  const int stav = ::fcntl(STDOUT_FILENO, F_GETFL);
  if (stav == -1) return "is closed";
  // The access mode is a field to mask out and compare, not a bit to test: O_RDONLY is commonly
  // zero.
  return (static_cast<unsigned>(stav) & O_ACCMODE) == O_RDONLY ? "is open for reading only" : "";
}

IoKod readStandardInput(char* bajty, std::size_t n) {
  while (n > 0) {
    const ssize_t kus = ::read(STDIN_FILENO, bajty, n);
    // An interrupted read has transferred nothing, so it is simply repeated.
    if (kus < 0 && errno == EINTR) continue;
    if (kus < 0) return KodChybySystemu(errno, SystemCall::OnOpenFile);
    if (kus == 0) return ioReadBeyondEnd;
    bajty += kus;
    n -= static_cast<std::size_t>(kus);
  }
  return ioOk;
}

#endif

fs::path utf8Path(std::string_view text) {
#ifdef _WIN32
  // The char8_t string is what tells fs::path that the text is UTF-8.
  return fs::path(std::u8string(text.begin(), text.end()));
#else
  return fs::path(std::string(text));  // the bytes as they are, whatever their encoding
#endif
}

std::string utf8Text(const fs::path& cesta) {
#ifdef _WIN32
  const std::u8string text = cesta.u8string();
  return {text.begin(), text.end()};
#else
  return cesta.string();
#endif
}

}  // namespace kex::cli
