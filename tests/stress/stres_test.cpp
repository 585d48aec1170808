// A seeded random sequence of user commands on the main window. After each command the record
// is checked against the rules and the shown sheet against a fresh evaluation of the record.
// KEX_STRESS_COMMANDS sets the number of commands (10000), KEX_STRESS_SEED the seed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "engine/list_postavy.h"
#include "files/export.h"
#include "model/konst.h"
#include "tests/support/bytes.h"
#include "tests/support/okno.h"
#include "tests/support/rules.h"
#include "tests/support/temp_folder.h"
#include "ui/Unit1.h"
#include "ui/look.h"
#include "ui/radiogroup.h"
#include "ui/text.h"

namespace kex::testing {
namespace {

constexpr int PocetSouboru = 5;  // the save slots the test writes and loads

long envNumber(const char* jmeno, long vychozi) {
  const char* v = std::getenv(jmeno);
  return v && *v ? std::strtol(v, nullptr, 10) : vychozi;
}

std::string readFile(const QString& cesta) { return readBytes(ui::filePath(cesta)); }

// The time of day moves on by a random step at every reading, as between a user's clicks.
class StepClock final : public DayClock {
 public:
  explicit StepClock(std::uint64_t seed) : nahoda_(seed) {}
  std::uint32_t msSinceMidnightUtc() const override {
    ms_ = (ms_ + std::uniform_int_distribution<std::uint32_t>(0, 5000)(nahoda_)) % 86'400'000U;
    return ms_;
  }

 private:
  mutable std::mt19937_64 nahoda_;
  mutable std::uint32_t ms_ = 0;
};

class Stress : public WindowTest {
 protected:
  void SetUp() override {
    const auto seed = static_cast<std::uint64_t>(envNumber("KEX_STRESS_SEED", 20251222));
    nahoda.seed(seed);
    openWindow(std::make_unique<SystemRandom>(), std::make_unique<StepClock>(seed));
    ASSERT_FALSE(slozka.path().empty());
    hlidac.setInterval(0);
    QObject::connect(&hlidac, &QTimer::timeout, [this] { answerDialog(); });
  }

  int los(int n) { return std::uniform_int_distribution<int>(0, n - 1)(nahoda); }

  // The one dialog a command may open is answered here, inside its modal loop.
  void answerDialog() {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible()) return;
    hlidac.stop();
    if (d->objectName() != ocekavanyDialog) {
      neocekavanyDialog = d->objectName();
      d->reject();
      return;
    }
    ukazanyDialog = d->objectName();
    odpovedDialogu(*d);
  }

  // Runs one command with `dialog` (if any) answered by `odpoved`; returns which dialog was shown.
  QString command(
      const std::function<void()>& prikaz, const QString& dialog = {},
      std::function<void(QDialog&)> odpoved = [](QDialog& d) { d.reject(); }) {
    ocekavanyDialog = dialog;
    odpovedDialogu = std::move(odpoved);
    ukazanyDialog.clear();
    neocekavanyDialog.clear();
    hlidac.start();
    prikaz();
    hlidac.stop();
    // answerDialog, run by the timer inside the command's modal loop, may have set it.
    // cppcheck-suppress knownConditionTrueFalse
    if (!neocekavanyDialog.isEmpty()) ADD_FAILURE() << "unexpected dialog " << neocekavanyDialog.toStdString();
    return ukazanyDialog;
  }

