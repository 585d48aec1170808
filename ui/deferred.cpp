#include "ui/deferred.h"

#include <QEvent>
#include <QWidget>

namespace kex::ui {

namespace {

class FirstPaint : public QObject {
 public:
  FirstPaint(QWidget* widget, std::function<void()> work) : QObject(widget), work_(std::move(work)) {
    widget->installEventFilter(this);
  }

  bool eventFilter(QObject* target, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      target->removeEventFilter(this);
      // Queued: the paint under way completes first.
      QMetaObject::invokeMethod(
          this,
          [this] {
            work_();
            deleteLater();
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  std::function<void()> work_;
};

}  // namespace

void afterFirstPaint(QWidget* widget, std::function<void()> work) { new FirstPaint(widget, std::move(work)); }

}  // namespace kex::ui
