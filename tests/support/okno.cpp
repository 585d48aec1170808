#include "tests/support/okno.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include "tests/support/dice.h"
#include "ui/errorbox.h"
#include "ui/filedialog.h"
#include "ui/radiogroup.h"

namespace kex::testing {

void kdyzSeUkaze(const QString& jmeno, const std::function<void(QDialog&)>& akce) {
  auto* hlidac = new QTimer;
  auto zbyva = std::make_shared<int>(300);
  QObject::connect(hlidac, &QTimer::timeout, [=] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    const bool ukazan = d && d->objectName() == jmeno && d->isVisible();
    if (!ukazan && --*zbyva > 0) return;
    hlidac->stop();
    hlidac->deleteLater();
    if (ukazan) {
      akce(*d);
      return;
    }
    ADD_FAILURE() << "dialog " << jmeno.toStdString() << " was not shown";
    // Whatever modal window is open instead is closed, so that the test fails and goes on.
    if (QWidget* jiny = QApplication::activeModalWidget()) jiny->close();
  });
  hlidac->start(10);
}

void napis(QWidget* w, const QString& text) {
  for (const QChar z : text) {
    QKeyEvent stisk(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(z));
    QApplication::sendEvent(w, &stisk);
    QKeyEvent uvolneni(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(z));
    QApplication::sendEvent(w, &uvolneni);
  }
}

void Okno::klavesa(Qt::Key k, Qt::KeyboardModifiers m) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
  QWidget* cil = QApplication::focusWidget();
  QTest::keyClick(cil ? cil : okno.get(), k, m);
}

void Okno::otevri(std::unique_ptr<RandomSource> nahoda, std::unique_ptr<DayClock> hodiny) {
  if (!hodiny) hodiny = std::make_unique<FixedDayClock>(0);
  okno = std::make_unique<ui::TForm1>(std::move(nahoda), std::move(hodiny));
  ui::FileDialog::testAnswer = [this](ui::FileDialog& d) {
    dotazanyDialogy.push_back(d.objectName());
    return dalsiSoubor;
  };
  ui::errorBoxHook = [this](QMessageBox& b) {
    chyby.push_back({b.windowTitle(), b.text(), b.icon(), b.standardButtons()});
  };
  okno->show();
  okno->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
}

void Okno::TearDown() {
  ui::FileDialog::testAnswer = nullptr;
  ui::errorBoxHook = nullptr;
  okno.reset();
}

QAction* Okno::akce(const char* jmeno) {
  auto* a = okno->findChild<QAction*>(QString::fromLatin1(jmeno));
  EXPECT_NE(a, nullptr) << jmeno;
  return a;
}

QDialog* Okno::dialog(const char* jmeno) {
  auto* d = okno->findChild<QDialog*>(QString::fromLatin1(jmeno), Qt::FindDirectChildrenOnly);
  EXPECT_NE(d, nullptr) << jmeno;
  return d;
}

QString Okno::text(const char* label) { return prvek<QLabel>(label)->text(); }

QColor Okno::barvaTextu(const char* label) {
  return prvek<QLabel>(label)->palette().color(QPalette::Active, QPalette::WindowText);
}

void Okno::novaPostava(int rasa, int povolani) {
  kdyzSeUkaze(QStringLiteral("basics"), [rasa, povolani](QDialog& d) {
    d.findChild<ui::RadioGroup*>(QStringLiteral("RasaGrp"))->setItemIndex(rasa);
    d.findChild<ui::RadioGroup*>(QStringLiteral("PovoGrp"))->setItemIndex(povolani);
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
  });
  QTest::mouseClick(prvek<QPushButton>("Button2"), Qt::LeftButton);
}

void Okno::odpovedSouboru(std::optional<QString> soubor) { dalsiSoubor = std::move(soubor); }

}  // namespace kex::testing
