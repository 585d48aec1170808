#include "cli/output_thread.h"

#include <system_error>
#include <utility>

namespace kex::cli {

OutputThread::OutputThread(Sink sink) : sink_(std::move(sink)) {}

OutputThread::~OutputThread() {
  if (!vlakno_.joinable()) return;
  {
    const std::lock_guard zamek(mutex_);
    konec_ = true;
  }
  zmena_.notify_all();
  vlakno_.join();
}

void OutputThread::waitIdle(std::unique_lock<std::mutex>& zamek) {
  zmena_.wait(zamek, [this] { return !maKus_; });
}

IoKod OutputThread::write(std::string& piece) {
  if (!vlakno_.joinable() && !sam_) {
    try {
      vlakno_ = std::thread(&OutputThread::run, this);
    } catch (const std::system_error&) {
      sam_ = true;  // a system out of threads: the caller writes every piece itself
    }
  }
  if (sam_) {
    const IoKod kod = sink_(piece);
    piece.clear();
    return kod;
  }
  {
    std::unique_lock zamek(mutex_);
    waitIdle(zamek);
    if (chyba_) return chyba_;
    cekajici_.swap(piece);
    maKus_ = true;
  }
  zmena_.notify_all();
  piece.clear();
  return ioOk;
}

IoKod OutputThread::finish(std::string_view last) {
  // A batch of one piece never starts the thread.
  if (!vlakno_.joinable()) return last.empty() ? ioOk : sink_(last);
  std::unique_lock zamek(mutex_);
  waitIdle(zamek);
  if (chyba_ || last.empty()) return chyba_;
  chyba_ = sink_(last);
  return chyba_;
}

void OutputThread::run() {
  std::unique_lock zamek(mutex_);
  for (;;) {
    zmena_.wait(zamek, [this] { return maKus_ || konec_; });
    if (!maKus_) return;
    // The piece is written unlocked; the main thread does not touch it until the flag falls.
    zamek.unlock();
    const IoKod kod = sink_(cekajici_);
    zamek.lock();
    chyba_ = kod;
    maKus_ = false;
    zmena_.notify_all();
  }
}

}  // namespace kex::cli
