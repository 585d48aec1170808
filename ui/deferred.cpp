/*
 * Runs a piece of work once, at a widget's first show or just after its first paint. Each helper
 * is an event filter owned by the widget, so it goes with the widget even if the event never
 * comes, and deletes itself once the work is done.
 */
#include "ui/deferred.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace kex::ui {

namespace {

class FirstPaint : public QObject {
 public:
  FirstPaint(QWidget* widget, std::function<void()> work) : QObject(widget), work_(std::move(work)) {
    // A zero timer fires from the event loop, so the paint under way completes first.
    later_.setSingleShot(true);
    later_.setInterval(0);
    connect(&later_, &QTimer::timeout, this, &FirstPaint::run);
    widget->installEventFilter(this);
  }

  bool eventFilter(QObject* target, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      // Removed before the timer starts, so a second paint cannot start it again.
      target->removeEventFilter(this);
      later_.start();
    }
    return false;
  }

 private:
  void run() {
    work_();
    // Deferred, because this runs inside a signal of later_, which is a member of this object.
    deleteLater();
  }

  std::function<void()> work_;
  QTimer later_;
};

class FirstShow : public QObject {
 public:
  FirstShow(QWidget* widget, std::function<void()> work) : QObject(widget), work_(std::move(work)) {
    widget->installEventFilter(this);
  }

  bool eventFilter(QObject* target, QEvent* e) override {
    if (e->type() == QEvent::Show) {
      target->removeEventFilter(this);
      work_();
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> work_;
};

}  // namespace

void onFirstShow(QWidget* widget, std::function<void()> work) { new FirstShow(widget, std::move(work)); }

void afterFirstPaint(QWidget* widget, std::function<void()> work) { new FirstPaint(widget, std::move(work)); }

}  // namespace kex::ui
