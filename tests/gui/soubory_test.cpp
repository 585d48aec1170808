// Save, load and export through their dialogs, and the error box when they fail.
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstring>

#include "engine/generovani.h"
#include "files/soubor.h"
#include "model/cp1250.h"
#include "tests/support/dice.h"
#include "tests/support/okno.h"
#include "tests/support/temp_folder.h"
#include "ui/filedialog.h"
#include "ui/start.h"
#include "ui/text.h"

namespace kex::testing {
namespace {

// Saves, loads and exports characters as a user would, by key, command line or dropped file, and
// checks the bytes on disk, the character in the window and the error boxes. The Soubory fixture
// brings a temporary folder and constant dice, and its command method sets the dialog's answer
// before pressing the key. The fixtures derived from it add a table of failures, the start-up
// argument, the dialogs worked through their own widgets, and drag and drop. Many tests write the
// character with UlozPostavu first, so that loading is checked without going through the save
// dialog.
QByteArray obsah(const QString& soubor) { return QByteArray::fromStdString(readBytes(ui::filePath(soubor))); }

class Soubory : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(slozka.isValid());
    openWindow(std::make_unique<ConstantDice>(2));
  }

  QString soubor(const char* jmeno) const { return slozka.filePath(QString::fromLatin1(jmeno)); }

  // The file dialog of the command on `key` answered with `path`.
  void command(Qt::Key key, const QString& path) {
    // The answer has to be set first, because the dialog is opened and answered while the key
    // press is being handled.
    answerFileDialog(path);
    pressKey(key);
  }

  // The folder and its files are deleted when the fixture is destroyed, so each test starts with
  // an empty one.
  QTemporaryDir slozka;
};

TEST_F(Soubory, SavesLoadsAndExportsTheCharacter) {
  newCharacter(Elf, Kouzelnik);
  const TPostava ulozena = mainWindow->postava();
  command(Qt::Key_F2, soubor("elf.kex"));
  const QByteArray bajty = obsah(soubor("elf.kex"));
  ASSERT_EQ(bajty.size(), 508);
  // The file is the record in memory byte for byte. The layout of TPostava is therefore the file
  // format, and moving or resizing a field would make existing files unreadable.
  EXPECT_EQ(std::memcmp(bajty.constData(), &ulozena, 508), 0);

  // Changes the character after the save, so that the load below has something to restore.
  findControl<QLineEdit>("Edit1")->setText(QStringLiteral("Jiný"));
  ASSERT_FALSE(StejnaPostava(mainWindow->postava(), ulozena));
  command(Qt::Key_F3, soubor("elf.kex"));
  EXPECT_TRUE(StejnaPostava(mainWindow->postava(), ulozena));
  EXPECT_EQ(findControl<QLineEdit>("Edit1")->text(), QStringLiteral("Bezejmenný"));

  command(Qt::Key_F4, soubor("elf.txt"));
  const QByteArray text = obsah(soubor("elf.txt"));
  // The export is text in code page 1250 with CRLF line ends, so the expected heading is encoded
  // before the bytes are compared.
  EXPECT_TRUE(text.startsWith(QByteArray::fromStdString(cp1250::encode("Záznam o postavě"))));
  EXPECT_EQ(text.count("\r\n"), 13);

  // One dialog for each command, in the order of the keys F2, F3 and F4.
  EXPECT_EQ(askedDialogs,
            (std::vector<QString>{QStringLiteral("SDiag"), QStringLiteral("LDiag"), QStringLiteral("ExportD")}));
  EXPECT_TRUE(errorBoxes.empty());
}

