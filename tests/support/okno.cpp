#include "tests/support/okno.h"

#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <vector>

#include "tests/support/dice.h"
#include "ui/errorbox.h"
#include "ui/filedialog.h"
#include "ui/radiogroup.h"

namespace kex::testing {

namespace {

// The answers armed and not yet given, by their timers; none outlives its test.
std::vector<QTimer*>& hlidaci() {
  static std::vector<QTimer*> cekajici;
  return cekajici;
}

void odeber(QTimer* hlidac) {
  std::erase(hlidaci(), hlidac);
  hlidac->stop();
  hlidac->deleteLater();
}

// Ends a modal window the test left open, so that the test fails and goes on.
void zavri(QWidget* okno) {
  if (auto* d = qobject_cast<QDialog*>(okno))
    d->done(QDialog::Rejected);
  else
    okno->close();
}

// Once its answer has run, the dialog must close: it is ended if it stays open.
void hlidejZavreni(QDialog& dialog, const QString& jmeno) {
  if (!dialog.isVisible()) return;
  auto* hlidac = new QTimer;
  const QPointer<QDialog> d(&dialog);
  const QDeadlineTimer mez(MezCekaniMs);
  QObject::connect(hlidac, &QTimer::timeout, [=] {
    if (d && d->isVisible() && !mez.hasExpired()) return;
    hlidac->stop();
    hlidac->deleteLater();
    if (!d || !d->isVisible()) return;
    ADD_FAILURE() << "dialog " << jmeno.toStdString() << " stayed open after its answer";
    zavri(d);
  });
  hlidac->start(10);
}

}  // namespace

void kdyzSeUkaze(const QString& jmeno, const std::function<void(QDialog&)>& akce) {
  auto* hlidac = new QTimer;
  hlidac->setObjectName(jmeno);
  hlidaci().push_back(hlidac);
  const QDeadlineTimer mez(MezCekaniMs);
  QObject::connect(hlidac, &QTimer::timeout, [=] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // The user answers a dialog once it has come up: shown, and the window that the keys go to.
    // Answered before its activation has arrived, a closed dialog would take the activation
    // from the main window afterwards.
    const bool ukazan = d && d->objectName() == jmeno && d->isVisible() && QApplication::activeWindow() == d;
    if (!ukazan && !mez.hasExpired()) return;
    odeber(hlidac);
    if (ukazan) {
      akce(*d);
      hlidejZavreni(*d, jmeno);
      return;
    }
    ADD_FAILURE() << "dialog " << jmeno.toStdString() << " was not shown";
    if (QWidget* jiny = QApplication::activeModalWidget()) zavri(jiny);
  });
  hlidac->start(10);
}

void zrusNepouzitaHlidani() {
  while (!hlidaci().empty()) {
    ADD_FAILURE() << "dialog " << hlidaci().back()->objectName().toStdString() << " was not shown";
    odeber(hlidaci().back());
  }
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
  // The main window itself, not a dialog over it, which the toolkit counts as its activation too.
  ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == okno.get(); }, MezCekaniMs));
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
  ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == okno.get(); }, MezCekaniMs));
}

void Okno::TearDown() {
  zrusNepouzitaHlidani();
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
