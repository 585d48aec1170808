#include "ui/errorbox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>

namespace kex::ui {

int titleBarWidth(const QString& title) {
  // The window manager draws the title in a font of its own: the bold application font stands
  // for it, with room for the bar's icon and buttons and a margin for a wider font.
  QFont f = QApplication::font();
  f.setBold(true);
  constexpr int IconAndButtons = 4 * 24;
  return QFontMetrics(f).horizontalAdvance(title) * 5 / 4 + IconAndButtons;
}

void nameIcon(QMessageBox& box) {
  auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
  if (icon == nullptr) return;
  icon->setAccessibleName(box.icon() == QMessageBox::Critical ? QCoreApplication::translate("kex::ui", "Chyba")
                                                              : QCoreApplication::translate("kex::ui", "Upozornění"));
}

void showError(QWidget* parent, const QString& message) {
  // A box of fixed size: no minimise and no maximise.
  const QString title = QCoreApplication::translate("kex::ui", ApplicationTitle);
  QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok, parent,
                  Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  box.setObjectName(QStringLiteral("ErrorBox"));
  nameIcon(box);
  // The box sizes itself to its text alone; a row as wide as the title widens it.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(titleBarWidth(title), 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(),
                  0, 1, grid->columnCount());
  if (errorBoxHook) {
    errorBoxHook(box);
    return;
  }
  box.exec();
}

}  // namespace kex::ui
