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
std::vector<QTimer*>& armedAnswers() {
  static std::vector<QTimer*> armed;
  return armed;
}

void disarm(QTimer* timer) {
  std::erase(armedAnswers(), timer);
  timer->stop();
  timer->deleteLater();
}

// Ends a modal window the test left open, so that the test fails and goes on.
void closeModal(QWidget* window) {
  if (auto* d = qobject_cast<QDialog*>(window))
    d->done(QDialog::Rejected);
  else
    window->close();
}

// Once its answer has run, the dialog must close: it is ended if it stays open.
void expectClosed(QDialog& dialog, const QString& name) {
  if (!dialog.isVisible()) return;
  auto* timer = new QTimer;
  const QPointer<QDialog> d(&dialog);
  const QDeadlineTimer deadline(WaitBoundMs);
  QObject::connect(timer, &QTimer::timeout, [=] {
    if (d && d->isVisible() && !deadline.hasExpired()) return;
    timer->stop();
    timer->deleteLater();
    if (!d || !d->isVisible()) return;
    ADD_FAILURE() << "dialog " << name.toStdString() << " stayed open after its answer";
    closeModal(d);
  });
  timer->start(10);
}

}  // namespace

void whenShown(const QString& name, const std::function<void(QDialog&)>& answer) {
  auto* timer = new QTimer;
  timer->setObjectName(name);
  armedAnswers().push_back(timer);
  const QDeadlineTimer deadline(WaitBoundMs);
  QObject::connect(timer, &QTimer::timeout, [=] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // The user answers a dialog once it has come up: shown, and the window that the keys go to.
    // Answered before its activation has arrived, a closed dialog would take the activation
    // from the main window afterwards.
    const bool shown = d && d->objectName() == name && d->isVisible() && QApplication::activeWindow() == d;
    if (!shown && !deadline.hasExpired()) return;
    disarm(timer);
    if (shown) {
      answer(*d);
      expectClosed(*d, name);
      return;
    }
    ADD_FAILURE() << "dialog " << name.toStdString() << " was not shown";
    if (QWidget* other = QApplication::activeModalWidget()) closeModal(other);
  });
  timer->start(10);
}

void failUnusedAnswers() {
  while (!armedAnswers().empty()) {
    ADD_FAILURE() << "dialog " << armedAnswers().back()->objectName().toStdString() << " was not shown";
    disarm(armedAnswers().back());
  }
}

void typeText(QWidget* w, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &release);
  }
}

void WindowTest::pressKey(Qt::Key k, Qt::KeyboardModifiers m) {
  // The main window itself, not a dialog over it, which the toolkit counts as its activation too.
  ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == mainWindow.get(); }, WaitBoundMs));
  QWidget* target = QApplication::focusWidget();
  QTest::keyClick(target ? target : mainWindow.get(), k, m);
}

void WindowTest::openWindow(std::unique_ptr<RandomSource> random, std::unique_ptr<DayClock> clock) {
  if (!clock) clock = std::make_unique<FixedDayClock>(0);
  mainWindow = std::make_unique<ui::TForm1>(std::move(random), std::move(clock));
  ui::FileDialog::testAnswer = [this](ui::FileDialog& d) {
    askedDialogs.push_back(d.objectName());
    return nextFile;
  };
  ui::errorBoxHook = [this](QMessageBox& b) {
    errorBoxes.push_back({b.windowTitle(), b.text(), b.icon(), b.standardButtons()});
  };
  mainWindow->show();
  mainWindow->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == mainWindow.get(); }, WaitBoundMs));
}

void WindowTest::TearDown() {
  failUnusedAnswers();
  ui::FileDialog::testAnswer = nullptr;
  ui::errorBoxHook = nullptr;
  mainWindow.reset();
}

QAction* WindowTest::findAction(const char* name) {
  auto* a = mainWindow->findChild<QAction*>(QString::fromLatin1(name));
  EXPECT_NE(a, nullptr) << name;
  return a;
}

QDialog* WindowTest::dialog(const char* name) {
  auto* d = mainWindow->findChild<QDialog*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
  EXPECT_NE(d, nullptr) << name;
  return d;
}

QString WindowTest::text(const char* label) { return findControl<QLabel>(label)->text(); }

QColor WindowTest::textColour(const char* label) {
  return findControl<QLabel>(label)->palette().color(QPalette::Active, QPalette::WindowText);
}

void WindowTest::newCharacter(int rasa, int povolani) {
  whenShown(QStringLiteral("basics"), [rasa, povolani](QDialog& d) {
    d.findChild<ui::RadioGroup*>(QStringLiteral("RasaGrp"))->setItemIndex(rasa);
    d.findChild<ui::RadioGroup*>(QStringLiteral("PovoGrp"))->setItemIndex(povolani);
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
  });
  QTest::mouseClick(findControl<QPushButton>("Button2"), Qt::LeftButton);
}

void WindowTest::answerFileDialog(std::optional<QString> file) { nextFile = std::move(file); }

}  // namespace kex::testing
