/*
 * Installs an event filter that activates a window once a modal window stops blocking it, if it is
 * visible and not yet active.
 */
#include "ui/activation.h"

#include <QEvent>
#include <QWidget>

namespace kex::ui {

namespace {

class Reactivation : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* e) override {
    auto* window = static_cast<QWidget*>(watched);
    if (e->type() == QEvent::WindowUnblocked && window->isVisible() && !window->isActiveWindow())
      window->activateWindow();
    return false;
  }
};

}  // namespace

// The window owns the filter and deletes it.
void reactivateAfterModal(QWidget* window) { window->installEventFilter(new Reactivation(window)); }

}  // namespace kex::ui
