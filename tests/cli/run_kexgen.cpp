/*
 * Starts kexgen as a child process and gathers its exit status and output into a Run. The child's
 * descriptors are set by spawn file actions, so the test's own streams stay untouched. Most runs
 * send output to files in the scratch folder, wait for the exit and then read the files back; the
 * terminal run instead reads a pseudo-terminal while the child is still working.
 */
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
                const posix_spawn_file_actions_t& actions) {
  std::vector<std::string> all{program.string()};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  argv.reserve(all.size() + 1);
  // The pointers lead into the strings of `all`, so that vector must be complete before this loop
  // and must outlive the spawn call.
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  // posix_spawn returns an error number rather than -1, so anything but 0 counts as a failed
  // start.
  return posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

namespace {

// Starts the program with standard input from `input`, standard output to `stdoutPath` (closed
// when empty); its pid, or -1.
pid_t spawnProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                   const std::string& stdoutPath, const std::filesystem::path& err,
                   const std::filesystem::path& input) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
  // Without an action for descriptor 1 the child would inherit the test's own standard output, so
  // closing it has to be asked for.
  if (stdoutPath.empty())
    posix_spawn_file_actions_addclose(&actions, 1);
  else
    posix_spawn_file_actions_addopen(&actions, 1, stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const pid_t pid = spawnWith(program, args, actions);
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// A pid of -1 must not reach waitpid, which would take it as a request to wait for any child.
int exitStatus(pid_t pid) {
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Standard output and error to files of the scratch folder, read back.
Run runWithFiles(const std::filesystem::path& program, const std::vector<std::string>& args,
                 const std::filesystem::path& scratch, const std::filesystem::path& input) {
  // The file names are fixed, so two runs at the same time need different scratch folders.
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
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return run;
  const std::string replica = ::ptsname(master);
  // Held open here as well, so that the terminal stays while the program starts and ends.
  const int held = ::open(replica.c_str(), O_RDWR | O_NOCTTY);
  // Raw mode turns off output processing; otherwise the terminal would turn each "\n" into "\r\n".
  termios t{};
  ::tcgetattr(held, &t);
  ::cfmakeraw(&t);
  ::tcsetattr(held, TCSANOW, &t);
  const pid_t pid =
      spawnProgram(KEXGEN_PATH, args, replica, errorsToo ? std::filesystem::path(replica) : err, "/dev/null");
  int status = 0;
  // When the start failed there is nothing to wait for: the loop stops at its first quiet poll and
  // the status stays -1.
  bool ended = pid < 0;
  // Output is drained before the exit is looked at, and once the child has ended one more poll
  // must stay quiet for 20 ms. Text written just before the exit is therefore still read.
  for (;;) {
    pollfd p{master, POLLIN, 0};
    if (::poll(&p, 1, 20) > 0) {
      char piece[4096];
      const ssize_t n = ::read(master, piece, sizeof piece);
      if (n <= 0) break;
      run.out.append(piece, static_cast<std::size_t>(n));
      continue;
    }
    if (ended) break;  // ended, and nothing more came after
    // WNOHANG returns 0 while the child runs, so the loop goes back to reading; a child blocked on
    // a full terminal could otherwise never finish.
    ended = ::waitpid(pid, &status, WNOHANG) == pid;
    if (ended) run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  ::close(held);
  ::close(master);
  run.err = readBytes(err);
  std::filesystem::remove(err);
  return run;
}

}  // namespace kex::testing
