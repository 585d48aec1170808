#include "ui/errorbox.h"

#include <QMessageBox>

namespace kex::ui {

void showError(QWidget* parent, const QString& message) {
  QMessageBox box(QMessageBox::Critical, ApplicationTitle, message, QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("ErrorBox"));
  if (errorBoxHook) {
    errorBoxHook(box);
    return;
  }
  box.exec();
}

}  // namespace kex::ui
