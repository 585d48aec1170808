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

ModalniOkno::ModalniOkno(QWidget* rodic, const char* jmeno, const QString& titulek, QSize klient,
                         Tlacitka tlacitka)
    : QDialog(rodic, priznaky(tlacitka)) {
  setObjectName(QString::fromLatin1(jmeno));
  setWindowTitle(titulek);
  setFixedSize(klient);
  setModal(true);
  obarvi(this, clYellow);
}

void ModalniOkno::reject() { done(mrCancel); }

QPushButton* ModalniOkno::tlacitko(const char* jmeno, const QRect& misto, const QString& text, int vysledek) {
  auto* b = new QPushButton(text, this);
  b->setObjectName(QString::fromLatin1(jmeno));
  b->setGeometry(misto);
  b->setAutoDefault(false);
  connect(b, &QPushButton::clicked, this, [this, vysledek] { done(vysledek); });
  return b;
}

void ModalniOkno::doprostred() {
  const QRect plocha = QGuiApplication::primaryScreen()->availableGeometry();
  move(plocha.center() - rect().center());
}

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
