/*
 * Sets up a fixed-size modal dialog from a WindowLayout. The constructor applies size, colours and
 * font before build() makes the controls, and places the window last. The overrides then handle
 * closing and keys.
 */
#include "ui/modalwindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

#include "ui/look.h"

namespace kex::ui {

namespace {

Qt::WindowFlags flagsFor(ModalWindow::TitleButtons titleButtons) {
  Qt::WindowFlags f = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (titleButtons == ModalWindow::TitleButtons::SystemMenu)
    f |= Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
  return f;
}

}  // namespace

ModalWindow::ModalWindow(QWidget* parent, const WindowLayout& layout, TitleButtons titleButtons)
    : QDialog(parent, flagsFor(titleButtons)) {
  setObjectName(QString::fromLatin1(layout.name));
  setWindowTitle(layout.tr(layout.title));
  setFixedSize(layout.client);
  setModal(true);
  setColours(this, clYellow);
  // The font before the controls, which then need not take it anew.
  setFont(layout.font.toFont());
  controls_ = build(this, layout);
  if (layout.position) {
    move(*layout.position);
  } else {
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    // The size fixed above decides this: on a 1920×1080 desktop at 0,0 a 400×300 window lands at
    // 959−199, 539−149, that is 760,390.
    move(desktop.center() - rect().center());
  }
}

// done() gives 2 here; QDialog::reject() would give 0, which is no ModalResult.
void ModalWindow::reject() { done(mrCancel); }

void ModalWindow::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Escape: return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (auto* b = qobject_cast<QPushButton*>(focusWidget())) b->click();
      return;
    default: QDialog::keyPressEvent(e);
  }
}

}  // namespace kex::ui
