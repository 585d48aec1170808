#include "files/hold_signals.h"

#include <array>
#include <atomic>
#include <csignal>
#include <mutex>

namespace kex::posix {
namespace {

constexpr std::array<int, 4> Drzene = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

std::mutex zamek;
int drzeni = 0;  // holds in force, under the lock
std::array<struct sigaction, Drzene.size()> puvodni{};
std::array<bool, Drzene.size()> nahrazeno{};
std::array<std::atomic<bool>, Drzene.size()> prislo{};

void zapamatuj(int signal) {
  for (std::size_t i = 0; i < Drzene.size(); ++i) {
    if (Drzene[i] == signal) prislo[i].store(true);
  }
}

}  // namespace

HoldSignals::HoldSignals() {
  const std::lock_guard z(zamek);
  if (drzeni++ > 0) return;
  for (std::size_t i = 0; i < Drzene.size(); ++i) {
    struct sigaction nova {};
    nova.sa_handler = &zapamatuj;
    nova.sa_flags = SA_RESTART;
    sigfillset(&nova.sa_mask);
    nahrazeno[i] = false;
    if (::sigaction(Drzene[i], nullptr, &puvodni[i]) != 0) continue;
    // An ignored signal stays ignored.
    if ((puvodni[i].sa_flags & SA_SIGINFO) == 0 && puvodni[i].sa_handler == SIG_IGN) continue;
    nahrazeno[i] = ::sigaction(Drzene[i], &nova, nullptr) == 0;
  }
}

HoldSignals::~HoldSignals() {
  const std::lock_guard z(zamek);
  if (--drzeni > 0) return;
  for (std::size_t i = 0; i < Drzene.size(); ++i) {
    if (nahrazeno[i]) ::sigaction(Drzene[i], &puvodni[i], nullptr);
  }
  for (std::size_t i = 0; i < Drzene.size(); ++i) {
    if (nahrazeno[i] && prislo[i].exchange(false)) ::raise(Drzene[i]);
  }
}

void ignoreWriteSignals() {
  for (const int signal : {SIGXFSZ, SIGPIPE}) {
    struct sigaction nyni {};
    if (::sigaction(signal, nullptr, &nyni) == 0 && (nyni.sa_flags & SA_SIGINFO) == 0 && nyni.sa_handler == SIG_DFL)
      std::signal(signal, SIG_IGN);
  }
}

}  // namespace kex::posix
