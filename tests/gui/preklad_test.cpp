// The windows in English, by the program's translation; in Czech, its own language, without it.
#include <QComboBox>
#include <QGroupBox>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QTranslator>
#include <optional>
#include <string>
#include <vector>

#include "engine/nazvy.h"
#include "formats/module.h"
#include "model/konst.h"
#include "print/karta.h"
#include "print/pravidla.h"
#include "tests/support/okno.h"
#include "ui/filedialog.h"
#include "ui/modalwindow.h"
#include "ui/start.h"
#include "ui/tisk.h"

namespace kex::testing {
namespace {

// Opens the windows with the English translator installed, reads what they show and compares it
// with the Czech texts or with fixed English ones. The tests with a window install the translator
// first and open the window after it, so that its texts are already looked up in English. The
// fixture holds the translator for as long as Qt may use it. Two tests do without a window: one
// asks the translator directly for the names of the rules, the other runs the choice of the
// language over a table of command lines.
struct Text {
  QString where;
  QString text;
};

// Every text the main window and its dialogs show or give a screen reader, in the order the
// widgets were made. The radio buttons name the races and classes, the names of the rules.
std::vector<Text> textsOf(QMainWindow& mainWindow) {
  std::vector<Text> texts;
  const auto add = [&](const QObject* o, const char* what, const QString& text) {
    // Empty texts are left out. A text that is there in one language and empty in the other
    // therefore makes the two lists differ in length or in their places, and the comparison
    // notices it.
    if (!text.isEmpty()) texts.push_back({o->objectName() + QLatin1Char('.') + QLatin1String(what), text});
  };
  add(&mainWindow, "windowTitle", mainWindow.windowTitle());
  for (const QMenu* menu : mainWindow.menuBar()->findChildren<QMenu*>()) {
    add(menu, "title", menu->title());
    for (const QAction* a : menu->actions()) add(a, "text", a->text());
  }
  // The search goes down through all levels and includes the dialogs, which are children of the
  // main window. The main window isn't its own child, so its title was added separately.
  for (const QWidget* w : mainWindow.findChildren<QWidget*>()) {
    if (qobject_cast<const QRadioButton*>(w) != nullptr) continue;
    if (w->isWindow()) add(w, "windowTitle", w->windowTitle());
    if (const auto* l = qobject_cast<const QLabel*>(w)) add(w, "text", l->text());
    if (const auto* b = qobject_cast<const QPushButton*>(w)) add(w, "text", b->text());
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) add(w, "title", g->title());
    if (const auto* m = qobject_cast<const QPlainTextEdit*>(w)) add(w, "text", m->toPlainText());
    add(w, "toolTip", w->toolTip());
    add(w, "accessibleName", w->accessibleName());
    add(w, "accessibleDescription", w->accessibleDescription());
  }
  return texts;
}

class Preklad : public WindowTest {
 protected:
  void anglicky() {
    anglictina_ = ui::translation(QStringLiteral("en"));
    // An ASSERT in a helper leaves only the helper; the test that called it goes on, with the
    // failure recorded.
    ASSERT_NE(anglictina_, nullptr);
    QCoreApplication::installTranslator(anglictina_.get());
  }

  void TearDown() override {
    // The base cleans up first, while the translator is still installed. A test that ran only in
    // Czech has a null pointer here and nothing to remove.
    WindowTest::TearDown();
    if (anglictina_) QCoreApplication::removeTranslator(anglictina_.get());
  }

