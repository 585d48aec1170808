// The main window right after start-up: nothing but the commands that need no character.
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "tests/support/dice.h"
#include "tests/support/okno.h"
#include "ui/droplist.h"
#include "ui/layout.h"
#include "ui/look.h"
#include "ui/namebox.h"
#include "ui/radiogroup.h"

namespace kex::testing {
namespace {

// Checks the main window before any character exists, and the controls of five windows against
// their layout tables. The fixture opens the window with constant dice and no test creates a
// character, so what is read is the state that start-up leaves. For the comparison with the
// layouts, jeDruhu turns the kind of a row into a widget class and barvaPrvku into a palette role.
// The remaining tests look at the icons, the tab order and the file keys, of which only F3 may
// reach a dialog.
class Start : public WindowTest {
 protected:
  void SetUp() override { openWindow(std::make_unique<ConstantDice>(0)); }
};

TEST_F(Start, OffersOnlyNewLoadHelpAboutAndExit) {
  for (const char* w : {"Edit1", "presved", "pohlav", "BitBtn1", "BitBtn2", "Button1"})
    EXPECT_FALSE(findControl(w)->isEnabled()) << w;
  for (const char* w : {"Button2", "Memo1"}) EXPECT_TRUE(findControl(w)->isEnabled()) << w;
  for (const char* a : {"SaveChar1", "Export1", "Reroll1", "Levelup1"}) EXPECT_FALSE(findAction(a)->isEnabled()) << a;
  for (const char* a : {"Konec1", "NewChar1", "LoadChar1", "Help1", "Oprogramu1"})
    EXPECT_TRUE(findAction(a)->isEnabled()) << a;

  EXPECT_EQ(findControl<QLineEdit>("Edit1")->text(), QStringLiteral("Bezejmenný"));
  // Without a character the lists are blank. The empty placeholder sets this state apart from a
  // loaded code that has no item, which shows a question mark at the same index -1.
  for (const char* w : {"presved", "pohlav"}) {
    EXPECT_EQ(findControl<QComboBox>(w)->currentIndex(), -1) << w;
    EXPECT_EQ(findControl<QComboBox>(w)->currentText(), QString()) << w;
    EXPECT_EQ(findControl<QComboBox>(w)->placeholderText(), QString()) << w;
  }
  for (const char* l : {"show_rasa", "show_povo", "show_urov", "show_sil", "show_hp", "show_mg", "show_totrel"})
    EXPECT_EQ(text(l), QString()) << l;
  EXPECT_FALSE(findControl("show_total")->isVisible());
  EXPECT_FALSE(findControl("show_zkus")->isVisible());
  EXPECT_FALSE(findControl("Label6")->isVisible());
  auto* secure = mainWindow->findChild<QTimer*>(QStringLiteral("Secure1"));
  ASSERT_NE(secure, nullptr);
  // With an interval of 0 a running timer would fire on every turn of the event loop, so it must
  // not be started here.
  EXPECT_FALSE(secure->isActive());
  EXPECT_EQ(secure->interval(), 0);
  EXPECT_EQ(findControl<QPushButton>("Button1")->text(), QStringLiteral("Zjisti rozmezí VX"));
  EXPECT_EQ(mainWindow->postava().rasa, 0);
}

TEST_F(Start, IsTheFixedWindowOfTheLayout) {
  EXPECT_EQ(mainWindow->windowTitle(), QStringLiteral("Kex Generátor postav"));
  EXPECT_EQ(mainWindow->centralWidget()->size(), ui::Form1Layout.client);
  // Equal minimum and maximum sizes are what keeps the user from resizing the window.
  EXPECT_EQ(mainWindow->minimumSize(), mainWindow->maximumSize());
  EXPECT_EQ(mainWindow->pos(), *ui::Form1Layout.position);
  EXPECT_FALSE(mainWindow->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(QApplication::applicationVersion(), QStringLiteral("1.3.1.17"));
  EXPECT_EQ(findControl("BitBtn1")->geometry(), ui::Form1Layout["BitBtn1"].rect);
  EXPECT_EQ(findControl("Edit1")->geometry(), ui::Form1Layout["Edit1"].rect);
  EXPECT_EQ(findControl("presved")->font().pixelSize(), 11);
  EXPECT_EQ(findControl("show_totrel")->font().pixelSize(), 21);
  EXPECT_EQ(textColour("show_hp"), QColor(Qt::red));
  EXPECT_EQ(findControl<QPlainTextEdit>("Memo1")->toPlainText().split('\n').size(), 6);
  // No caption carries an access key.
  for (QAction* a : mainWindow->menuBar()->findChildren<QAction*>()) EXPECT_FALSE(a->text().contains('&'));
}

// The cast gives null for a widget of another class, which becomes false. Label and Value are both
// a QLabel, so this check cannot tell them apart. The switch has no default, so a compiler can
// warn when a new kind is added; until it has a case here, that kind fails the check.
bool jeDruhu(const QWidget* w, ui::Kind druh) {
  switch (druh) {
    case ui::Kind::Label:
    case ui::Kind::Value: return qobject_cast<const QLabel*>(w);
    case ui::Kind::NameBox: return qobject_cast<const ui::NameBox*>(w);
    case ui::Kind::DropList: return qobject_cast<const ui::DropList*>(w);
    case ui::Kind::Button: return qobject_cast<const QPushButton*>(w);
    case ui::Kind::Memo: return qobject_cast<const QPlainTextEdit*>(w);
    case ui::Kind::RadioGroup: return qobject_cast<const ui::RadioGroup*>(w);
  }
  return false;
}

// Reads the Active colours, because many controls are disabled at start-up and the current group
// would give their greyed colours instead.
QColor barvaPrvku(const QWidget* w, ui::Kind druh) {
  const QPalette& p = w->palette();
  switch (druh) {
    case ui::Kind::Label:
    case ui::Kind::Value: return p.color(QPalette::Active, QPalette::WindowText);
    case ui::Kind::Button: return p.color(QPalette::Active, QPalette::ButtonText);
    default: return p.color(QPalette::Active, QPalette::Text);
  }
}

// Every window is built as its layout says, control by control: the kind, the place, the font
// (the window's where the row names none), the text colour, the hint and what is never shown.
TEST_F(Start, EveryWindowHoldsTheControlsOfItsLayout) {
  // The layout of the main window covers the area without the menu bar, so its central widget is
  // compared; the dialogs are compared whole.
  const std::pair<QWidget*, const ui::WindowLayout*> okna[] = {{mainWindow->centralWidget(), &ui::Form1Layout},
                                                               {dialog("basics"), &ui::basicsLayout},
                                                               {dialog("Form3"), &ui::Form3Layout},
                                                               {dialog("Form4"), &ui::Form4Layout},
                                                               {dialog("Form5"), &ui::Form5Layout}};
  for (const auto& [klient, rozvrh] : okna) {
    SCOPED_TRACE(rozvrh->name);
    ASSERT_EQ(klient->size(), rozvrh->client);
    for (const ui::Control& r : rozvrh->controls) {
      SCOPED_TRACE(r.name);
      // Only direct children count, so a widget of the same name deeper inside another control
      // cannot be taken for the one in the row.
      auto* w = klient->findChild<QWidget*>(QString::fromLatin1(r.name), Qt::FindDirectChildrenOnly);
      ASSERT_NE(w, nullptr);
      EXPECT_TRUE(jeDruhu(w, r.kind));
      const bool misto = r.kind == ui::Kind::Label || r.kind == ui::Kind::Value;
      // For labels and values only the position is compared, since the size is taken from the row
      // itself. With a row at (10, 20) of 60 by 13, a label at (10, 20) passes whatever its own
      // size. Other kinds must match the whole rectangle.
      EXPECT_EQ(misto ? QRect(w->pos(), r.rect.size()) : w->geometry(), r.rect);
      // A size of 0 marks a row without a font. The window's font is then taken whole, so a style
      // given in such a row has no effect.
      const ui::FontSpec& pismo = r.font.px ? r.font : rozvrh->font;
      EXPECT_EQ(w->font().pixelSize(), pismo.px);
      EXPECT_EQ(w->font().bold(), bool(pismo.style & ui::Bold));
      EXPECT_EQ(w->font().underline(), bool(pismo.style & ui::Underlined));
      // An invalid colour means that the row sets none, so there is nothing to compare.
      if (r.colour.isValid()) {
        EXPECT_EQ(barvaPrvku(w, r.kind), r.colour);
      }
      EXPECT_EQ(w->toolTip(), rozvrh->tr(r.hint));
      // Children of a dialog that is not on the screen are never visible, so isHidden is asked: it
      // tells whether the control itself has been hidden.
      EXPECT_EQ(w->isHidden(), r.hidden);
    }
  }
}

TEST_F(Start, CarriesTheDrawnIcons) {
  // Kex in red above GEN in purple; Kex above Gen in black, on white.
  const QImage mala = mainWindow->windowIcon().pixmap(16, 16).toImage();
  // The size is asserted first, because the pixels checked below have a meaning only in a picture
  // of exactly this size.
  ASSERT_EQ(mala.size(), QSize(16, 16));
  EXPECT_EQ(mala.pixelColor(0, 0), QColor(Qt::white));
  EXPECT_EQ(mala.pixelColor(1, 2), QColor(0xFF, 0x00, 0x00));
  EXPECT_EQ(mala.pixelColor(2, 9), QColor(0x80, 0x00, 0x80));
  // The application has its own, larger icon. Two pixels on the same row, black at x = 3 and white
  // at x = 5, tell a stroke from the background.
  const QImage velka = QApplication::windowIcon().pixmap(32, 32).toImage();
  ASSERT_EQ(velka.size(), QSize(32, 32));
  EXPECT_EQ(velka.pixelColor(3, 3), QColor(Qt::black));
  EXPECT_EQ(velka.pixelColor(5, 3), QColor(Qt::white));
}

TEST_F(Start, FocusesNewCharacterAndTabsThroughTheMemo) {
  // Button2 and Memo1 are the enabled controls at start-up, so two presses of Tab go round the
  // full circle. Each press is sent to whatever has the focus at that moment.
  EXPECT_EQ(QApplication::focusWidget(), findControl("Button2"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), findControl("Memo1"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), findControl("Button2")) << "Memo1 passes Tab on to the next enabled control";
}

TEST_F(Start, IgnoresSaveAndExportKeysButOpensTheLoadDialog) {
  // The commands of F2 and F4 are disabled without a character, so their keys must not even open a
  // dialog.
  pressKey(Qt::Key_F2);
  pressKey(Qt::Key_F4);
  EXPECT_TRUE(askedDialogs.empty());
  pressKey(Qt::Key_F3);
  EXPECT_EQ(askedDialogs, std::vector<QString>{QStringLiteral("LDiag")});
  EXPECT_FALSE(findControl("BitBtn1")->isEnabled()) << "a cancelled load changes nothing";
}

}  // namespace
}  // namespace kex::testing
