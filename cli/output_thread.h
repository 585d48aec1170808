// The batch's pieces handed to the system on a thread of their own, so that the next piece's
// characters are made while the last one is being written. For a long format such as jsonl the
// system's copy of the bytes takes about as long as the rules themselves.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "files/chyby.h"

namespace kex::cli {

class OutputThread final {
 public:
  using Sink = std::function<IoKod(std::string_view)>;

  explicit OutputThread(Sink sink);
  OutputThread(const OutputThread&) = delete;
  OutputThread& operator=(const OutputThread&) = delete;
  // Waits for the piece being written; what has not been handed over is dropped.
  ~OutputThread();

  // Hands the piece over and gives `piece` back empty, with a buffer to fill next. Waits while
  // the piece before is still being written; the error of an earlier piece, which ends the
  // batch (nothing more is written after it).
  [[nodiscard]] IoKod write(std::string& piece);
  // Writes the last piece and waits for every piece; the first error.
  [[nodiscard]] IoKod finish(std::string_view last);

 private:
  void run();
  void waitIdle(std::unique_lock<std::mutex>& lock);

  Sink sink_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string pending_;  // handed over, being written or about to be
  bool hasPiece_ = false;
  bool stopping_ = false;
  IoKod error_ = ioOk;
  std::thread thread_;  // started by the first piece that is not the last
  bool alone_ = false;  // no thread could be started
};

}  // namespace kex::cli
