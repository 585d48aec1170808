#include "run_kexgen.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "tests/support/temp_folder.h"

namespace kex::testing {

Run runKexgen(const std::vector<std::string>& args, const std::filesystem::path& scratch) {
  return runKexgenAt(KEXGEN_PATH, args, scratch);
}

Run runKexgenAt(const std::filesystem::path& program, const std::vector<std::string>& args,
                const std::filesystem::path& scratch) {
  const auto out = scratch / ".kexgen-stdout";
  const auto err = scratch / ".kexgen-stderr";
  std::vector<std::string> vse{program.string()};
  vse.insert(vse.end(), args.begin(), args.end());
  std::vector<char*> argv;
  argv.reserve(vse.size() + 1);
  for (auto& a : vse) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t akce;
  posix_spawn_file_actions_init(&akce);
  posix_spawn_file_actions_addopen(&akce, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&akce, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&akce, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  Run run;
  if (posix_spawn(&pid, argv[0], &akce, nullptr, argv.data(), environ) == 0) {
    int stav = 0;
    ::waitpid(pid, &stav, 0);
    run.status = WIFEXITED(stav) ? WEXITSTATUS(stav) : -1;
  }
  posix_spawn_file_actions_destroy(&akce);
  run.out = readBytes(out);
  run.err = readBytes(err);
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
}

}  // namespace kex::testing