  static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  // On its round indicator: a radio button takes clicks on the indicator and its text only.
  static void clickRadio(QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

  QString veSlozce(const char* jmeno) const { return QString::fromStdString((slozka.path() / jmeno).string()); }
  QString souborSlotu(int i) const {
    return QString::fromStdString((slozka.path() / ("postava-" + std::to_string(i) + ".kex")).string());
  }

  // The shown sheet against a fresh evaluation of the record.
  std::string checkSheet() {
    const TPostava& p = mainWindow->postava();
    auto* Button1 = findControl<QPushButton>("Button1");
    const ListPostavy l = ZobrazPostavu(p, 0, Button1->isEnabled());
    const std::pair<const char*, const std::string*> popisky[] = {
        {"show_rasa", &l.show_rasa}, {"show_povo", &l.show_povo},   {"show_urov", &l.show_urov},
        {"show_sil", &l.show_sil},   {"show_obr", &l.show_obr},     {"show_odl", &l.show_odl},
        {"show_int", &l.show_int},   {"show_chr", &l.show_chr},     {"show_hp", &l.show_hp},
        {"show_mg", &l.show_mg},     {"show_total", &l.show_total}, {"show_totrel", &l.show_totrel},
    };
    for (const auto& [jmeno, text] : popisky) {
      if (this->text(jmeno) != QString::fromStdString(*text)) return std::string(jmeno) + " is not the evaluation's";
    }
    auto* totrel = findControl<QLabel>("show_totrel");
    if (totrel->toolTip() != QString::fromStdString(l.show_totrel_hint)) return "hint of show_totrel";
    if (findControl<QComboBox>("presved")->currentIndex() != l.presved) return "presved selection";
    if (findControl<QComboBox>("pohlav")->currentIndex() != l.pohlav) return "pohlav selection";
    if (ui::toCp1250(findControl<QLineEdit>("Edit1")->text()).substr(0, p.jmeno.capacity) != p.jmeno.text())
      return "Edit1 is not the stored name";
    // The cool-down after an exceptional roll: the index lime until the tick, and re-roll blocked
    // unless a new character or a load has enabled it since.
    const bool ochlazeni = mainWindow->findChild<QTimer*>(QStringLiteral("Secure1"))->isActive();
    if (!findControl<QPushButton>("BitBtn1")->isEnabled() && !ochlazeni) return "BitBtn1 disabled without a cool-down";
    if (textColour("show_totrel") != (ochlazeni ? ui::clLime : ui::clYellow))
      return "colour of show_totrel against the cool-down";
    return {};
  }

  // The rules, and what this run's answers add: the specialisation question is always answered
  // with one of the two, so a character holds its basic class exactly below level 6.
  static std::string checkCharacter(const TPostava& p) {
    if (auto e = checkRules(p); !e.empty()) return e;
    if ((p.povolani >= PrvniSpecializace) != (p.uroven >= UrovenSpecializace))
      return "basic class from level 6 or specialisation below it";
    return {};
  }

  std::string checkNoCharacter() {
    if (bytesOf(mainWindow->postava()) != std::string(sizeof(TPostava), '\0'))
      return "the record changed before any character";
    for (const char* jmeno : {"BitBtn1", "BitBtn2", "Button1"})
      if (findControl<QPushButton>(jmeno)->isEnabled()) return std::string(jmeno) + " enabled without a character";
    for (const char* jmeno : {"SaveChar1", "Export1", "Reroll1", "Levelup1"})
      if (findAction(jmeno)->isEnabled()) return std::string(jmeno) + " enabled without a character";
    return {};
  }

  // The user's commands. Each gets the record as it was before it, may say more of itself in
  // `popis`, and returns the broken rule, or "".
  using Prikaz = std::string (Stress::*)(const TPostava& pred, std::string& popis);
  struct Druh {
    int vaha;  // out of the sum of all weights
    const char* nazev;
    Prikaz provest;
  };
  static const std::array<Druh, 10> Mix;

  std::string randomCommand(std::string& popis) {
    const TPostava pred = mainWindow->postava();
    // Now and then a run of level ups, so that characters also reach the highest level.
    if (davka == 0 && los(40) == 0) davka = 1 + los(NejvyssiUroven + 4);
    const Druh* druh = &Mix[2];
    if (davka > 0) {
      --davka;
    } else {
      int soucet = 0;
      for (const Druh& d : Mix) soucet += d.vaha;
      int k = los(soucet);
      for (druh = Mix.data(); k >= druh->vaha; ++druh) k -= druh->vaha;
    }
    popis = druh->nazev;
    return (this->*druh->provest)(pred, popis);
  }

  std::string newCharacter(const TPostava& pred, std::string& popis) {
    const int rasa = los(PocetRas);
    const int povolani = los(PocetZakladnichPovolani);
    const bool zrusit = los(10) == 0;
    popis += " " + std::to_string(rasa) + "/" + std::to_string(povolani) + (zrusit ? " cancelled" : "");
    const QString ukazan =
        command([&] { click(findControl<QPushButton>("Button2")); }, QStringLiteral("basics"),
                [&](QDialog& d) {
                  auto* r = d.findChild<ui::RadioGroup*>(QStringLiteral("RasaGrp"));
                  auto* c = d.findChild<ui::RadioGroup*>(QStringLiteral("PovoGrp"));
                  clickRadio(r->findChildren<QRadioButton*>()[rasa]);
                  clickRadio(c->findChildren<QRadioButton*>()[povolani]);
                  click(d.findChild<QPushButton*>(QString::fromLatin1(zrusit ? "Button2" : "Button1")));
                });
    if (ukazan != QStringLiteral("basics")) return "basics was not shown";
    if (zrusit)
      return bytesOf(mainWindow->postava()) == bytesOf(pred) ? "" : "a cancelled new character changed the record";
    maPostavu = true;
    const TPostava& p = mainWindow->postava();
    if (p.rasa != rasa || p.povolani != povolani || p.uroven != 1 || p.zkusenost != 0) return "new character";
    if (p.jmeno.text() != VychoziJmeno.view()) return "a new character does not have the default name";
    if (p.pohlavi != pred.pohlavi) return "a new character did not keep the sex";
    return {};
  }

  std::string reroll(const TPostava& pred, std::string& popis) {
    const bool povoleno = findControl<QPushButton>("BitBtn1")->isEnabled();
    if (!povoleno) popis += " while blocked";
    command([&] { click(findControl<QPushButton>("BitBtn1")); });
    if (!povoleno) {
      ++pocty["blocked re-roll"];
      return bytesOf(mainWindow->postava()) == bytesOf(pred) ? "" : "a blocked re-roll changed the record";
    }
    if (!findControl<QPushButton>("BitBtn1")->isEnabled()) ++pocty["cool-down started"];
    return checkRolled(pred, mainWindow->postava());
  }

  std::string levelUp(const TPostava& pred, std::string& popis) {
    const bool prvni = los(2) == 0;
    popis += std::string(", answer ") + (prvni ? "first" : "second");
    QString nabidka[2];
    const QString ukazan = command([&] { click(findControl<QPushButton>("BitBtn2")); }, QStringLiteral("Form3"),
                                   [&](QDialog& d) {
                                     auto* b1 = d.findChild<QPushButton*>(QStringLiteral("Button1"));
                                     auto* b2 = d.findChild<QPushButton*>(QStringLiteral("Button2"));
                                     nabidka[0] = b1->text();
                                     nabidka[1] = b2->text();
                                     click(prvni ? b1 : b2);
                                   });
    if (!maPostavu) return {};
    const TPostava& p = mainWindow->postava();
    std::optional<Offer> otazka;
    if (!ukazan.isEmpty()) otazka = Offer{ui::toCp1250(nabidka[0]), ui::toCp1250(nabidka[1])};
    if (auto e = checkLevelUp(pred, p, otazka, prvni ? Specializace::Prvni : Specializace::Druha); !e.empty()) return e;
    if (p.uroven == NejvyssiUroven && pred.uroven < NejvyssiUroven) ++pocty["highest level reached"];
    if (otazka) ++pocty["specialisation chosen"];
    return {};
  }

  std::string probe(const TPostava& pred, std::string&) {
    command([&] { click(findControl<QPushButton>("Button1")); });
    if (!maPostavu) return {};
    if (auto e = checkRolled(pred, mainWindow->postava()); !e.empty()) return e;
    const std::string caption = ui::toCp1250(findControl<QPushButton>("Button1")->text());
    long long min = 0;
    long long max = 0;
    if (std::sscanf(caption.c_str(), "VX: %lld - %lld", &min, &max) != 2) return "probe caption \"" + caption + "\"";
    const std::int64_t vx = *IndexVX(mainWindow->postava());
    if (vx < min || vx > max) return "the probe's character lies outside its range";
    if (!findControl<QPushButton>("Button1")->isEnabled()) return "Button1 stayed disabled after the probe";
    return {};
  }

  // An item of a drop-down list chosen as from the keyboard: Up or Down from the shown item to
  // the chosen one; every step that moves the selection is the user's choice.
  int chooseFromList(const char* seznam, std::string& popis) {
    auto* list = findControl<QComboBox>(seznam);
    const int cil = los(list->count());
    popis += " " + std::to_string(cil);
    command([&] {
      list->setFocus();
      const int odkud = std::max(list->currentIndex(), 0);
      for (int i = odkud; i < cil; ++i) QTest::keyClick(list, Qt::Key_Down);
      for (int i = odkud; i > cil; --i) QTest::keyClick(list, Qt::Key_Up);
    });
    return cil;
  }

  std::string alignment(const TPostava& pred, std::string& popis) {
    const int cil = chooseFromList("presved", popis);
    if (!maPostavu) return {};
    // The steps on the way were choices too; the last one, `cil`, decides.
    return checkAlignmentEdit(pred, mainWindow->postava(), cil);
  }

  std::string sex(const TPostava&, std::string& popis) {
    const int cil = chooseFromList("pohlav", popis);
    if (!maPostavu) return {};
    return mainWindow->postava().pohlavi == cil ? "" : "sex is not the chosen one";
  }

  std::string name(const TPostava& pred, std::string&) {
    auto* edit = findControl<QLineEdit>("Edit1");
    const int smazat = los(30);
    static const QString Znaky = QStringLiteral("abcdefghijklmnopqrstuvwxyz ABCZ-'áčďéěíňóřšťúůýžÁČŘŠŽ€ß中😀");
    QString nove;
    for (int i = los(30); i > 0; --i) nove += Znaky[los(static_cast<int>(Znaky.size()))];
    const auto delkaPred = edit->text().size();
    command([&] {
      QTest::keyClick(edit, Qt::Key_End);
      for (int i = 0; i < smazat; ++i) QTest::keyClick(edit, Qt::Key_Backspace);
      for (const QChar z : nove) {
        QKeyEvent stisk(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(z));
        QApplication::sendEvent(edit, &stisk);
      }
    });
    if (!maPostavu)
      return bytesOf(mainWindow->postava()) == bytesOf(pred) ? "" : "the disabled name box changed the record";
    if (edit->text().size() > std::max<qsizetype>(25, delkaPred)) return "the name box took more than its typing limit";
    const std::string bajty = ui::toCp1250(edit->text());
    if (mainWindow->postava().jmeno.text() != std::string_view(bajty).substr(0, mainWindow->postava().jmeno.capacity))
      return "the record is not the typed name";
    return {};
  }

  // A file command on a random save slot, its dialog answered with the slot's file or cancelled.
  int slotCommand(const char* nazevAkce, const char* predlozka, std::string& popis, bool& zrusit) {
    const int slot = los(PocetSouboru);
    zrusit = los(10) == 0;
    popis += std::string(" ") + predlozka + " slot " + std::to_string(slot) + (zrusit ? " cancelled" : "");
    answerFileDialog(zrusit ? std::nullopt : std::optional(souborSlotu(slot)));
    askedDialogs.clear();
    errorBoxes.clear();
    command([&] { findAction(nazevAkce)->trigger(); });
    return slot;
  }

  std::string save(const TPostava& pred, std::string& popis) {
    bool zrusit = false;
    const int slot = slotCommand("SaveChar1", "to", popis, zrusit);
    if (!maPostavu) return askedDialogs.empty() ? "" : "save asked for a file without a character";
    if (askedDialogs != std::vector{QStringLiteral("SDiag")}) return "save did not ask SDiag";
    if (bytesOf(mainWindow->postava()) != bytesOf(pred)) return "save changed the record";
    if (!zrusit) {
      ulozene[slot] = bytesOf(pred);
      if (readFile(souborSlotu(slot)) != ulozene[slot]) return "the saved file is not the record";
    }
    return {};
  }

  std::string load(const TPostava& pred, std::string& popis) {
    bool zrusit = false;
    const int slot = slotCommand("LoadChar1", "from", popis, zrusit);
    const auto ulozeny = ulozene.find(slot);
    if (zrusit || ulozeny == ulozene.end()) {
      if (bytesOf(mainWindow->postava()) != bytesOf(pred)) return "a load that read nothing changed the record";
      if (!zrusit && (errorBoxes.size() != 1 || errorBoxes[0].text != QStringLiteral("File not found.")))
        return "a missing file was not reported as \"File not found.\"";
      if (!zrusit) ++pocty["missing file reported"];
      return {};
    }
    if (!errorBoxes.empty()) return "load reported " + errorBoxes[0].text.toStdString();
    ++pocty["character loaded"];
    maPostavu = true;
    return bytesOf(mainWindow->postava()) == ulozeny->second ? "" : "the loaded record is not the file";
  }

  std::string exportSheet(const TPostava& pred, std::string&) {
    const QString soubor = veSlozce("export.txt");
    answerFileDialog(soubor);
    QFile::remove(soubor);
    command([&] { findAction("Export1")->trigger(); });
    if (!maPostavu) return QFile::exists(soubor) ? "export without a character" : "";
    if (readFile(soubor) != TextExportu(mainWindow->postava())) return "the exported file is not the sheet";
    return bytesOf(mainWindow->postava()) == bytesOf(pred) ? "" : "export changed the record";
  }

  std::mt19937_64 nahoda;
  TempFolder slozka;
  QTimer hlidac;
  QString ocekavanyDialog;
  QString ukazanyDialog;
  QString neocekavanyDialog;
  std::function<void(QDialog&)> odpovedDialogu;
  std::map<int, std::string> ulozene;
  bool maPostavu = false;
  int davka = 0;
  std::map<std::string, long> pocty;  // how often each outcome that matters occurred
};

// The mix of commands; a run of level ups comes on top of it now and then.
const std::array<Stress::Druh, 10> Stress::Mix = {{
    {12, "new character", &Stress::newCharacter},
    {20, "re-roll", &Stress::reroll},
    {25, "level up", &Stress::levelUp},
    {8, "VX probe", &Stress::probe},
    {8, "alignment", &Stress::alignment},
    {5, "sex", &Stress::sex},
    {8, "name edit", &Stress::name},
    {6, "save", &Stress::save},
    {5, "load", &Stress::load},
    {3, "export", &Stress::exportSheet},
}};

TEST_F(Stress, RandomCommandsKeepTheRulesAndTheSheet) {
  const long pocet = envNumber("KEX_STRESS_COMMANDS", 10000);
  for (long i = 0; i < pocet; ++i) {
    QCoreApplication::processEvents();  // a due tick of the cool-down timer comes here
    std::string popis;
    std::string chyba = randomCommand(popis);
    if (chyba.empty()) chyba = maPostavu ? checkCharacter(mainWindow->postava()) : checkNoCharacter();
    if (chyba.empty() && maPostavu) chyba = checkSheet();
    if (!chyba.empty() || HasFailure()) {
      FAIL() << "command " << i << " (" << popis << "): " << chyba << "\nseed "
             << envNumber("KEX_STRESS_SEED", 20251222) << ", record " << hex(bytesOf(mainWindow->postava()));
    }
  }
  for (const auto& [co, kolikrat] : pocty) std::printf("%s: %ld\n", co.c_str(), kolikrat);
  // A long run that never reached these would have tested less than it claims.
  if (pocet >= 5000) {
    for (const char* co : {"highest level reached", "specialisation chosen", "cool-down started", "blocked re-roll",
                           "character loaded", "missing file reported"})
      EXPECT_GT(pocty[co], 0) << co;
  }
}

// A load over a character with a longer name keeps the file's name: showing it in the box is
// not a name edit, however the box held the longer one before.
TEST_F(Stress, LoadOverALongerNameKeepsEveryByteOfTheFile) {
  for (const char* jmeno : {"name-40-bytes", "class-00-level-01"}) {
    const std::string obsah = readFile(QStringLiteral(KEX_CORPUS_DIR "/") + QString::fromLatin1(jmeno));
    answerFileDialog(QStringLiteral(KEX_CORPUS_DIR "/") + QString::fromLatin1(jmeno));
    command([&] { findAction("LoadChar1")->trigger(); });
    EXPECT_EQ(hex(bytesOf(mainWindow->postava())), hex(obsah)) << jmeno;
  }
}

// The name box shows any byte a file can bring, control characters included, without
// storing a changed name back.
TEST_F(Stress, LoadKeepsNamesOfEveryByte) {
  const QString soubor = veSlozce("jmeno.kex");
  for (int od = 0; od < 256; od += 40) {
    TPostava p{};
    std::string jmeno;
    for (int b = od; b < std::min(od + 40, 256); ++b) jmeno += static_cast<char>(b);
    p.jmeno.assign(jmeno);
    ASSERT_TRUE(writeBytes(ui::filePath(soubor), bytesOf(p)));
    answerFileDialog(soubor);
    command([&] { findAction("LoadChar1")->trigger(); });
    EXPECT_EQ(hex(bytesOf(mainWindow->postava())), hex(bytesOf(p))) << "bytes from " << od;
  }
}

// Every file of the fuzzer's corpus, loaded through the window: shown as it is, saved back
// unchanged, and then raised, re-rolled and probed with the sheet checked after each step.
TEST_F(Stress, CorpusFilesLoadIntoTheWindowAndSaveBackUnchanged) {
  std::vector<std::filesystem::path> soubory;
  for (const auto& e : std::filesystem::directory_iterator(KEX_CORPUS_DIR)) soubory.push_back(e.path());
  std::sort(soubory.begin(), soubory.end());
  ASSERT_FALSE(soubory.empty());
  const QString ulozeny = veSlozce("zpet.kex");
  for (const auto& soubor : soubory) {
    SCOPED_TRACE(soubor.filename().string());
    const std::string obsah = readFile(QString::fromStdString(soubor.string()));
    const TPostava pred = mainWindow->postava();
    answerFileDialog(QString::fromStdString(soubor.string()));
    errorBoxes.clear();
    command([&] { findAction("LoadChar1")->trigger(); });
    if (obsah.size() < sizeof(TPostava)) {
      EXPECT_EQ(bytesOf(mainWindow->postava()), bytesOf(pred));
      ASSERT_EQ(errorBoxes.size(), 1U);
      EXPECT_EQ(errorBoxes[0].text, QStringLiteral("Read beyond end of file."));
      continue;
    }
    ASSERT_TRUE(errorBoxes.empty()) << errorBoxes[0].text.toStdString();
    maPostavu = true;
    EXPECT_EQ(bytesOf(mainWindow->postava()), obsah.substr(0, sizeof(TPostava)))
        << "the window changed the loaded record";
    EXPECT_EQ(checkSheet(), "");

    answerFileDialog(ulozeny);
    command([&] { findAction("SaveChar1")->trigger(); });
    EXPECT_EQ(readFile(ulozeny), obsah.substr(0, sizeof(TPostava))) << "saving at once did not write the loaded bytes";

    for (int i = 0; i < 3; ++i) {
      command([&] { click(findControl<QPushButton>("BitBtn2")); }, QStringLiteral("Form3"),
              [](QDialog& d) { click(d.findChild<QPushButton*>(QStringLiteral("Button1"))); });
      EXPECT_EQ(checkSheet(), "") << "after level up " << i;
    }
    command([&] { click(findControl<QPushButton>("Button1")); });
    EXPECT_EQ(checkSheet(), "") << "after the probe";
    if (findControl<QPushButton>("BitBtn1")->isEnabled()) {
      command([&] { click(findControl<QPushButton>("BitBtn1")); });
      EXPECT_EQ(checkSheet(), "") << "after a re-roll";
    }
  }
}

}  // namespace
}  // namespace kex::testing
