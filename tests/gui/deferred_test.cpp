// The costly file dialogs are built only when a command needs one; other work waits for the
// first paint or the first showing.
#include <QFileDialog>
#include <QTest>

#include "tests/support/dice.h"
#include "ui/Unit1.h"
#include "ui/deferred.h"

namespace kex::testing {
namespace {

TEST(Deferred, NoFileDialogIsBuiltUntilACommandNeedsIt) {
  ui::TForm1 mainWindow(std::make_unique<ConstantDice>(0), std::make_unique<FixedDayClock>(0));
  mainWindow.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
  QTest::qWait(50);
  EXPECT_TRUE(mainWindow.findChildren<QFileDialog*>().isEmpty());
}

TEST(Deferred, WorkRunsOnceAfterTheFirstPaint) {
  QWidget mainWindow;
  int behy = 0;
  ui::afterFirstPaint(&mainWindow, [&] { ++behy; });
  QTest::qWait(0);
  EXPECT_EQ(behy, 0);

  mainWindow.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return behy > 0; }));
  mainWindow.repaint();
  QTest::qWait(0);
  EXPECT_EQ(behy, 1);
}

TEST(Deferred, WorkRunsOnceAsTheWidgetIsFirstShownBeforeItPaints) {
  QWidget mainWindow;
  int behy = 0;
  ui::onFirstShow(&mainWindow, [&] { ++behy; });
  QTest::qWait(0);
  EXPECT_EQ(behy, 0);

  mainWindow.show();
  EXPECT_EQ(behy, 1) << "within show(), before the event loop paints";
  mainWindow.hide();
  mainWindow.show();
  QTest::qWait(0);
  EXPECT_EQ(behy, 1);
}

}  // namespace
}  // namespace kex::testing
