// The file dialogs as the user reads them: whole columns, Czech sizes and dates, a sorted
// completion list, and every dialog opening in the last folder used.
#include <QAbstractItemView>
#include <QCompleter>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeView>

#include "tests/support/dice.h"
#include "tests/support/okno.h"
#include "ui/filedialog.h"

namespace kex::testing {
namespace {

// Runs the program's file dialog against a temporary folder of four 508-byte files and one
// subfolder. SetUp fills that folder before the window opens, and serazene holds the order in
// which both the detail view and the completion popup must list it; jmena reads either of them
// through its model. A folder is read in the background, so the tests wait for five rows before
// they compare names. The last test shows no dialog: it hooks the test answers and records the
// folder each dialog would open in.
class SouboroveDialogy : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(slozka.isValid());
    for (const char* jmeno : {"b10.kex", "zeta.kex", "B2.kex", "a.kex"}) {
      QFile f(slozka.filePath(QString::fromLatin1(jmeno)));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      // 508 bytes is the length of a saved character, which gives the size column a known text to
      // check.
      f.write(QByteArray(508, 'x'));
    }
    ASSERT_TRUE(QDir(slozka.path()).mkdir(QStringLiteral("zbroj")));
    openWindow(std::make_unique<ConstantDice>(2));
  }

  // The names as a view or list of the dialog shows them, from the top.
  static QStringList jmena(const QAbstractItemView* v, const QModelIndex& koren) {
    QStringList l;
    for (int i = 0; i < v->model()->rowCount(koren); ++i) l << v->model()->index(i, 0, koren).data().toString();
    return l;
  }

  // The subfolder comes first, then the files with case ignored and digits compared as numbers: B2
  // stands before b10 because 2 is less than 10, where a comparison by characters would put b10
  // first.
  const QStringList serazene{QStringLiteral("zbroj"), QStringLiteral("a.kex"), QStringLiteral("B2.kex"),
                             QStringLiteral("b10.kex"), QStringLiteral("zeta.kex")};
  QTemporaryDir slozka;
};

TEST_F(SouboroveDialogy, ShowWholeColumnsCzechSizesAndDatesAndSortedNames) {
  ui::FileDialog d(mainWindow.get(), "LDiag", ui::FileDialog::Kind::Open, QStringLiteral("Najděte soubor s postavou"),
                   QStringLiteral("Soubor s postavou|*.kex"), QStringLiteral("kex"));
  d.setViewMode(QFileDialog::Detail);
  d.setDirectory(slozka.path());
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, WaitBoundMs));
  auto* seznam = d.findChild<QTreeView*>(QStringLiteral("treeView"));
  ASSERT_NE(seznam, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return jmena(seznam, seznam->rootIndex()).size() == 5; }, WaitBoundMs));
  EXPECT_EQ(jmena(seznam, seznam->rootIndex()), serazene);

  // Row 1 is a.kex, because the subfolder takes row 0. In the file model column 1 is the size and
  // column 3 the time of the last change.
  const QModelIndex a = seznam->model()->index(1, 0, seznam->rootIndex());
  const QDateTime zmena = QFileInfo(slozka.filePath(QStringLiteral("a.kex"))).lastModified();
  EXPECT_EQ(a.siblingAtColumn(3).data().toString(),
            QLocale(QLocale::Czech, QLocale::CzechRepublic).toString(zmena, QLocale::ShortFormat));
  EXPECT_EQ(a.siblingAtColumn(1).data().toString(), QStringLiteral("508 bajty"));
  // A section narrower than its size hint would cut the text off. The cast is needed because
  // QTreeView makes sizeHintForColumn protected, while the base class has it public.
  for (int sloupec = 1; sloupec <= 3; ++sloupec)
    EXPECT_GE(seznam->header()->sectionSize(sloupec),
              static_cast<QAbstractItemView*>(seznam)->sizeHintForColumn(sloupec))
        << "column " << sloupec;
  d.close();
}

TEST_F(SouboroveDialogy, TheFirstCompletionListOfAFolderIsSorted) {
  ui::FileDialog d(mainWindow.get(), "LDiag", ui::FileDialog::Kind::Open, QStringLiteral("Najděte soubor s postavou"),
                   QStringLiteral("Soubor s postavou|*.kex"), QStringLiteral("kex"));
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, WaitBoundMs));
  auto* jmeno = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(jmeno, nullptr);
  jmeno->setFocus();
  // The slash at the end asks the completer for the contents of the folder, not for names that
  // match the folder itself.
  typeText(jmeno, slozka.path() + QLatin1Char('/'));  // a folder the dialog has not shown yet
  QCompleter* doplneni = jmeno->completer();
  ASSERT_NE(doplneni, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return doplneni->popup()->isVisible(); }, WaitBoundMs))
      << "the list comes up once the folder has been read";
  QAbstractItemView* nabidka = doplneni->popup();
  // The popup can be visible before the whole folder is in its model, so the rows are waited for
  // separately.
  ASSERT_TRUE(QTest::qWaitFor([&] { return jmena(nabidka, nabidka->rootIndex()).size() == 5; }, WaitBoundMs));
  EXPECT_EQ(jmena(nabidka, nabidka->rootIndex()), serazene);
  d.close();
}

TEST_F(SouboroveDialogy, EveryDialogOpensInTheLastFolderUsed) {
  newCharacter(Elf, Kouzelnik);
  std::vector<std::pair<QString, QString>> otevreno;  // each dialog and its folder
  ui::FileDialog::testAnswer = [&](ui::FileDialog& d) -> std::optional<QString> {
    otevreno.emplace_back(d.objectName(), QDir(d.directory()).absolutePath());
    return std::nullopt;
  };
  // Dialogs that take several files have a hook of their own. Both hooks append to one list, so
  // the order of all four commands is checked too.
  ui::FileDialog::testAnswerMany = [&](ui::FileDialog& d) {
    otevreno.emplace_back(d.objectName(), QDir(d.directory()).absolutePath());
    return QStringList();
  };
  const QString tam = QDir(slozka.path()).absolutePath();
  // This load goes through no dialog, yet its folder must become the starting folder of all the
  // dialogs below.
  mainWindow->NactiSoubor(slozka.filePath(QStringLiteral("a.kex")));  // from the command line, say
  for (const char* prikaz : {"ExportPdf1", "TiskSouboru1", "SaveChar1", "Export1"}) findAction(prikaz)->trigger();
  // The hook is static and its lambda refers to the local otevreno, so it must not outlive this
  // test.
  ui::FileDialog::testAnswerMany = nullptr;
  EXPECT_EQ(otevreno, (std::vector<std::pair<QString, QString>>{
                          {"ExportPdfD", tam}, {"TiskD", tam}, {"SDiag", tam}, {"ExportD", tam}}));
}

}  // namespace
}  // namespace kex::testing
