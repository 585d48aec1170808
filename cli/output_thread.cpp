#include "cli/output_thread.h"

#include <system_error>
#include <utility>

namespace kex::cli {

OutputThread::OutputThread(Sink sink) : sink_(std::move(sink)) {}

OutputThread::~OutputThread() {
  if (!thread_.joinable()) return;
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void OutputThread::waitIdle(std::unique_lock<std::mutex>& lock) {
  changed_.wait(lock, [this] { return !hasPiece_; });
}

IoKod OutputThread::write(std::string& piece) {
  if (!thread_.joinable() && !alone_) {
    try {
      thread_ = std::thread(&OutputThread::run, this);
    } catch (const std::system_error&) {
      alone_ = true;  // a system out of threads: the caller writes every piece itself
    }
  }
  if (alone_) {
    const IoKod code = sink_(piece);
    piece.clear();
    return code;
  }
  {
    std::unique_lock lock(mutex_);
    waitIdle(lock);
    if (error_) return error_;
    pending_.swap(piece);
    hasPiece_ = true;
  }
  changed_.notify_all();
  piece.clear();
  return ioOk;
}

IoKod OutputThread::finish(std::string_view last) {
  // A batch of one piece never starts the thread.
  if (!thread_.joinable()) return last.empty() ? ioOk : sink_(last);
  std::unique_lock lock(mutex_);
  waitIdle(lock);
  if (error_ || last.empty()) return error_;
  error_ = sink_(last);
  return error_;
}

void OutputThread::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return hasPiece_ || stopping_; });
    if (!hasPiece_) return;
    // The piece is written unlocked; the main thread does not touch it until the flag falls.
    lock.unlock();
    const IoKod code = sink_(pending_);
    lock.lock();
    error_ = code;
    hasPiece_ = false;
    changed_.notify_all();
  }
}

}  // namespace kex::cli