TEST_F(Soubory, LoadBeforeAnyCharacterEnablesTheCommands) {
  TPostava p{};
  ConstantDice kostky(3);
  NovaPostava(p, Elf, Kouzelnik, kostky, FixedDayClock(0));
  ASSERT_EQ(UlozPostavu(p, ui::filePath(soubor("elf.kex"))), ioOk);

  command(Qt::Key_F3, soubor("elf.kex"));
  EXPECT_TRUE(StejnaPostava(mainWindow->postava(), p));
  EXPECT_EQ(text("show_rasa"), QStringLiteral("Elf"));
  // All of these are disabled in a window without a character, so a load alone must enable them,
  // just as creating a character does.
  for (const char* w : {"Edit1", "presved", "pohlav", "BitBtn1", "BitBtn2", "Button1"})
    EXPECT_TRUE(findControl(w)->isEnabled()) << w;
  for (const char* a : {"SaveChar1", "Export1", "Reroll1", "Levelup1"}) EXPECT_TRUE(findAction(a)->isEnabled()) << a;
}

TEST_F(Soubory, ACodeTheListsHaveNoItemForShowsAQuestionMark) {
  TPostava p{};
  ConstantDice kostky(3);
  NovaPostava(p, Elf, Kouzelnik, kostky, FixedDayClock(0));
  // Neither list has an item for these codes. With index -1 a combo box shows its placeholder,
  // here a question mark. The comparison at the end proves that filling in the lists does not
  // write a replacement code back into the character.
  p.presvedceni = 9;
  p.pohlavi = 7;
  ASSERT_EQ(UlozPostavu(p, ui::filePath(soubor("divna.kex"))), ioOk);

  command(Qt::Key_F3, soubor("divna.kex"));
  for (const char* w : {"presved", "pohlav"}) {
    EXPECT_EQ(findControl<QComboBox>(w)->currentIndex(), -1) << w;
    EXPECT_EQ(findControl<QComboBox>(w)->placeholderText(), QStringLiteral("?")) << w;
  }
  EXPECT_TRUE(StejnaPostava(mainWindow->postava(), p));
}

// One row of the failure table: the state before the command, the key that starts it, the file it
// is given and the message expected. The nazev field also becomes the end of the test's name, so
// it must be unique and hold only letters, digits and underscores.
struct Selhani {
  const char* nazev;
  bool sPostavou;  // a character exists before the command
  Qt::Key pressKey;
  const char* soubor;  // in the test folder; "short.kex" holds 10 bytes
  const char* zprava;
};

// GoogleTest finds this function through the namespace of Selhani and prints the name of the row;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const Selhani& s, std::ostream* os) { *os << s.nazev; }

// Joins the file fixture to the parameter interface, so the test body can use both command and
// GetParam.
class SelhanySoubor : public Soubory, public ::testing::WithParamInterface<Selhani> {};

