// Hand edits on the sheet: the name box, the alignment and the exit key inside the name box.
#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "model/cp1250.h"
#include "tests/support/dice.h"
#include "tests/support/okno.h"

namespace kex::testing {
namespace {

// Sends keys and focus events to the name box and the alignment list, then compares what the
// control shows with what the character record holds. Both sides are checked because they can
// differ: a selection made by the program changes the list but not the record. Each test first
// creates a character, with constant dice so that the starting values repeat.
class Upravy : public WindowTest {
 protected:
  void SetUp() override { openWindow(std::make_unique<ConstantDice>(0)); }
};

TEST_F(Upravy, TypingStopsAtTwentyFiveCharactersAndStoresTheName) {
  newCharacter(Clovek, Valecnik);
  auto* edit = findControl<QLineEdit>("Edit1");
  edit->setFocus();
  // With the old text selected, typing replaces it and all 25 places are free for the new name.
  edit->selectAll();
  typeText(edit, QStringLiteral("Žofie z Hradce Králové a Pardubic"));
  EXPECT_EQ(edit->text(), QStringLiteral("Žofie z Hradce Králové a "));
  // Compared in the record's single-byte code page, where the 25 characters take 25 bytes; in
  // UTF-8 the accented letters would take more.
  EXPECT_EQ(mainWindow->postava().jmeno.text(), cp1250::encode("Žofie z Hradce Králové a "));
}

// Ctrl+X ends the program wherever the focus is; neither text box cuts its selection.
class CtrlX : public Upravy, public ::testing::WithParamInterface<const char*> {};

TEST_P(CtrlX, EndsTheProgramAndCutsNothing) {
  newCharacter(Clovek, Valecnik);
  auto* pole = findControl(GetParam());
  // Reads whichever kind of text box the parameter names, as the two classes share no common text
  // method.
  const auto text = [&] {
    if (auto* edit = qobject_cast<QLineEdit*>(pole)) return edit->text();
    return qobject_cast<QPlainTextEdit*>(pole)->toPlainText();
  };
  const QString pred = text();
  // Everything is selected first, because with an empty selection a cut would change nothing and
  // the last check would prove nothing.
  pole->setFocus();
  if (auto* edit = qobject_cast<QLineEdit*>(pole))
    edit->selectAll();
  else
    qobject_cast<QPlainTextEdit*>(pole)->selectAll();
  pressKey(Qt::Key_X, Qt::ControlModifier);
  EXPECT_FALSE(mainWindow->isVisible());
  EXPECT_EQ(text(), pred);
}

INSTANTIATE_TEST_SUITE_P(, CtrlX, ::testing::Values("Edit1", "Memo1"));

struct Volba {
  const char* nazev;
  int rasa;
  int vychozi;  // the item shown before the user's choice
  Qt::Key pressKey;
  // The code in the record, one higher than the list index: index 0 is stored as 1 and index 4 as
  // 5.
  std::uint8_t ulozeno;
  const char* ukazano;
};

// Makes a failed test show the case's name instead of the raw bytes of the structure.
void PrintTo(const Volba& v, std::ostream* os) { *os << v.nazev; }

class Presvedceni : public Upravy, public ::testing::WithParamInterface<Volba> {};

// The key moves one item from vychozi, and the result is then limited by race. For the Elf, Down
// goes from index 3 to 4, which would be code 5, but 4 is stored and the box returns to "ZmZ". The
// human keeps 5 for the same key.
TEST_P(Presvedceni, TheUsersChoiceIsStoredWithinTheRacesLimits) {
  newCharacter(GetParam().rasa, Valecnik);
  auto* presved = findControl<QComboBox>("presved");
  const std::uint8_t rolled = mainWindow->postava().presvedceni;
  presved->setCurrentIndex(GetParam().vychozi);
  EXPECT_EQ(mainWindow->postava().presvedceni, rolled) << "a selection set by the program is no choice";

  presved->setFocus();
  QTest::keyClick(presved, GetParam().pressKey);
  EXPECT_EQ(mainWindow->postava().presvedceni, GetParam().ulozeno);
  EXPECT_EQ(presved->currentText(), QString::fromLatin1(GetParam().ukazano));
}

INSTANTIATE_TEST_SUITE_P(, Presvedceni,
                         ::testing::Values(Volba{"ElfDolu", Elf, 3, Qt::Key_Down, 4, "ZmZ"},
                                           Volba{"KrollNahoru", Kroll, 1, Qt::Key_Up, 2, "ZmD"},
                                           Volba{"ClovekDolu", Clovek, 3, Qt::Key_Down, 5, "ZkZ"},
                                           Volba{"ClovekNahoru", Clovek, 1, Qt::Key_Up, 1, "ZkD"}),
                         [](const auto& info) { return std::string(info.param.nazev); });

TEST_F(Upravy, LeavingTheAlignmentListAppliesItsItemButOpeningItDoesNot) {
  newCharacter(Elf, Valecnik);
  auto* presved = findControl<QComboBox>("presved");
  presved->setFocus();
  const std::uint8_t hozene = mainWindow->postava().presvedceni;
  // If the roll were already 4, the checks below could not tell an applied choice from an ignored
  // one.
  ASSERT_NE(hozene, 4);
  presved->setCurrentIndex(4);  // ZkZ, shown but not chosen

  // Opening the list, or another window taking the activation, is not leaving the list.
  for (Qt::FocusReason proc : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
    QFocusEvent odchod(QEvent::FocusOut, proc);
    // Delivers the event directly without moving the focus, so the list still has it when Tab is
    // pressed.
    QApplication::sendEvent(presved, &odchod);
    EXPECT_EQ(mainWindow->postava().presvedceni, hozene) << proc;
  }
  pressKey(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), findControl("pohlav"));
  // Index 4 means code 5, which the Elf's limit lowers to 4, so the shown item changes as well.
  EXPECT_EQ(mainWindow->postava().presvedceni, 4);
  EXPECT_EQ(presved->currentText(), QStringLiteral("ZmZ"));
}

TEST_F(Upravy, BothListsOpenInTheirBoldFontWithRowsFourteenPixelsHigh) {
  for (const char* jmeno : {"presved", "pohlav"}) {
    auto* seznam = findControl<QComboBox>(jmeno);
    // The row height is measured on the open list, once its view has been laid out.
    seznam->showPopup();
    ASSERT_TRUE(seznam->view()->isVisible()) << jmeno;
    EXPECT_EQ(seznam->view()->font().pixelSize(), 11) << jmeno;
    EXPECT_TRUE(seznam->view()->font().bold()) << jmeno;
    EXPECT_EQ(seznam->view()->visualRect(seznam->model()->index(1, 0)).height(), 14) << jmeno;
    seznam->hidePopup();
  }
}

}  // namespace
}  // namespace kex::testing
