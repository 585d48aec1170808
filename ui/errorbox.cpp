#include "ui/errorbox.h"

#include <QMessageBox>

namespace kex::ui {

void ukazChybu(QWidget* rodic, const QString& zprava) {
  QMessageBox box(QMessageBox::Critical, TitulAplikace, zprava, QMessageBox::Ok, rodic);
  box.setObjectName(QStringLiteral("ErrorBox"));
  if (zachytChybu) {
    zachytChybu(box);
    return;
  }
  box.exec();
}

}  // namespace kex::ui