TEST_P(SelhanySoubor, ShowsTheErrorBoxAndChangesNothing) {
  QFile kratky(soubor("short.kex"));
  ASSERT_TRUE(kratky.open(QIODevice::WriteOnly));
  // 10 bytes are fewer than the 508 of a record, so the read runs out of file.
  kratky.write(QByteArray(10, 'x'));
  kratky.close();
  if (GetParam().sPostavou) newCharacter(Elf, Kouzelnik);
  // Taken after the optional creation and before the command, so it is the state that a failed
  // command has to leave behind.
  const TPostava pred = mainWindow->postava();
  const QString rasa = text("show_rasa");

  command(GetParam().pressKey, soubor(GetParam().soubor));

  // An ASSERT, because the lines below index the first box and must not run when there is none.
  ASSERT_EQ(errorBoxes.size(), 1u);
  EXPECT_EQ(errorBoxes[0].title, QStringLiteral("Kex - Generátor Postav"));
  EXPECT_EQ(errorBoxes[0].text, QString::fromLatin1(GetParam().zprava));
  EXPECT_EQ(errorBoxes[0].icon, QMessageBox::Critical);
  EXPECT_EQ(errorBoxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  EXPECT_TRUE(StejnaPostava(mainWindow->postava(), pred));
  EXPECT_EQ(text("show_rasa"), rasa);
  // A failure must neither enable nor disable anything: in the row LoadShortFileAtStart the button
  // stays disabled, in the others it stays enabled.
  EXPECT_EQ(findControl("BitBtn1")->isEnabled(), GetParam().sPostavou);
  EXPECT_EQ(findAction("SaveChar1")->isEnabled(), GetParam().sPostavou);
}

// The first macro argument, the prefix, is left empty, so the names read
// SelhanySoubor.ShowsTheErrorBoxAndChangesNothing/LoadShortFile and so on.
INSTANTIATE_TEST_SUITE_P(
    , SelhanySoubor,
    ::testing::Values(Selhani{"LoadShortFile", true, Qt::Key_F3, "short.kex", "Read beyond end of file."},
                      Selhani{"LoadShortFileAtStart", false, Qt::Key_F3, "short.kex", "Read beyond end of file."},
                      Selhani{"LoadMissingFile", true, Qt::Key_F3, "missing.kex", "File not found."},
                      Selhani{"SaveIntoMissingFolder", true, Qt::Key_F2, "missing/x.kex", "File not found."},
                      Selhani{"ExportIntoMissingFolder", true, Qt::Key_F4, "missing/x.txt", "File not found."}),
    [](const auto& info) { return std::string(info.param.nazev); });

TEST_F(Soubory, ALoadedLongNameIsShownAndKeptWholeButTypingCannotLengthenIt) {
  TPostava p{};
  ConstantDice kostky(3);
  NovaPostava(p, Elf, Kouzelnik, kostky, FixedDayClock(0));
  const QString dlouhe = QStringLiteral("Přemysl Oráč z Dlouhé Lhoty nad Úpou a b");
  ASSERT_EQ(dlouhe.size(), 40);
  // Code page 1250 takes one byte for each character, so the 40 characters become 40 bytes.
  p.jmeno.assign(ui::toCp1250(dlouhe));
  p.jmeno.delka = 45;  // a length byte beyond the capacity, as only a file can bring
  ASSERT_EQ(UlozPostavu(p, ui::filePath(soubor("dlouhy.kex"))), ioOk);

  command(Qt::Key_F3, soubor("dlouhy.kex"));
  auto* edit = findControl<QLineEdit>("Edit1");
  // The length byte says 45, but the box shows the 40 characters that are there, so reading the
  // name must stop at its capacity.
  EXPECT_EQ(edit->text(), dlouhe);
  // The long name must not widen the box.
  EXPECT_EQ(edit->width(), 121);
  EXPECT_TRUE(StejnaPostava(mainWindow->postava(), p)) << "showing the name changes no byte of the record";

  edit->setFocus();
  // Moves the cursor behind the last character, where a typed x would be appended.
  QTest::keyClick(edit, Qt::Key_End);
  QTest::keyClicks(edit, QStringLiteral("x"));
  EXPECT_EQ(edit->text(), dlouhe);
  // Above the limit typing adds nothing, also after a character was deleted.
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, QStringLiteral("y"));
  // Backspace leaves 40 - 1 = 39 characters, which still leaves no room for the y. The deletion
  // itself does reach the character, as the next line checks.
  EXPECT_EQ(edit->text(), dlouhe.left(39));
  EXPECT_EQ(mainWindow->postava().jmeno.text(), ui::toCp1250(dlouhe.left(39)));
}

// `kex FILE`: the file is loaded once the window has painted, as F3 with that file would.
class SouborZPrikazoveRadky : public Soubory {
 protected:
  // The window's first paint, as the event loop brings it after start-up.
  void vykresli() {
    // The call to repaint paints at once, and the wait then lets the event loop run, so that work
    // put off until after the paint is done before the method returns.
    mainWindow->centralWidget()->repaint();
    QTest::qWait(0);
  }
};

