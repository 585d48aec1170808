// Linked into the start-up benchmarks: as soon as the application object
// exists, this watches its events and ends the program as soon as the first
// paint of a window is complete, before any work that the program queued for
// after it, and without tearing the windows down. On the way out it prints
// what the painted window holds, so that the programs being compared can be
// seen to show the same controls.
//
// With KEX_SETTLE_MS set, the program instead goes on running that long after
// the first paint, and then prints the memory it holds ("settled-rss-kB N",
// VmRSS of /proc/self/status): what a user who starts the program and does
// nothing pays.
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// The controls of the window itself, not of the dialogs it owns.
template <typename W>
long long count(const QWidget* window) {
  long long n = 0;
  for (const W* w : window->findChildren<W*>()) n += w->window() == window;
  return n;
}

long residentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

class FirstPaint : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() == QEvent::Paint && window_ == nullptr && target->isWidgetType()) {
      window_ = static_cast<QWidget*>(target)->window();
      // The application's filters see an event before the target's own, so this call is queued
      // ahead of any work that the program queues on the same paint.
      const int settle = qEnvironmentVariableIntValue("KEX_SETTLE_MS");
      if (settle > 0)
        QTimer::singleShot(settle, this, &FirstPaint::finish);
      else
        QMetaObject::invokeMethod(this, &FirstPaint::finish, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void finish() {
    std::printf("%s: %lld labels, %lld edit boxes, %lld drop-down lists, %lld buttons, %lld text boxes\n",
                qPrintable(window_->objectName()), count<QLabel>(window_), count<QLineEdit>(window_),
                count<QComboBox>(window_), count<QPushButton>(window_),
                count<QPlainTextEdit>(window_) + count<QTextEdit>(window_));
    if (qEnvironmentVariableIntValue("KEX_SETTLE_MS") > 0) std::printf("settled-rss-kB %ld\n", residentKb());
    std::fflush(stdout);
    std::_Exit(0);
  }

  QWidget* window_ = nullptr;
};

void watchForFirstPaint() { qApp->installEventFilter(new FirstPaint(qApp)); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForFirstPaint)