  // Qt keeps just a pointer to an installed translator and doesn't own it, so it has to live here
  // until it is removed.
  std::unique_ptr<QTranslator> anglictina_;
};

// Each text differs from its Czech source, except the words the two languages share.
TEST_F(Preklad, EveryTextOfTheWindowsIsTranslated) {
  // The odds window is built when first opened.
  openWindow(std::make_unique<SystemRandom>());
  findAction("Sance1")->trigger();
  // Text holds its own strings, so this list outlives the window that is destroyed on the next
  // line.
  const std::vector<Text> cesky = textsOf(*mainWindow);
  mainWindow.reset();
  anglicky();
  openWindow(std::make_unique<SystemRandom>());
  findAction("Sance1")->trigger();
  const std::vector<Text> anglicky = textsOf(*mainWindow);

  // The loop uses one index for both lists, so different lengths must end the test here.
  ASSERT_EQ(anglicky.size(), cesky.size());
  const QStringList spolecne{QStringLiteral("Program"), QStringLiteral("X"), QStringLiteral("Charisma:"),
                             QStringLiteral("Charisma")};
  for (std::size_t i = 0; i < cesky.size(); ++i) {
    // The place is compared before the text: after a shift, each pair would differ anyway and
    // EXPECT_NE would pass for the wrong reason.
    ASSERT_EQ(anglicky[i].where, cesky[i].where);
    if (!spolecne.contains(cesky[i].text)) {
      EXPECT_NE(anglicky[i].text.toStdString(), cesky[i].text.toStdString()) << cesky[i].where.toStdString();
    }
  }
  EXPECT_EQ(mainWindow->windowTitle(), QStringLiteral("Kex Character Generator"));
  EXPECT_EQ(findAction("NewChar1")->text(), QStringLiteral("New character"));
  EXPECT_EQ(findControl<QPushButton>("BitBtn1")->text(), QStringLiteral("Reroll"));
  EXPECT_EQ(text("Label3"), QStringLiteral("Race:"));
  EXPECT_EQ(dialog("basics")->windowTitle(), QStringLiteral("Race and class"));
}

// What the commands show: the history's steps, the file dialogs, the print preview, the error
// box, the guide and the cards.
TEST_F(Preklad, TheCommandsSpeakEnglish) {
  anglicky();
  openWindow(std::make_unique<SystemRandom>());
  newCharacter(Clovek, Valecnik);
  newCharacter(Elf, Kouzelnik);
  EXPECT_EQ(findAction("Zpet1")->text(), QStringLiteral("Undo: New character: Elf, Wizard"));

  QString titulek;
  QStringList filtry;
  // One hook serves F3 and F4, and each dialog overwrites titulek and filtry. Without a value in
  // the answer no file is chosen, so the character from above stays for the card at the end.
  ui::FileDialog::testAnswer = [&](ui::FileDialog& d) -> std::optional<QString> {
    titulek = d.windowTitle();
    filtry = d.nameFilters();
    return std::nullopt;
  };
  pressKey(Qt::Key_F3);
  EXPECT_EQ(titulek, QStringLiteral("Find the character file"));
  EXPECT_EQ(filtry, QStringList{QStringLiteral("Character file (*.kex)")});
  pressKey(Qt::Key_F4);
  EXPECT_EQ(filtry,
            (QStringList{QStringLiteral("Notepad text files (*.txt)"), QStringLiteral("CSV table (*.csv)"),
                         QStringLiteral("JSON (*.json)"), QStringLiteral("JSON, an object per line (*.jsonl)")}));

  QString nahled;
  QStringList rozvrzeni;
  ui::testPreview = [&](QPrintPreviewDialog& d) {
    nahled = d.windowTitle();
    const auto* volba = d.findChild<QComboBox*>(QStringLiteral("Rozvrzeni"));
    // When the list isn't found, rozvrzeni stays empty and the comparison below fails instead of a
    // null pointer being used.
    for (int i = 0; volba != nullptr && i < volba->count(); ++i) rozvrzeni << volba->itemText(i);
  };
  pressKey(Qt::Key_P, Qt::ControlModifier);
  ui::testPreview = nullptr;
  EXPECT_EQ(nahled, QStringLiteral("Printing character cards"));
  EXPECT_EQ(rozvrzeni, (QStringList{QStringLiteral("4 A6 cards per page"), QStringLiteral("A character per whole page"),
                                    QStringLiteral("10 stat blocks per page")}));

  // The preview has just opened with the module, so the error expected now means that the folders
  // are searched again at each command. They are put back before the ASSERT, which could otherwise
  // leave the later tests without the module.
  const std::vector<std::filesystem::path> slozky = formats::testModuleFolders;
  formats::testModuleFolders = {"/nonexistent/kex"};
  pressKey(Qt::Key_P, Qt::ControlModifier);
  formats::testModuleFolders = slozky;
  ASSERT_EQ(errorBoxes.size(), 1u);
  EXPECT_EQ(errorBoxes[0].title, QStringLiteral("Kex - Character Generator"));
  EXPECT_TRUE(errorBoxes[0].text.startsWith(QStringLiteral("Printing needs the module kex-tisk")))
      << errorBoxes[0].text.toStdString();

  QString pruvodce;
  whenShown(QStringLiteral("Form4"), [&](QDialog& d) {
    pruvodce = d.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
    // Ends the modal dialog; without it the F1 below would not return.
    d.done(ui::mrOk);
  });
  pressKey(Qt::Key_F1);
  EXPECT_TRUE(pruvodce.startsWith(QStringLiteral("Welcome to the Kex Character Generator!")))
      << pruvodce.left(80).toStdString();

  // The card is made from the record and not from a widget, so its labels show that the translator
  // reaches the printed text as well.
  const print::CardText karta = print::cardText(mainWindow->postava());
  EXPECT_EQ(print::cardTitle(), "Character card");
  EXPECT_TRUE(karta.level.starts_with("level ")) << karta.level;
  EXPECT_EQ(karta.attributes[2].label, "Stamina");
  EXPECT_EQ(karta.hitPoints.label, "Hit points");
}

// The names of the rules' codes, looked up by their Czech text: the translation has one for each
// name the tables give, and for the sheet's words that are no number of magic points.
TEST(Pravidla, EveryNameOfTheTablesHasAnEnglishName) {
  const std::unique_ptr<QTranslator> anglictina = ui::translation(QStringLiteral("en"));
  ASSERT_NE(anglictina, nullptr);
  std::vector<std::string> nazvy;
  for (const auto nazev : {utf8::NazevRasy, utf8::NazevPovolani, utf8::NazevPresvedceni, utf8::NazevPohlavi}) {
    // kod is an int because a std::uint8_t would wrap from 255 to 0 and the loop would never end.
    // Codes outside a table give NeznamyNazev and are passed over.
    for (int kod = 0; kod < 256; ++kod)
      if (const std::string_view n = nazev(static_cast<std::uint8_t>(kod)); n != NeznamyNazev) nazvy.emplace_back(n);
  }
  for (const std::string_view zkratka : ZkratkyPresvedceni) nazvy.emplace_back(zkratka);
  for (const auto druh : {MagickeBody::Druh::Nema, MagickeBody::Druh::Ruzne, MagickeBody::Druh::Neznamo})
    nazvy.push_back(utf8::TextMagu({druh}));
  // QTranslator gives an empty string for a text it doesn't have. It takes a null-terminated text,
  // which a string_view doesn't promise, so the names were copied into std::string.
  for (const std::string& n : nazvy) EXPECT_FALSE(anglictina->translate(print::RulesContext, n.c_str()).isEmpty()) << n;
}

// The English window and its card name the race, the class and its specialisations, the lists'
// alignments and sexes and the magic points in English, and word the VX line's hint.
TEST_F(Preklad, TheRulesNamesAreEnglish) {
  anglicky();
  openWindow(std::make_unique<SystemRandom>());
  QStringList rasy;
  for (const QRadioButton* b : dialog("basics")->findChildren<QRadioButton*>()) rasy << b->text();
  EXPECT_TRUE(rasy.contains(QStringLiteral("Human")) && rasy.contains(QStringLiteral("Warrior")))
      << rasy.join(',').toStdString();
  newCharacter(Clovek, Valecnik);
  EXPECT_EQ(text("show_rasa"), QStringLiteral("Human"));
  EXPECT_EQ(text("show_povo"), QStringLiteral("Warrior"));
  EXPECT_EQ(text("show_mg"), QStringLiteral("none"));
  EXPECT_EQ(findControl<QComboBox>("presved")->itemText(0), QStringLiteral("LG"));
  EXPECT_EQ(findControl<QComboBox>("pohlav")->itemText(1), QStringLiteral("Female"));
  EXPECT_TRUE(findControl<QLabel>("show_totrel")->toolTip().startsWith(QStringLiteral("Range for this class: ")))
      << findControl<QLabel>("show_totrel")->toolTip().toStdString();

  // A new character is at level 1, so these clicks take it to level 5 without a question. The next
  // one, to level 6, opens the choice of specialisation and needs the handler set up before it.
  for (int i = 0; i < 4; ++i) QTest::mouseClick(findControl<QPushButton>("BitBtn2"), Qt::LeftButton);
  QStringList nabidka;
  whenShown(QStringLiteral("Form3"), [&](QDialog& d) {
    // Both offers are read before one is clicked, because the click ends the dialog. Button2 is
    // the second offer, so the sheet must then say Warrior-swordsman.
    for (const char* b : {"Button1", "Button2"}) nabidka << d.findChild<QPushButton*>(QString::fromLatin1(b))->text();
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
  });
  QTest::mouseClick(findControl<QPushButton>("BitBtn2"), Qt::LeftButton);
  EXPECT_EQ(nabidka, (QStringList{QStringLiteral("Warrior-fighter"), QStringLiteral("Warrior-swordsman")}));
  EXPECT_EQ(text("show_povo"), QStringLiteral("Warrior-swordsman"));

  const print::CardText karta = print::cardText(mainWindow->postava());
  EXPECT_EQ(karta.race, "Human");
  EXPECT_EQ(karta.specialisation, "Warrior-swordsman");
  EXPECT_EQ(karta.magic.count, "none");
  EXPECT_EQ(karta.sex, "Male");
  // The dice are random here, so the figures of the VX line vary and only its fixed words can be
  // compared.
  EXPECT_NE(karta.vx.find(" · better than "), std::string::npos) << karta.vx;
}

// Every text fits its control in either language: a button's and a radio button's text within
// its size, the menus within the window's width, and no two controls of a window over each
// other, with a character's values shown.
TEST_F(Preklad, TheTextsFitTheirControls) {
  // Czech comes first because it needs no translator; anglicky then installs one for the second
  // round.
  for (const bool english : {false, true}) {
    SCOPED_TRACE(english ? "en" : "cs");
    if (english) anglicky();
    openWindow(std::make_unique<SystemRandom>());
    newCharacter(Trpaslik, Hranicar);
    EXPECT_LE(mainWindow->menuBar()->sizeHint().width(), mainWindow->width());
    for (QWidget* klient : std::initializer_list<QWidget*>{mainWindow->centralWidget(), dialog("basics"),
                                                           dialog("Form3"), dialog("Form4"), dialog("Form5")}) {
      SCOPED_TRACE(klient->objectName().toStdString());
      // A label takes the size of its text when its window is shown.
      const auto misto = [](const QWidget* w) {
        // The dialogs are measured without being shown, so a label's geometry may not fit its text
        // yet. Its position with its sizeHint gives the place it will take.
        return qobject_cast<const QLabel*>(w) != nullptr ? QRect(w->pos(), w->sizeHint()) : w->geometry();
      };
      std::vector<QWidget*> prvky;
      // isHidden and not isVisible: the children of a dialog that isn't open are not visible, but
      // they are not hidden either. With isVisible the dialogs would have nothing to check.
      for (QWidget* w : klient->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden() && !w->isWindow()) prvky.push_back(w);
      for (std::size_t i = 0; i < prvky.size(); ++i) {
        const QWidget* w = prvky[i];
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_TRUE(klient->rect().contains(misto(w)));
        // The cast gives null when w isn't a push button, and the loop skips that entry. Radio
        // buttons sit deeper, inside their group, so they are searched for under w.
        std::vector<const QAbstractButton*> tlacitka{qobject_cast<const QPushButton*>(w)};
        for (const QRadioButton* b : w->findChildren<QRadioButton*>()) tlacitka.push_back(b);
        for (const QAbstractButton* b : tlacitka) {
          if (b == nullptr) continue;
          QStyleOptionButton o;
          o.initFrom(b);
          o.text = b->text();
          const bool prepinac = qobject_cast<const QRadioButton*>(b) != nullptr;
          // The style tells what is left for the text once the frame of a button or the circle of
          // a radio button is taken off. The full width of the button would let a text through
          // that is cut off on screen.
          const QRect obsah = b->style()->subElementRect(
              prepinac ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &o, b);
          EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), obsah.width()) << b->text().toStdString();
        }
        // Starting at i + 1 takes each pair once and never compares a control with itself.
        // Controls that only touch don't intersect: one over columns 0 to 9 and one over 10 to 19
        // pass.
        for (std::size_t j = i + 1; j < prvky.size(); ++j)
          EXPECT_FALSE(misto(w).intersects(misto(prvky[j]))) << prvky[j]->objectName().toStdString();
      }
    }
    mainWindow.reset();
    // Called by hand to end the round, and GoogleTest calls it once more after the test. With the
    // pointer reset below, that last call finds no translator to remove.
    TearDown();
    anglictina_.reset();
  }
}

