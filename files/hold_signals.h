// The signals that end a program at a user's request (SIGINT, SIGTERM, SIGHUP, SIGQUIT), held
// for the whole process, whichever thread they reach, while a file is between its old and its
// new content; those that came meanwhile are delivered once the last hold ends.
#pragma once

namespace kex::posix {

class HoldSignals {
 public:
  HoldSignals();
  HoldSignals(const HoldSignals&) = delete;
  HoldSignals& operator=(const HoldSignals&) = delete;
  ~HoldSignals();
};

// SIGXFSZ and SIGPIPE ignored, so that a write over the file-size limit fails with EFBIG
// ("Disk full") and one to a reader that has gone with EPIPE instead of ending the program.
// Handlers someone installed on purpose are left alone.
void ignoreWriteSignals();

}  // namespace kex::posix
