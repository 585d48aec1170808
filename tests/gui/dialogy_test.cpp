// The dialogs' own behaviour: Enter and Esc, their results, the guide, what they keep.
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "tests/support/dice.h"
#include "tests/support/okno.h"
#include "ui/errorbox.h"
#include "ui/layout.h"
#include "ui/look.h"
#include "ui/radiogroup.h"

namespace kex::testing {
namespace {

class Dialogy : public WindowTest {
 protected:
  void SetUp() override { openWindow(std::make_unique<ConstantDice>(0)); }
};

TEST_F(Dialogy, TheErrorBoxIsWideEnoughForItsTitleAndOffersNoMaximise) {
  int sirka = 0;
  Qt::WindowFlags priznaky;
  // The hook must be in place before F3 is pressed, and the box is measured inside it, while it is
  // on screen. If the box is never exposed, the assert leaves only the lambda; sirka then stays 0
  // and the width check fails as well.
  ui::errorBoxHook = [&](QMessageBox& b) {
    b.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&b, WaitBoundMs));
    sirka = b.frameGeometry().width();
    priznaky = b.windowFlags();
    b.close();
  };
  // A path that does not exist makes the opening fail, which brings up the error box.
  answerFileDialog(QStringLiteral("/nonexistent/x.kex"));
  pressKey(Qt::Key_F3);
  QFont tucne = QApplication::font();
  tucne.setBold(true);
  // The title in a bold font, and the title bar's icon and three buttons.
  EXPECT_GE(sirka, QFontMetrics(tucne).horizontalAdvance(ui::ApplicationTitle) + 100);
  EXPECT_FALSE(priznaky & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(priznaky & Qt::WindowMinimizeButtonHint);
}

TEST_F(Dialogy, EnterPressesOnlyTheFocusedButton) {
  whenShown(QStringLiteral("basics"), [](QDialog& d) {
    auto* skupina = d.findChild<ui::RadioGroup*>(QStringLiteral("RasaGrp"));
    skupina->findChildren<QWidget*>().first()->setFocus();
    // Return on a radio item must do nothing to the dialog; a default button would have caught the
    // key and closed it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(d.isVisible()) << "no default button";
    auto* zrusit = d.findChild<QPushButton*>(QStringLiteral("Button2"));
    zrusit->setFocus();
    QTest::keyClick(zrusit, Qt::Key_Return);
  });
  // This Button2 is the main window's and opens the dialog; the one found inside the handler
  // belongs to the dialog and closes it. The handler is set first because the dialog is worked on
  // during this click.
  QTest::mouseClick(findControl<QPushButton>("Button2"), Qt::LeftButton);
  EXPECT_EQ(dialog("basics")->result(), 2);
  // Result 2 is the cancelled dialog, so there is still no character and the button stays
  // disabled.
  EXPECT_FALSE(findControl("BitBtn1")->isEnabled());
}

TEST_F(Dialogy, TabEntersEachRadioGroupOnItsChoiceAndTheArrowsSelect) {
  auto* rasy = dialog("basics")->findChild<ui::RadioGroup*>(QStringLiteral("RasaGrp"));
  auto* povolani = dialog("basics")->findChild<ui::RadioGroup*>(QStringLiteral("PovoGrp"));
  // Set away from the first item, so that Tab landing on the choice can be told from Tab landing
  // on the top of the group.
  povolani->setItemIndex(2);
  const auto polozka = [](ui::RadioGroup* g, int i) { return g->findChildren<QRadioButton*>().at(i); };
  whenShown(QStringLiteral("basics"), [&](QDialog& d) {
    EXPECT_EQ(QApplication::focusWidget(), polozka(rasy, 4)) << "Člověk, the selected race";
    // The arrow moves choice and focus together, from 4 to 5. Tab then leaves the whole group
    // instead of stepping through its items, and Backtab at the end returns to 5, the new choice,
    // not to the 4 it started from.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(rasy->itemIndex(), 5);
    EXPECT_EQ(QApplication::focusWidget(), polozka(rasy, 5));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), polozka(povolani, 2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(povolani->itemIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), polozka(rasy, 5));
    d.close();
  });
  QTest::mouseClick(findControl<QPushButton>("Button2"), Qt::LeftButton);
}

TEST_F(Dialogy, OnlyTheMainWindowBasicsAndForm3CarryTheSmallIcon) {
  // Icons have no comparison of their own, so each is drawn at 16 by 16 and the pictures are
  // compared.
  const QImage mala = ui::smallIcon().pixmap(16, 16).toImage();
  const auto ikona = [](QWidget* w) { return w->windowIcon().pixmap(16, 16).toImage(); };
  EXPECT_EQ(ikona(mainWindow.get()), mala);
  for (const char* jmeno : {"basics", "Form3"}) EXPECT_EQ(ikona(dialog(jmeno)), mala) << jmeno;
  // A window without an icon of its own reports the application's, which is what Form4 and Form5
  // must show.
  const QImage aplikace = QApplication::windowIcon().pixmap(16, 16).toImage();
  for (const char* jmeno : {"Form4", "Form5"}) EXPECT_EQ(ikona(dialog(jmeno)), aplikace) << jmeno;
}