TEST_F(SouborZPrikazoveRadky, IsLoadedAfterTheFirstPaintAndOfferedAgainByLoad) {
  TPostava p{};
  ConstantDice kostky(3);
  NovaPostava(p, Elf, Kouzelnik, kostky, FixedDayClock(0));
  ASSERT_EQ(UlozPostavu(p, ui::filePath(soubor("elf.kex"))), ioOk);

  ::testing::internal::CaptureStderr();
  // Only the first argument is taken as a file. The rest are named on stderr, and -x is listed
  // there like any other argument, not read as an option.
  ui::handleArguments(*mainWindow, {soubor("elf.kex"), QStringLiteral("druhy.kex"), QStringLiteral("-x")});
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "kex: ignoring the arguments after the file: druhy.kex -x\n");
  EXPECT_FALSE(findAction("SaveChar1")->isEnabled()) << "nothing is loaded before the window has painted";

  vykresli();
  EXPECT_TRUE(StejnaPostava(mainWindow->postava(), p));
  EXPECT_EQ(text("show_rasa"), QStringLiteral("Elf"));
  for (const char* a : {"SaveChar1", "Export1", "Reroll1", "Levelup1"}) EXPECT_TRUE(findAction(a)->isEnabled()) << a;
  EXPECT_TRUE(errorBoxes.empty());
  // The path came from the command line, so the load must not open a dialog.
  EXPECT_TRUE(askedDialogs.empty());

  QStringList nabizeno;
  // Notes the file the dialog has preselected and then cancels, so this F3 loads nothing.
  ui::FileDialog::testAnswer = [&](ui::FileDialog& d) -> std::optional<QString> {
    nabizeno = d.selectedFiles();
    return std::nullopt;
  };
  pressKey(Qt::Key_F3);
  EXPECT_EQ(nabizeno, QStringList{soubor("elf.kex")});
}

TEST_F(SouborZPrikazoveRadky, ThatFailsShowsTheErrorBoxAndLeavesTheWindowUsable) {
  ::testing::internal::CaptureStderr();
  ui::handleArguments(*mainWindow, {soubor("missing.kex")});
  // A file that cannot be loaded is reported in the error box after the paint, not on stderr.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  vykresli();
  ASSERT_EQ(errorBoxes.size(), 1u);
  EXPECT_EQ(errorBoxes[0].text, QStringLiteral("File not found."));
  EXPECT_FALSE(findAction("SaveChar1")->isEnabled());
  EXPECT_FALSE(findControl("BitBtn1")->isEnabled());

  newCharacter(Elf, Kouzelnik);
  EXPECT_EQ(text("show_rasa"), QStringLiteral("Elf"));
}

// The dialogs themselves, answered through their file-name box.
class SouborovyDialog : public Soubory {
 protected:
  // With no test answer set, the dialog itself comes up and whenShown can work on it. The hook is
  // cleared after the base set-up, so that nothing done there can leave an answer in place.
  void SetUp() override {
    Soubory::SetUp();
    ui::FileDialog::testAnswer = nullptr;
  }

  // Fills in the file name and accepts it, as Enter in the name box would.
  static void zvolSoubor(QDialog& d, const QString& soubor) {
    d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(soubor);
    // The dialog may refuse the name and stay open, so a caller that cares checks isVisible
    // afterwards.
    QMetaObject::invokeMethod(&d, "accept");
  }
};

TEST_F(SouborovyDialog, SaveAddsTheExtensionAndRefusesAMissingFolder) {
  newCharacter(Elf, Kouzelnik);
  bool odmitnuto = false;
  // Registered before the key press, because pressKey returns only after the modal dialog has
  // closed. The same order holds for every whenShown in these tests.
  whenShown(QStringLiteral("SDiag"), [&](QDialog& d) {
    auto& dialog = static_cast<QFileDialog&>(d);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Zvolte umístění a název souboru, do nějž bude postava uložena"));
    EXPECT_EQ(dialog.nameFilters(), QStringList{QStringLiteral("Soubor s postavou (*.kex)")});
    EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("kex"));
    EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    // No file has been used yet, so the dialog starts in the folder of the program.
    EXPECT_EQ(QDir(dialog.directory()), QDir(QCoreApplication::applicationDirPath()));
    // The warning comes up inside the call that accepts the name, so its handler has to be in
    // place before zvolSoubor and has to close the box.
    whenShown(QStringLiteral("ChybiSlozka"), [](QDialog& varovani) {
      // Its picture is named for a screen reader.
      auto* obrazek = varovani.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
      EXPECT_TRUE(obrazek != nullptr && obrazek->accessibleName() == QStringLiteral("Upozornění"));
      varovani.close();
    });
    zvolSoubor(d, soubor("missing/x"));
    odmitnuto = d.isVisible();
    // The same dialog then takes a name in a folder that exists. The name has no extension, so the
    // default suffix turns bez_pripony into bez_pripony.kex, the file read below.
    zvolSoubor(d, soubor("bez_pripony"));
  });
  pressKey(Qt::Key_F2);
  EXPECT_TRUE(odmitnuto);
  EXPECT_EQ(obsah(soubor("bez_pripony.kex")).size(), 508);
}

