#include "ui/activation.h"

#include <QEvent>
#include <QWidget>

namespace kex::ui {

namespace {

class Aktivace : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* objekt, QEvent* e) override {
    auto* okno = static_cast<QWidget*>(objekt);
    if (e->type() == QEvent::WindowUnblocked && okno->isVisible() && !okno->isActiveWindow())
      okno->activateWindow();
    return false;
  }
};

}  // namespace

void aktivujPoModalnimOkne(QWidget* okno) { okno->installEventFilter(new Aktivace(okno)); }

}  // namespace kex::ui
