// Undo and redo: every change of an existing character is one step, which restores the record
// byte for byte and shows it as a load does.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QUndoView>
#include <functional>

#include "engine/generovani.h"
#include "files/soubor.h"
#include "tests/support/dice.h"
#include "tests/support/okno.h"
#include "tests/support/temp_folder.h"
#include "ui/text.h"

namespace kex::testing {
namespace {

// Draws that differ from one roll to the next, so that every re-roll changes the record.
class CountingDice final : public RandomSource {
 public:
  void reseed(std::uint32_t) override {}
  int below(int n) override { return (k_++ * 7 + 3) % n; }

 private:
  int k_ = 0;
};

class Historie : public Okno {
 protected:
  void SetUp() override {
    ASSERT_TRUE(slozka.isValid());
    otevri(std::make_unique<CountingDice>());
    novaPostava(Clovek, Valecnik);
  }

  // What the window shows of the character.
  QStringList list() {
    QStringList l{prvek<QLineEdit>("Edit1")->text(), prvek<QComboBox>("presved")->currentText(),
                  prvek<QComboBox>("pohlav")->currentText()};
    for (const char* s : {"show_rasa", "show_povo", "show_urov", "show_sil", "show_obr", "show_odl", "show_int",
                          "show_chr", "show_hp", "show_mg", "show_totrel"})
      l << text(s);
    return l;
  }

  QString zpet() { return akce("Zpet1")->text(); }
  QDialog* oknoHistorie() {
    akce("Historie1")->trigger();
    auto* okenko = okno->findChild<QDialog*>(QStringLiteral("Historie"));
    EXPECT_NE(okenko, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(okenko, MezCekaniMs));
    return okenko;
  }
  static QByteArray obsah(const QString& soubor) { return QByteArray::fromStdString(readBytes(ui::filePath(soubor))); }
  QString znovu() { return akce("Znovu1")->text(); }

