#include "run_kexgen.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

#include "tests/support/temp_folder.h"

namespace kex::testing {

pid_t spawnWith(const std::filesystem::path& program, const std::vector<std::string>& args,
                const posix_spawn_file_actions_t& akce) {
  std::vector<std::string> vse{program.string()};
  vse.insert(vse.end(), args.begin(), args.end());
  std::vector<char*> argv;
  argv.reserve(vse.size() + 1);
  for (auto& a : vse) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  return posix_spawn(&pid, argv[0], &akce, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

namespace {

// Starts the program with standard input from `input`, standard output to `stdoutPath` (closed
// when empty); its pid, or -1.
pid_t spawnProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                   const std::string& stdoutPath, const std::filesystem::path& err,
                   const std::filesystem::path& input) {
  posix_spawn_file_actions_t akce;
  posix_spawn_file_actions_init(&akce);
  posix_spawn_file_actions_addopen(&akce, 0, input.c_str(), O_RDONLY, 0);
  if (stdoutPath.empty())
    posix_spawn_file_actions_addclose(&akce, 1);
  else
    posix_spawn_file_actions_addopen(&akce, 1, stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&akce, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const pid_t pid = spawnWith(program, args, akce);
  posix_spawn_file_actions_destroy(&akce);
  return pid;
}

int exitStatus(pid_t pid) {
  int stav = 0;
  if (pid < 0 || ::waitpid(pid, &stav, 0) != pid) return -1;
  return WIFEXITED(stav) ? WEXITSTATUS(stav) : -1;
}

// Standard output and error to files of the scratch folder, read back.
Run runWithFiles(const std::filesystem::path& program, const std::vector<std::string>& args,
                 const std::filesystem::path& scratch, const std::filesystem::path& input) {
  const auto out = scratch / ".kexgen-stdout";
  const auto err = scratch / ".kexgen-stderr";
  Run run;
  run.status = exitStatus(spawnProgram(program, args, out.string(), err, input));
  run.out = readBytes(out);
  run.err = readBytes(err);
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
}

}  // namespace

Run runKexgen(const std::vector<std::string>& args, const std::filesystem::path& scratch) {
  return runKexgenAt(KEXGEN_PATH, args, scratch);
}

Run runKexgenAt(const std::filesystem::path& program, const std::vector<std::string>& args,
                const std::filesystem::path& scratch) {
  return runWithFiles(program, args, scratch, "/dev/null");
}

Run runKexgenWithInput(const std::vector<std::string>& args, const std::filesystem::path& scratch,
                       const std::filesystem::path& input) {
  return runWithFiles(KEXGEN_PATH, args, scratch, input);
}

Run runKexgenWithoutStandardOutput(const std::vector<std::string>& args, const std::filesystem::path& scratch) {
  const auto err = scratch / ".kexgen-stderr";
  Run run;
  run.status = exitStatus(spawnProgram(KEXGEN_PATH, args, "", err, "/dev/null"));
  run.err = readBytes(err);
  std::filesystem::remove(err);
  return run;
}

Run runKexgenOnTerminal(const std::vector<std::string>& args, const std::filesystem::path& scratch, bool errorsToo) {
  Run run;
  const auto err = scratch / ".kexgen-stderr";
  const int hlavni = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (hlavni < 0 || ::grantpt(hlavni) != 0 || ::unlockpt(hlavni) != 0) return run;
  const std::string vedlejsi = ::ptsname(hlavni);
  // Held open here as well, so that the terminal stays while the program starts and ends.
  const int drzeny = ::open(vedlejsi.c_str(), O_RDWR | O_NOCTTY);
  termios t{};
  ::tcgetattr(drzeny, &t);
  ::cfmakeraw(&t);
  ::tcsetattr(drzeny, TCSANOW, &t);
  const pid_t pid =
      spawnProgram(KEXGEN_PATH, args, vedlejsi, errorsToo ? std::filesystem::path(vedlejsi) : err, "/dev/null");
  int stav = 0;
  bool skoncil = pid < 0;
  for (;;) {
    pollfd p{hlavni, POLLIN, 0};
    if (::poll(&p, 1, 20) > 0) {
      char kus[4096];
      const ssize_t n = ::read(hlavni, kus, sizeof kus);
      if (n <= 0) break;
      run.out.append(kus, static_cast<std::size_t>(n));
      continue;
    }
    if (skoncil) break;  // ended, and nothing more came after
    skoncil = ::waitpid(pid, &stav, WNOHANG) == pid;
    if (skoncil) run.status = WIFEXITED(stav) ? WEXITSTATUS(stav) : -1;
  }
  ::close(drzeny);
  ::close(hlavni);
  run.err = readBytes(err);
  std::filesystem::remove(err);
  return run;
}

}  // namespace kex::testing
