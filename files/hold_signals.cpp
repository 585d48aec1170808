/*
 * Postpones four signals for as long as at least one HoldSignals object lives. The first
 * constructor installs a handler that only sets a flag; the last destructor puts the earlier
 * actions back and raises what was flagged. The count and the saved actions are shared by the
 * process under one mutex, while the flags are atomics, since a handler must not wait for a lock.
 */
#include "files/hold_signals.h"

#include <array>
#include <atomic>
#include <csignal>
#include <mutex>

namespace kex::posix {
namespace {

constexpr std::array<int, 4> Signals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

std::mutex settingsLock;
int holds = 0;  // holds in force, under the lock
std::array<struct sigaction, Signals.size()> original{};
std::array<bool, Signals.size()> replaced{};
std::array<std::atomic<bool>, Signals.size()> arrived{};

void remember(int signal) {
  for (std::size_t i = 0; i < Signals.size(); ++i) {
    if (Signals[i] == signal) arrived[i].store(true);
  }
}

}  // namespace

HoldSignals::HoldSignals() {
  const std::lock_guard guard(settingsLock);
  if (holds++ > 0) return;
  for (std::size_t i = 0; i < Signals.size(); ++i) {
    struct sigaction action {};
    action.sa_handler = &remember;
    action.sa_flags = SA_RESTART;
    sigfillset(&action.sa_mask);
    replaced[i] = false;
    if (::sigaction(Signals[i], nullptr, &original[i]) != 0) continue;
    // An ignored signal stays ignored.
    if ((original[i].sa_flags & SA_SIGINFO) == 0 && original[i].sa_handler == SIG_IGN) continue;
    replaced[i] = ::sigaction(Signals[i], &action, nullptr) == 0;
  }
}

HoldSignals::~HoldSignals() {
  const std::lock_guard guard(settingsLock);
  if (--holds > 0) return;
  for (std::size_t i = 0; i < Signals.size(); ++i) {
    if (replaced[i]) ::sigaction(Signals[i], &original[i], nullptr);
  }
  // Runs after the loop above, so that a raised signal meets its earlier action. A signal that
  // came several times is raised once, and its flag is cleared for the next hold.
  for (std::size_t i = 0; i < Signals.size(); ++i) {
    if (replaced[i] && arrived[i].exchange(false)) ::raise(Signals[i]);
  }
}

void ignoreWriteSignals() {
  for (const int signal : {SIGXFSZ, SIGPIPE}) {
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO) == 0 &&
        current.sa_handler == SIG_DFL)
      std::signal(signal, SIG_IGN);
  }
}

}  // namespace kex::posix