  QTemporaryDir slozka;
};

TEST_F(Historie, TheFirstCharacterIsNoStep) {
  EXPECT_FALSE(akce("Zpet1")->isEnabled());
  EXPECT_FALSE(akce("Znovu1")->isEnabled());
  EXPECT_EQ(zpet(), QStringLiteral("Zpět"));
  EXPECT_EQ(znovu(), QStringLiteral("Znovu"));
  EXPECT_EQ(akce("Zpet1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  EXPECT_EQ(akce("Znovu1")->shortcuts(),
            (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
}

struct Zmena {
  const char* test;
  const char* nazev;  // the step's text: what it did
  std::function<void(Historie&)> proved;
};

void PrintTo(const Zmena& z, std::ostream* os) { *os << z.test; }

class KazdaZmena : public Historie, public ::testing::WithParamInterface<Zmena> {
 public:
  using Okno::akce;
  using Okno::klavesa;
  using Okno::novaPostava;
  using Okno::odpovedSouboru;
  using Okno::okno;
  using Okno::prvek;
  QString soubor(const char* jmeno) const { return slozka.filePath(QString::fromLatin1(jmeno)); }
};

TEST_P(KazdaZmena, IsUndoneAndRedoneByteForByte) {
  const TPostava pred = okno->postava();
  const QStringList ukazanoPred = list();
  GetParam().proved(*this);
  const TPostava po = okno->postava();
  const QStringList ukazanoPo = list();
  ASSERT_FALSE(StejnaPostava(pred, po)) << "the command changes the character";
  const QString krok = QString::fromUtf8(GetParam().nazev);
  EXPECT_EQ(zpet(), QStringLiteral("Zpět: ") + krok);

  klavesa(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(StejnaPostava(okno->postava(), pred));
  EXPECT_EQ(list(), ukazanoPred);
  EXPECT_FALSE(akce("Zpet1")->isEnabled());
  EXPECT_EQ(znovu(), QStringLiteral("Znovu: ") + krok);

  klavesa(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_TRUE(StejnaPostava(okno->postava(), po));
  EXPECT_EQ(list(), ukazanoPo);
  klavesa(Qt::Key_Z, Qt::ControlModifier);
  klavesa(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(StejnaPostava(okno->postava(), po));
  EXPECT_FALSE(akce("Znovu1")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    , KazdaZmena,
    ::testing::Values(Zmena{"NewCharacter", "Nová postava: Elf, Kouzelník",
                            [](Historie& h) { static_cast<KazdaZmena&>(h).novaPostava(Elf, Kouzelnik); }},
                      Zmena{"Reroll", "Opakuj hod (VX 34 → 20)",
                            [](Historie& h) {
                              auto& t = static_cast<KazdaZmena&>(h);
                              QTest::mouseClick(t.prvek<QPushButton>("BitBtn1"), Qt::LeftButton);
                            }},
                      Zmena{"LevelUp", "Zvyš úroveň 1 → 2",
                            [](Historie& h) {
                              auto& t = static_cast<KazdaZmena&>(h);
                              QTest::mouseClick(t.prvek<QPushButton>("BitBtn2"), Qt::LeftButton);
                            }},
                      Zmena{"Probe", "Rozmezí VX: 7 - 47",
                            [](Historie& h) {
                              auto& t = static_cast<KazdaZmena&>(h);
                              QTest::mouseClick(t.prvek<QPushButton>("Button1"), Qt::LeftButton);
                            }},
                      Zmena{"Load", "Načíst postavu: elf.kex",
                            [](Historie& h) {
                              auto& t = static_cast<KazdaZmena&>(h);
                              TPostava jina{};
                              ConstantDice kostky(4);
                              NovaPostava(jina, Elf, Kouzelnik, kostky, FixedDayClock(0));
                              ASSERT_EQ(UlozPostavu(jina, ui::filePath(t.soubor("elf.kex"))), ioOk);
                              t.odpovedSouboru(t.soubor("elf.kex"));
                              t.klavesa(Qt::Key_F3);
                            }},
                      Zmena{"Name", "Jméno: Žofie",
                            [](Historie& h) {
                              auto* edit = static_cast<KazdaZmena&>(h).prvek<QLineEdit>("Edit1");
                              edit->setFocus();
                              edit->selectAll();
                              napis(edit, QStringLiteral("Žofie"));
                            }},
                      Zmena{"Alignment", "Přesvědčení: Zákonně dobré",
                            [](Historie& h) {
                              auto* presved = static_cast<KazdaZmena&>(h).prvek<QComboBox>("presved");
                              presved->setFocus();
                              QTest::keyClick(presved, presved->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
                            }},
                      Zmena{"Sex", "Pohlaví: Ženské",
                            [](Historie& h) {
                              auto* pohlav = static_cast<KazdaZmena&>(h).prvek<QComboBox>("pohlav");
                              pohlav->setFocus();
                              QTest::keyClick(pohlav, pohlav->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
                            }}),
    [](const auto& info) { return std::string(info.param.test); });

TEST_F(Historie, TypingIsOneStepPerEditingRunAndCtrlZInTheBoxUndoesTheCharacter) {
  auto* edit = prvek<QLineEdit>("Edit1");
  edit->setFocus();
  edit->selectAll();
  napis(edit, QStringLiteral("Ab"));
  klavesa(Qt::Key_Tab);  // the run ends as the box loses the focus
  edit->setFocus();
  edit->end(false);
  napis(edit, QStringLiteral("c"));
  ASSERT_EQ(okno->postava().jmeno.text(), "Abc");

  klavesa(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(edit->text(), QStringLiteral("Ab"));
  EXPECT_EQ(okno->postava().jmeno.text(), "Ab");
  klavesa(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(edit->text(), QStringLiteral("Bezejmenný"));
  EXPECT_FALSE(akce("Zpet1")->isEnabled()) << "two runs, two steps";
  EXPECT_EQ(QApplication::focusWidget(), edit);
  klavesa(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(edit->text(), QStringLiteral("Ab"));
}

TEST_F(Historie, TheHistoryWindowBesideTheSheetReadsAsALogAndReturnsToAClickedStep) {
  QTest::mouseClick(prvek<QPushButton>("BitBtn2"), Qt::LeftButton);
  const TPostava poPrvnim = okno->postava();
  QTest::mouseClick(prvek<QPushButton>("BitBtn1"), Qt::LeftButton);
  QTest::mouseClick(prvek<QPushButton>("BitBtn2"), Qt::LeftButton);
  auto* edit = prvek<QLineEdit>("Edit1");
  edit->setFocus();
  edit->selectAll();
  napis(edit, QStringLiteral("Stráž"));  // one step that names the whole new name

  okno->move(10, 110);  // room on the right of the test's small screen
  QDialog* okenko = oknoHistorie();
  EXPECT_FALSE(okenko->frameGeometry().intersects(okno->frameGeometry())) << "not over the sheet's values";
  EXPECT_EQ(okenko->frameGeometry().left(), okno->frameGeometry().right() + 1);
  EXPECT_EQ(okenko->frameGeometry().top(), okno->frameGeometry().top());
  auto* seznam = okenko->findChild<QUndoView*>();
  QStringList log;
  for (int i = 0; i < seznam->model()->rowCount(); ++i) log << seznam->model()->index(i, 0).data().toString();
  EXPECT_EQ(log, (QStringList{QStringLiteral("Začátek"), QStringLiteral("Zvyš úroveň 1 → 2"),
                              QStringLiteral("Opakuj hod (VX 34 → 14)"), QStringLiteral("Zvyš úroveň 1 → 2"),
                              QStringLiteral("Jméno: Stráž")}));

  QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {}, seznam->visualRect(seznam->model()->index(1, 0)).center());
  EXPECT_TRUE(StejnaPostava(okno->postava(), poPrvnim));
  EXPECT_EQ(text("show_urov"), QStringLiteral("2"));
  EXPECT_EQ(zpet(), QStringLiteral("Zpět: Zvyš úroveň 1 → 2"));
  EXPECT_EQ(znovu(), QStringLiteral("Znovu: Opakuj hod (VX 34 → 14)"));
}

TEST_F(Historie, TheHistoryWindowOpensOnTheLeftWhereTheScreenHasNoRoomOnTheRight) {
  const QRect desktop = okno->screen()->availableGeometry();
  okno->move(desktop.right() - okno->frameGeometry().width(), 110);
  QDialog* okenko = oknoHistorie();
  EXPECT_EQ(okenko->frameGeometry().right() + 1, okno->frameGeometry().left());
}

TEST_F(Historie, TypingTextAndDeletingItIsNoStepAndLeavesNoByteOfItInTheFile) {
  const QString pred = slozka.filePath(QStringLiteral("pred.kex"));
  const QString po = slozka.filePath(QStringLiteral("po.kex"));
  odpovedSouboru(pred);
  klavesa(Qt::Key_F2);
  auto* edit = prvek<QLineEdit>("Edit1");
  edit->setFocus();
  edit->end(false);
  napis(edit, QStringLiteral("XYZ"));
  for (int i = 0; i < 3; ++i) QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_FALSE(akce("Zpet1")->isEnabled()) << zpet().toStdString();
  odpovedSouboru(po);
  klavesa(Qt::Key_F2);
  EXPECT_EQ(obsah(po), obsah(pred));
}

TEST_F(Historie, KeepsTheLastThousandSteps) {
  auto* pohlav = prvek<QComboBox>("pohlav");
  pohlav->setFocus();
  for (int i = 0; i < 1005; ++i) QTest::keyClick(pohlav, i % 2 ? Qt::Key_Up : Qt::Key_Down);
  EXPECT_EQ(okno->findChild<QUndoStack*>()->count(), 1000);
}

}  // namespace
}  // namespace kex::testing
