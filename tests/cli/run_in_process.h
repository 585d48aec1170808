// Runs kexgen in the test's own process, with standard streams of the test's making.
#pragma once

#include <string>
#include <vector>

namespace kex::testing {

struct Run {
  int status = -1;  // the exit status; -1 when it did not exit on its own (a signal, a crash)
  std::string out;
  std::string err;
};

// The arguments with more after them.
inline std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& more) {
  a.insert(a.end(), more.begin(), more.end());
  return a;
}

// Where kexgen's standard streams are, for a run in-process.
struct Terminals {
  bool out = false;  // standard output is a terminal
  bool err = false;  // standard error is one
};

// kexgen with the arguments after its name, standard input holding `input`; what it gave back.
Run runInProcess(const std::vector<std::string>& args, const std::string& input = "", Terminals terminals = {});

}  // namespace kex::testing
