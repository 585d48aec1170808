#include "ui/Unit4.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/deferred.h"
#include "ui/look.h"

namespace kex::ui {

namespace {

QString pruvodce() {
  QFile f(QStringLiteral(":/pruvodce.txt"));
  f.open(QIODevice::ReadOnly);  // a resource of the program itself
  QString text = QString::fromUtf8(f.readAll());
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  return text;
}

}  // namespace

TForm4::TForm4(QWidget* rodic)
    : ModalniOkno(rodic, "Form4", QStringLiteral("Nápověda k Kex Generátoru postav"), {534, 348},
                  Tlacitka::Zadna) {
  setFont(arial(13));

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(6, 6, 523, 307);
  Memo1->setFrameShape(QFrame::NoFrame);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setTabChangesFocus(true);
  // The guide takes a while to lay out, so the box gets it when it is first shown.
  onFirstShow(Memo1, [this] { Memo1->setPlainText(pruvodce()); });

  Button1 = tlacitko("Button1", {486, 318, 45, 25}, QStringLiteral("X"), mrOk);
  Button1->setFont(arial(16, Tucny));

  move(174, 141);
}

}  // namespace kex::ui
