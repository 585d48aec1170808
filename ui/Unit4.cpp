#include "ui/Unit4.h"

#include <QCoreApplication>
#include <QFile>
#include <QPlainTextEdit>

#include "ui/deferred.h"
#include "ui/look.h"

namespace kex::ui {

namespace {

QString pruvodce() {
  // A translation names the guide in its language.
  QFile f(QCoreApplication::translate("kex::ui::Form4", ":/pruvodce.txt"));
  f.open(QIODevice::ReadOnly);  // a resource of the program itself
  QString text = QString::fromUtf8(f.readAll());
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  return text;
}

}  // namespace

TForm4::TForm4(QWidget* rodic) : ModalWindow(rodic, Form4Layout, TitleButtons::None) {
  // No icon of its own: not the small icon of the main window, whose child it is.
  setWindowIcon(applicationIcon());
  Memo1 = controls().get<QPlainTextEdit>("Memo1");
  onFirstShow(Memo1, [this] { Memo1->setPlainText(pruvodce()); });
}

}  // namespace kex::ui