TEST_F(SouborovyDialog, LoadOffersTheLastChosenFileAgain) {
  newCharacter(Elf, Kouzelnik);
  // Written without the save dialog, so only the load that follows can make the program remember
  // this file.
  ASSERT_EQ(UlozPostavu(mainWindow->postava(), ui::filePath(soubor("a.kex"))), ioOk);
  whenShown(QStringLiteral("LDiag"), [&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Najděte soubor s postavou"));
    EXPECT_EQ(static_cast<QFileDialog&>(d).fileMode(), QFileDialog::ExistingFile);
    zvolSoubor(d, soubor("a.kex"));
  });
  pressKey(Qt::Key_F3);
  QStringList nabizene;
  QDir otevrena;
  whenShown(QStringLiteral("LDiag"), [&](QDialog& d) {
    // The values are copied out while the dialog is open and compared after it has closed.
    nabizene = static_cast<QFileDialog&>(d).selectedFiles();
    otevrena = static_cast<QFileDialog&>(d).directory();
    d.close();
  });
  pressKey(Qt::Key_F3);
  EXPECT_EQ(nabizene, QStringList{soubor("a.kex")});
  EXPECT_EQ(otevrena, QDir(slozka.path())) << "in the folder of the last file";
  EXPECT_TRUE(errorBoxes.empty());
}

TEST_F(SouborovyDialog, ATypedPathLeavesNothingOfTheDialogOnTheScreen) {
  newCharacter(Elf, Kouzelnik);
  // Two names that begin with "al", so the completion list has entries to show for what is typed
  // below.
  for (const char* jmeno : {"alfa.kex", "alfa2.kex"})
    ASSERT_EQ(UlozPostavu(mainWindow->postava(), ui::filePath(soubor(jmeno))), ioOk);
  bool nabidl = false;
  whenShown(QStringLiteral("LDiag"), [&](QDialog& d) {
    auto* jmeno = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    jmeno->setFocus();
    // Sent as key presses, because setting the text from code does not bring up the completion
    // list.
    QTest::keyClicks(jmeno, slozka.path() + QStringLiteral("/al"));
    nabidl = QTest::qWaitFor([&] { return jmeno->completer()->popup()->isVisible(); }, WaitBoundMs);
    // The dialog takes the typed path while its completion list is still shown.
    jmeno->setText(slozka.filePath(QStringLiteral("alfa.kex")));
    QMetaObject::invokeMethod(&d, "accept");
    // A dialog left open would keep pressKey from returning, so it is reported and closed here and
    // the test fails instead of hanging.
    if (d.isVisible()) {
      ADD_FAILURE() << "the dialog did not take " << jmeno->text().toStdString();
      d.reject();
    }
  });
  pressKey(Qt::Key_F3);
  EXPECT_TRUE(nabidl) << "the completion list was shown while typing";
  // The completion list is a top-level window of its own and could stay on the screen after its
  // dialog has gone.
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_TRUE(w == mainWindow.get() || !w->isVisible()) << w->metaObject()->className();
  // Keys go to the active window, so F1 is pressed only once the main window is active again.
  ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == mainWindow.get(); }, WaitBoundMs));
  EXPECT_TRUE(errorBoxes.empty());

  // The keys work at once: F1 opens the guide.
  bool pruvodce = false;
  whenShown(QStringLiteral("Form4"), [&](QDialog& d) {
    pruvodce = true;
    d.close();
  });
  pressKey(Qt::Key_F1);
  EXPECT_TRUE(pruvodce);
}

