#include "ui/modalwindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

#include "ui/look.h"

namespace kex::ui {

namespace {

Qt::WindowFlags priznaky(ModalniOkno::Tlacitka tlacitka) {
  Qt::WindowFlags f = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (tlacitka == ModalniOkno::Tlacitka::SystemoveMenu)
    f |= Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
  return f;
}

}  // namespace

ModalniOkno::ModalniOkno(QWidget* rodic, const WindowLayout& layout, Tlacitka tlacitka)
    : QDialog(rodic, priznaky(tlacitka)) {
  setObjectName(QString::fromLatin1(layout.name));
  setWindowTitle(layout.title.toString());
  setFixedSize(layout.client);
  setModal(true);
  obarvi(this, clYellow);
  // The font before the controls, which then need not take it anew.
  setFont(layout.font.toFont());
  controls_ = build(this, layout);
  if (layout.position) {
    move(*layout.position);
  } else {
    const QRect plocha = QGuiApplication::primaryScreen()->availableGeometry();
    move(plocha.center() - rect().center());
  }
}

void ModalniOkno::reject() { done(mrCancel); }

void ModalniOkno::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Escape:
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (auto* b = qobject_cast<QPushButton*>(focusWidget())) b->click();
      return;
    default:
      QDialog::keyPressEvent(e);
  }
}

}  // namespace kex::ui