TEST_F(Dialogy, RadioItemsRepaintWhenTheChoiceMoves) {
  // Each item keeps its last picture; a change of choice must still show.
  auto* skupina = dialog("basics")->findChild<ui::RadioGroup*>(QStringLiteral("PovoGrp"));
  const auto polozky = skupina->findChildren<QRadioButton*>();
  ASSERT_GE(polozky.size(), 2);
  skupina->setItemIndex(0);
  // Both pictures are taken before the change, so the old and the new choice are each checked for
  // a repaint: one loses its mark, the other gains it.
  const QImage vybrana = polozky[0]->grab().toImage();
  const QImage nevybrana = polozky[1]->grab().toImage();
  skupina->setItemIndex(1);
  EXPECT_NE(polozky[0]->grab().toImage(), vybrana);
  EXPECT_NE(polozky[1]->grab().toImage(), nevybrana);
  skupina->setItemIndex(0);
  // Going back must give exactly the first picture, with no trace of the state in between.
  EXPECT_EQ(polozky[0]->grab().toImage(), vybrana);
}

TEST_F(Dialogy, HelpHoldsTheGuideAndKeepsItsScrollPosition) {
  // Kept outside the handler, because the text is searched after the box has closed.
  QString pruvodce;
  whenShown(QStringLiteral("Form4"), [&](QDialog& d) {
    auto* memo = d.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    pruvodce = memo->toPlainText();
    EXPECT_TRUE(memo->toPlainText().startsWith(QStringLiteral("Vítejte u Kex Generátoru Postav!\n") +
                                               QString(26, QLatin1Char('=')) + QStringLiteral("\n\n")));
    // The guide is laid out as the box is shown; on a slow run the range may not be there yet.
    EXPECT_TRUE(QTest::qWaitFor([&] { return memo->verticalScrollBar()->maximum() >= 20; }, WaitBoundMs));
    // A scroll bar clamps its value to its range, so setting 20 before the maximum reaches 20
    // would store less and fail the last check of this test.
    memo->verticalScrollBar()->setValue(20);
    // Escape must leave the guide open; only its button closes it, with the result 1 checked
    // below.
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
  });
  pressKey(Qt::Key_F1);
  EXPECT_EQ(dialog("Form4")->result(), 1);
  // Every command of the menus, by its caption and by each of its keys.
  for (const QMenu* menu : mainWindow->findChildren<QMenu*>()) {
    for (const QAction* a : menu->actions()) {
      if (a->isSeparator()) continue;
      EXPECT_TRUE(pruvodce.contains(a->text(), Qt::CaseInsensitive)) << a->text().toStdString();
      // The keys are searched for in Qt's portable spelling, such as "Ctrl+Z". A command or
      // shortcut added to a menu fails here until the guide names it in that form.
      for (const QKeySequence& k : a->shortcuts())
        EXPECT_TRUE(pruvodce.contains(k.toString())) << a->text().toStdString() << " " << k.toString().toStdString();
    }
  }
  for (const char* tema : {"přetáhnete", "kex soubor.kex", "Historie", "PDF"})
    EXPECT_TRUE(pruvodce.contains(QString::fromUtf8(tema))) << tema;

  int pozice = 0;
  // The second opening only reads the position, before anything scrolls; 20 shows that closing the
  // box did not reset it.
  whenShown(QStringLiteral("Form4"), [&](QDialog& d) {
    pozice = d.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->verticalScrollBar()->value();
    d.close();
  });
  pressKey(Qt::Key_F1);
  EXPECT_EQ(pozice, 20);
}

TEST_F(Dialogy, AboutClosesWithItsButton) {
  whenShown(QStringLiteral("Form5"), [](QDialog& d) {
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    auto* x = d.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    // The button has the focus from the start, so the keypad's Enter, a different key from Return
    // in Qt, closes the box without a click.
    EXPECT_EQ(QApplication::focusWidget(), x);
    QTest::keyClick(x, Qt::Key_Enter);
  });
  findAction("Oprogramu1")->trigger();
  EXPECT_EQ(dialog("Form5")->result(), 1);
}

TEST_F(Dialogy, HaveTheTitleBarsOfTheLayout) {
  EXPECT_TRUE(dialog("basics")->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(dialog("basics")->windowFlags() & Qt::WindowMinimizeButtonHint);
  for (const char* jmeno : {"Form3", "Form4", "Form5"}) {
    const Qt::WindowFlags f = dialog(jmeno)->windowFlags();
    // CustomizeWindowHint turns off the default title bar buttons, and the test of the joined
    // flags is false only if none of the three is set.
    EXPECT_TRUE(f & Qt::CustomizeWindowHint) << jmeno;
    EXPECT_FALSE(f & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint)) << jmeno;
  }
  // For a window, pos() includes the frame while size() leaves it out, so the size is compared
  // with the layout's client area.
  EXPECT_EQ(dialog("Form4")->pos(), *ui::Form4Layout.position);
  EXPECT_EQ(dialog("basics")->size(), ui::basicsLayout.client);
}

}  // namespace
}  // namespace kex::testing
