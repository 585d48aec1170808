/*
 * Runs the command line inside the test process by handing cli::run callbacks in place of the
 * standard streams. Output gathers in a string, and input is served piece by piece from the given
 * text.
 */
#include "run_in_process.h"

#include <algorithm>
#include <sstream>

#include "cli/kexgen.h"

namespace kex::testing {

Run runInProcess(const std::vector<std::string>& args, const std::string& input, Terminals terminals) {
  std::string out;
  std::ostringstream err;
  std::size_t read = 0;
  cli::Streams streams{[&](std::string_view bytes) {
                         out.append(bytes);
                         return ioOk;
                       },
                       err,
                       [&](char* bytes, std::size_t n) {
                         // With 5 bytes of input and reads of 4, the first takes 4 and succeeds;
                         // the second takes the last 1 and reports the end.
                         const std::size_t taken = std::min(n, input.size() - read);
                         std::copy_n(input.data() + read, taken, bytes);
                         read += taken;
                         return taken == n ? ioOk : ioReadBeyondEnd;
                       },
                       terminals.out, terminals.err};
  Run run;
  run.status = cli::run(args, streams);
  run.out = std::move(out);
  run.err = err.str();
  return run;
}

}  // namespace kex::testing
