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
  ui::TForm1 okno(std::make_unique<ConstantDice>(0), std::make_unique<FixedDayClock>(0));
  okno.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
  QTest::qWait(50);
  EXPECT_TRUE(okno.findChildren<QFileDialog*>().isEmpty());
}

TEST(Deferred, WorkRunsOnceAfterTheFirstPaint) {
  QWidget okno;
  int behy = 0;
  ui::afterFirstPaint(&okno, [&] { ++behy; });
  QTest::qWait(0);
  EXPECT_EQ(behy, 0);

  okno.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return behy > 0; }));
  okno.repaint();
  QTest::qWait(0);
  EXPECT_EQ(behy, 1);
}

TEST(Deferred, WorkRunsOnceAsTheWidgetIsFirstShownBeforeItPaints) {
  QWidget okno;
  int behy = 0;
  ui::onFirstShow(&okno, [&] { ++behy; });
  QTest::qWait(0);
  EXPECT_EQ(behy, 0);

  okno.show();
  EXPECT_EQ(behy, 1) << "within show(), before the event loop paints";
  okno.hide();
  okno.show();
  QTest::qWait(0);
  EXPECT_EQ(behy, 1);
}

}  // namespace
}  // namespace kex::testing