TEST_F(SouborovyDialog, SpeaksCzechAndWritesNoSettingsFile) {
  // Qt's file dialog normally keeps its history and view state in a settings file under this
  // folder. The folder must exist, or finding nothing in it would prove nothing.
  const QDir nastaveni(qEnvironmentVariable("XDG_CONFIG_HOME"));
  ASSERT_TRUE(nastaveni.exists());
  QString tlacitko, hledat;
  whenShown(QStringLiteral("LDiag"), [&](QDialog& d) {
    tlacitko = d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->text();
    hledat = d.findChild<QLabel*>(QStringLiteral("lookInLabel"))->text();
    d.close();
  });
  pressKey(Qt::Key_F3);
  EXPECT_EQ(tlacitko, QStringLiteral("&Otevřít"));
  EXPECT_EQ(hledat, QStringLiteral("Hledat v:"));
  EXPECT_TRUE(nastaveni.isEmpty()) << nastaveni.entryList().join(' ').toStdString();
}

// A character file dropped on the window loads as F3 loads it.
class Upusteni : public Soubory {
 protected:
  // Drags the file over the window; drops it if the window takes it.
  bool upust(const QString& cesta) {
    // The events only point to this data, so it has to live until both have been sent.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(cesta)});
    const QPoint kde = mainWindow->rect().center();
    QDragEnterEvent vstup(kde, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mainWindow.get(), &vstup);
    // As in a real drag, a window that refuses the file on entering gets no drop event.
    if (!vstup.isAccepted()) return false;
    QDropEvent upusteni(kde, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mainWindow.get(), &upusteni);
    // Lets the event loop run, so that anything the drop has queued is done before the caller
    // checks the result.
    QTest::qWait(0);
    return true;
  }
};

TEST_F(Upusteni, LoadsTheFileAndOffersItInTheLoadDialog) {
  TPostava p{};
  ConstantDice kostky(3);
  NovaPostava(p, Elf, Kouzelnik, kostky, FixedDayClock(0));
  // The extension is in capitals, so the window must accept it whatever its case.
  ASSERT_EQ(UlozPostavu(p, ui::filePath(soubor("elf.KEX"))), ioOk);

  ASSERT_TRUE(upust(soubor("elf.KEX")));
  EXPECT_TRUE(StejnaPostava(mainWindow->postava(), p));
  EXPECT_EQ(text("show_rasa"), QStringLiteral("Elf"));
  EXPECT_TRUE(findControl("BitBtn1")->isEnabled());

  // Answers with the file the dialog itself offers, like a user who accepts it unchanged.
  ui::FileDialog::testAnswer = [](ui::FileDialog& d) -> std::optional<QString> { return d.selectedFiles().first(); };
  TPostava jina = p;
  // Makes the character in the window differ from the file, so the reload can be seen.
  jina.uroven = 7;
  mainWindow->nastavPostavu(jina);
  pressKey(Qt::Key_F3);
  EXPECT_TRUE(StejnaPostava(mainWindow->postava(), p)) << "LDiag offers the dropped file";
}

TEST_F(Upusteni, ShowsTheErrorBoxOfALoadAndRefusesOtherFiles) {
  QFile kratky(soubor("short.kex"));
  ASSERT_TRUE(kratky.open(QIODevice::WriteOnly));
  kratky.write(QByteArray(10, 'x'));
  kratky.close();
  // The drop is accepted although the file is too short: its content is judged only by the load,
  // which then shows the box.
  ASSERT_TRUE(upust(soubor("short.kex")));
  ASSERT_EQ(errorBoxes.size(), 1u);
  EXPECT_EQ(errorBoxes[0].text, QStringLiteral("Read beyond end of file."));
  EXPECT_FALSE(findControl("BitBtn1")->isEnabled());

  // Refused on entering, so no load is tried and the count of boxes stays at one.
  EXPECT_FALSE(upust(soubor("elf.txt")));
  EXPECT_EQ(errorBoxes.size(), 1u);
}

}  // namespace
}  // namespace kex::testing