// The option names the language and wins over the environment's KEX_LANG; the locale of the
// system plays no part; a language without a translation is an error naming what was asked.
TEST(Jazyk, IsTakenFromTheOptionOrKexLang) {
  struct Pripad {
    std::vector<const char*> argumenty;
    // Null means that the variable is unset, while an empty string sets it to nothing; both have
    // to lead to the default cs.
    const char* kexLang;
    QString jazyk;
    // The arguments that must remain after the program's name, in their order, once the option and
    // its value are taken out.
    std::vector<const char*> zbyle;
    // Null for a choice that succeeds, otherwise the whole message.
    const char* chyba;
  };
  const Pripad pripady[] = {
      {{}, nullptr, QStringLiteral("cs"), {}, nullptr},
      {{"postava.kex"}, "", QStringLiteral("cs"), {"postava.kex"}, nullptr},
      {{"--lang", "en", "postava.kex"}, nullptr, QStringLiteral("en"), {"postava.kex"}, nullptr},
      {{"postava.kex", "--lang=en"}, nullptr, QStringLiteral("en"), {"postava.kex"}, nullptr},
      {{}, "en", QStringLiteral("en"), {}, nullptr},
      {{"--lang", "cs"}, "en", QStringLiteral("cs"), {}, nullptr},
      {{"--lang", "de"}, nullptr, {}, {}, "--lang de: no such language; the program speaks cs, en"},
      {{"--lang=../kex_en"}, nullptr, {}, {}, "--lang ../kex_en: no such language; the program speaks cs, en"},
      {{"--lang"}, nullptr, {}, {}, "--lang needs a language: cs, en"},
      {{}, "xx", {}, {}, "KEX_LANG=xx: no such language; the program speaks cs, en"},
  };
  // An optional keeps an unset LANG apart from an empty one, so the end of the test can restore
  // either.
  const std::optional<QByteArray> lang =
      qEnvironmentVariableIsSet("LANG") ? std::optional(qgetenv("LANG")) : std::nullopt;
  // An English locale makes the first cases telling: they expect cs although the system asks for
  // English.
  qputenv("LANG", "en_US.UTF-8");
  for (const Pripad& p : pripady) {
    std::vector<char*> argv{const_cast<char*>("kex")};
    for (const char* a : p.argumenty) argv.push_back(const_cast<char*>(a));
    argv.push_back(nullptr);
    // The closing null isn't counted. For --lang en postava.kex the vector has 5 entries and argc
    // is 4; after the call argc must be 2, with postava.kex in argv[1] and null in argv[2].
    int argc = static_cast<int>(argv.size()) - 1;
    if (p.kexLang != nullptr)
      qputenv("KEX_LANG", p.kexLang);
    else
      qunsetenv("KEX_LANG");
    // The call changes argc and the entries of argv in place, so each case builds its own.
    const ui::LanguageChoice volba = ui::takeLanguage(argc, argv.data());
    SCOPED_TRACE(p.argumenty.empty() ? "(none)" : p.argumenty[0]);
    EXPECT_EQ(volba.language, p.jazyk);
    // fromUtf8 turns a null pointer into a null QString, which equals an empty one, so this line
    // also checks that a successful case reports no error.
    EXPECT_EQ(volba.error, QString::fromUtf8(p.chyba));
    if (p.chyba != nullptr) continue;
    // Guards the indexing below, which would run past the end if too few arguments were left.
    ASSERT_EQ(argc, static_cast<int>(p.zbyle.size()) + 1);
    for (std::size_t i = 0; i < p.zbyle.size(); ++i) EXPECT_STREQ(argv[i + 1], p.zbyle[i]);
    // The list has to end in null at its new length too, as the arguments of main do.
    EXPECT_EQ(argv[argc], nullptr);
  }
  qunsetenv("KEX_LANG");
  if (lang)
    qputenv("LANG", *lang);
  else
    qunsetenv("LANG");
}

}  // namespace
}  // namespace kex::testing
