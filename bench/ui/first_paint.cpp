// Linked into the start-up benchmarks: as soon as the application object
// exists, this watches its events and ends the event loop right after the
// first paint of a window, once the paint that is under way is complete. On
// the way out it prints what the painted window holds, so that the programs
// being compared can be seen to show the same controls.
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>

#include <cstdio>

namespace {

// The controls of the window itself, not of the dialogs it owns.
template <typename W>
long long count(const QWidget* window) {
  long long n = 0;
  for (const W* w : window->findChildren<W*>()) n += w->window() == window;
  return n;
}

class FirstPaint : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() == QEvent::Paint && window_ == nullptr && target->isWidgetType()) {
      window_ = static_cast<QWidget*>(target)->window();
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
    QCoreApplication::exit(0);
  }

  QWidget* window_ = nullptr;
};

void watchForFirstPaint() { qApp->installEventFilter(new FirstPaint(qApp)); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForFirstPaint)
