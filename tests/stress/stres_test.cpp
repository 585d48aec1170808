// A seeded random sequence of user commands on the main window. After each command the record
// is checked against the rules and the shown sheet against a fresh evaluation of the record.
// KEX_STRESS_COMMANDS sets the number of commands (10000), KEX_STRESS_SEED the seed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "engine/list.h"
#include "files/export.h"
#include "model/cp1250.h"
#include "model/konst.h"
#include "ui/Unit1.h"
#include "ui/errorbox.h"
#include "ui/filedialog.h"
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

std::string bytesOf(const TPostava& p) { return {reinterpret_cast<const char*>(&p), sizeof p}; }

std::string readFile(const QString& cesta) {
  std::ifstream in(ui::filePath(cesta), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string hex(const std::string& b) {
  std::ostringstream o;
  for (const unsigned char c : b) o << "0123456789abcdef"[c >> 4] << "0123456789abcdef"[c & 15];
  return o.str();
}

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

// The rules every character the program holds keeps, whatever the commands were.
std::string checkRules(const TPostava& p) {
  if (!JeRasa(p.rasa)) return "race outside 0..6";
  if (!JePovolani(p.povolani)) return "class outside the class list";
  if (p.uroven < 1 || p.uroven > NejvyssiUroven) return "level outside 1..the highest";
  if ((p.povolani >= PrvniSpecializace) != (p.uroven >= UrovenSpecializace))
    return "basic class from level 6 or specialisation below it";
  const std::uint8_t b = ZakladniPovolani(p.povolani);
  const std::int32_t zkusenost =
      p.uroven <= PosledniTabulkovaUroven
          ? Zkusenosti[p.uroven - 1][b]
          : Zkusenosti[PosledniTabulkovaUroven - 1][b] + ZkusenostNadTabulkou * (p.uroven - PosledniTabulkovaUroven);
  if (p.zkusenost != zkusenost) return "experience is not the table's";
  for (const TVlastnost& v : p.vlastnosti) {
    if (v.hodnota < 1 || v.hodnota > 21) return "attribute value outside 1..21";
    if (v.bonus != Bonusy[static_cast<std::size_t>(v.hodnota)]) return "bonus not of its value";
  }
  if (!JePresvedceni(p.presvedceni)) return "alignment outside 1..5";
  if (!RasaMuzeMit(p.rasa, p.presvedceni)) return "an alignment the race cannot have";
  if (!JePohlavi(p.pohlavi)) return "sex outside 0..1";
  if (p.zivoty < 4 || (p.uroven == 1 && p.zivoty > 15)) return "hit points";
  if (p.jmeno.delka > 40) return "name longer than 40 bytes";
  for (const auto& rys : p.rysy) {
    if (rys.text() != ZadnyRys.view()) return "a trait text changed";
  }
  return {};
}

class Stress : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto seed = static_cast<std::uint64_t>(envNumber("KEX_STRESS_SEED", 20251222));
    nahoda.seed(seed);
    okno = std::make_unique<ui::TForm1>(std::make_unique<SystemRandom>(), std::make_unique<StepClock>(seed));
    ui::FileDialog::odpovedTestu = [this](ui::FileDialog& d) {
      dotazanyDialog = d.objectName();
      return odpovedSouboru;
    };
    ui::errorBoxHook = [this](QMessageBox& b) { chyby.push_back(b.text()); };
    okno->show();
    okno->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
    ASSERT_TRUE(slozka.isValid());
    hlidac.setInterval(0);
    QObject::connect(&hlidac, &QTimer::timeout, [this] { answerDialog(); });
  }

  void TearDown() override {
    ui::FileDialog::odpovedTestu = nullptr;
    ui::errorBoxHook = nullptr;
    okno.reset();
  }

  template <typename W>
  W* prvek(const char* jmeno) {
    // The dialogs are children of the window too; the main window's controls sit in its client area.
    auto* w = okno->centralWidget()->findChild<W*>(QString::fromLatin1(jmeno));
    if (!w) ADD_FAILURE() << "no control " << jmeno;
    return w;
  }
  QAction* akce(const char* jmeno) { return okno->findChild<QAction*>(QString::fromLatin1(jmeno)); }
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
    if (!neocekavanyDialog.isEmpty()) ADD_FAILURE() << "unexpected dialog " << neocekavanyDialog.toStdString();
    return ukazanyDialog;
  }

  static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  // On its round indicator: a radio button takes clicks on the indicator and its text only.
  static void clickRadio(QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

  // The shown sheet against a fresh evaluation of the record.
  std::string checkSheet() {
    const TPostava& p = okno->postava();
    auto* Button1 = prvek<QPushButton>("Button1");
    const ListPostavy l = ZobrazPostavu(p, 0, Button1->isEnabled());
    const std::pair<const char*, const std::string*> popisky[] = {
        {"show_rasa", &l.show_rasa}, {"show_povo", &l.show_povo},   {"show_urov", &l.show_urov},
        {"show_sil", &l.show_sil},   {"show_obr", &l.show_obr},     {"show_odl", &l.show_odl},
        {"show_int", &l.show_int},   {"show_chr", &l.show_chr},     {"show_hp", &l.show_hp},
        {"show_mg", &l.show_mg},     {"show_total", &l.show_total}, {"show_totrel", &l.show_totrel},
    };
    for (const auto& [jmeno, text] : popisky) {
      if (prvek<QLabel>(jmeno)->text() != ui::fromCp1250(*text)) return std::string(jmeno) + " is not the evaluation's";
    }
    auto* totrel = prvek<QLabel>("show_totrel");
    if (totrel->toolTip() != ui::fromCp1250(l.show_totrel_hint)) return "hint of show_totrel";
    if (prvek<QComboBox>("presved")->currentIndex() != l.presved) return "presved selection";
    if (prvek<QComboBox>("pohlav")->currentIndex() != l.pohlav) return "pohlav selection";
    if (ui::toCp1250(prvek<QLineEdit>("Edit1")->text()).substr(0, 40) != p.jmeno.text())
      return "Edit1 is not the stored name";
    // The cool-down after an exceptional roll: the index lime until the tick, and re-roll blocked
    // unless a new character or a load has enabled it since.
    const bool ochlazeni = okno->findChild<QTimer*>(QStringLiteral("Secure1"))->isActive();
    if (!prvek<QPushButton>("BitBtn1")->isEnabled() && !ochlazeni) return "BitBtn1 disabled without a cool-down";
    const QColor barva = totrel->palette().color(QPalette::Active, QPalette::WindowText);
    if (barva != (ochlazeni ? ui::clLime : ui::clYellow)) return "colour of show_totrel against the cool-down";
    return {};
  }

  std::string checkNoCharacter() {
    if (bytesOf(okno->postava()) != std::string(sizeof(TPostava), '\0'))
      return "the record changed before any character";
    for (const char* jmeno : {"BitBtn1", "BitBtn2", "Button1"})
      if (prvek<QPushButton>(jmeno)->isEnabled()) return std::string(jmeno) + " enabled without a character";
    for (const char* jmeno : {"SaveChar1", "Export1", "Reroll1", "Levelup1"})
      if (akce(jmeno)->isEnabled()) return std::string(jmeno) + " enabled without a character";
    return {};
  }

  // What a freshly rolled character keeps of the one before it, and what it gets.
  static std::string checkRolled(const TPostava& pred, const TPostava& p) {
    if (p.rasa != pred.rasa || p.pohlavi != pred.pohlavi || !(p.jmeno == pred.jmeno) || !(p.rysy == pred.rysy))
      return "a roll changed name, race, sex or traits";
    if (p.povolani != ZakladniPovolani(pred.povolani)) return "a roll kept a specialisation";
    if (p.uroven != 1 || p.zkusenost != 0) return "a roll is not at level 1";
    return {};
  }

  std::string souborSlotu(int i) const {
    return slozka.filePath(QStringLiteral("postava-%1.kex").arg(i)).toStdString();
  }

  // One random command; returns the broken rule, or "". The mix, out of 100: new character 12,
  // re-roll 20, level up 25, probe 8, alignment 8, sex 5, name 8, save 6, load 5, export 3.
  std::string randomCommand(std::string& popis) {
    const TPostava pred = okno->postava();
    // Now and then a run of level ups, so that characters also reach level 36.
    if (davka == 0 && los(40) == 0) davka = 1 + los(NejvyssiUroven + 4);
    const int k = davka > 0 ? (--davka, 40) : los(100);
    if (k < 12) {
      const int rasa = los(PocetRas);
      const int povolani = los(PocetZakladnichPovolani);
      const bool zrusit = los(10) == 0;
      popis = "new character " + std::to_string(rasa) + "/" + std::to_string(povolani) + (zrusit ? " cancelled" : "");
      const QString ukazan =
          command([&] { click(prvek<QPushButton>("Button2")); }, QStringLiteral("basics"),
                  [&](QDialog& d) {
                    auto* r = d.findChild<ui::RadioGroup*>(QStringLiteral("RasaGrp"));
                    auto* c = d.findChild<ui::RadioGroup*>(QStringLiteral("PovoGrp"));
                    clickRadio(r->findChildren<QRadioButton*>()[rasa]);
                    clickRadio(c->findChildren<QRadioButton*>()[povolani]);
                    click(d.findChild<QPushButton*>(QString::fromLatin1(zrusit ? "Button2" : "Button1")));
                  });
      if (ukazan != QStringLiteral("basics")) return "basics was not shown";
      if (zrusit)
        return bytesOf(okno->postava()) == bytesOf(pred) ? "" : "a cancelled new character changed the record";
      maPostavu = true;
      const TPostava& p = okno->postava();
      static constexpr auto Bezejmenny = cp1250::text("Bezejmenný");
      if (p.rasa != rasa || p.povolani != povolani || p.uroven != 1 || p.zkusenost != 0) return "new character";
      if (p.jmeno.text() != Bezejmenny.view()) return "a new character is not Bezejmenný";
      if (p.pohlavi != pred.pohlavi) return "a new character did not keep the sex";
      return {};
    }
    if (k < 32) {
      const bool povoleno = prvek<QPushButton>("BitBtn1")->isEnabled();
      popis = povoleno ? "re-roll" : "re-roll while blocked";
      command([&] { click(prvek<QPushButton>("BitBtn1")); });
      if (!povoleno) {
        ++pocty["blocked re-roll"];
        return bytesOf(okno->postava()) == bytesOf(pred) ? "" : "a blocked re-roll changed the record";
      }
      if (!prvek<QPushButton>("BitBtn1")->isEnabled()) ++pocty["cool-down started"];
      return checkRolled(pred, okno->postava());
    }
    if (k < 57) {
      const bool prvni = los(2) == 0;
      popis = std::string("level up, answer ") + (prvni ? "first" : "second");
      QString nabidka[2];
      const QString ukazan = command([&] { click(prvek<QPushButton>("BitBtn2")); }, QStringLiteral("Form3"),
                                     [&](QDialog& d) {
                                       auto* b1 = d.findChild<QPushButton*>(QStringLiteral("Button1"));
                                       auto* b2 = d.findChild<QPushButton*>(QStringLiteral("Button2"));
                                       nabidka[0] = b1->text();
                                       nabidka[1] = b2->text();
                                       click(prvni ? b1 : b2);
                                     });
      const TPostava& p = okno->postava();
      if (!maPostavu) return {};
      if (pred.uroven >= NejvyssiUroven)
        return bytesOf(p) == bytesOf(pred) ? "" : "level up beyond the highest level changed the record";
      if (p.uroven != pred.uroven + 1) return "level up did not add one level";
      const bool volba = p.uroven == UrovenSpecializace;
      if (ukazan.isEmpty() == volba) return "Form3 shown at the wrong level";
      if (p.uroven == NejvyssiUroven) ++pocty["level 36 reached"];
      if (volba) {
        ++pocty["specialisation chosen"];
        const auto specializace = SpecializacePovolani(pred.povolani);
        if (nabidka[0] != ui::fromCp1250(JmenaPovolani[specializace[0]].text()) ||
            nabidka[1] != ui::fromCp1250(JmenaPovolani[specializace[1]].text()))
          return "Form3 offered the wrong specialisations";
        if (p.povolani != specializace[prvni ? 0 : 1]) return "not the chosen specialisation";
      } else if (p.povolani != pred.povolani) {
        return "level up changed the class";
      }
      const int zisk = static_cast<std::uint8_t>(p.zivoty - pred.zivoty);
      const int pevny = PevnyPridavekZivotu(p.povolani);
      if (p.uroven > PosledniHazenaUroven ? zisk != pevny : (zisk < 1 || zisk > 15)) return "hit points of the level";
      return {};
    }
    if (k < 65) {
      popis = "VX probe";
      command([&] { click(prvek<QPushButton>("Button1")); });
      if (!maPostavu) return {};
      if (auto e = checkRolled(pred, okno->postava()); !e.empty()) return e;
      const std::string caption = ui::toCp1250(prvek<QPushButton>("Button1")->text());
      long long min = 0;
      long long max = 0;
      if (std::sscanf(caption.c_str(), "VX: %lld - %lld", &min, &max) != 2) return "probe caption \"" + caption + "\"";
      const std::int64_t vx = *IndexVX(okno->postava());
      if (vx < min || vx > max) return "the probe's character lies outside its range";
      if (!prvek<QPushButton>("Button1")->isEnabled()) return "Button1 stayed disabled after the probe";
      return {};
    }
    if (k < 78) {  // 65..72 alignment, 73..77 sex
      const bool presvedceni = k < 73;
      auto* seznam = prvek<QComboBox>(presvedceni ? "presved" : "pohlav");
      const int cil = los(seznam->count());
      popis = std::string(presvedceni ? "alignment " : "sex ") + std::to_string(cil);
      // As from the keyboard: Up or Down from the shown item to the chosen one; every step
      // that moves the selection is the user's choice.
      command([&] {
        seznam->setFocus();
        const int odkud = std::max(seznam->currentIndex(), 0);
        for (int i = odkud; i < cil; ++i) QTest::keyClick(seznam, Qt::Key_Down);
        for (int i = odkud; i > cil; --i) QTest::keyClick(seznam, Qt::Key_Up);
      });
      if (!maPostavu) return {};
      const TPostava& p = okno->postava();
      if (presvedceni) {
        if (p.presvedceni != PresvedceniProRasu(p.rasa, static_cast<std::uint8_t>(cil + 1)))
          return "alignment is not the chosen one";
      } else if (p.pohlavi != cil) {
        return "sex is not the chosen one";
      }
      return {};
    }
    if (k < 86) {
      auto* edit = prvek<QLineEdit>("Edit1");
      const int smazat = los(30);
      static const QString Znaky = QStringLiteral("abcdefghijklmnopqrstuvwxyz ABCZ-'áčďéěíňóřšťúůýžÁČŘŠŽ€ß中😀");
      QString nove;
      for (int i = los(30); i > 0; --i) nove += Znaky[los(static_cast<int>(Znaky.size()))];
      popis = "name edit";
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
        return bytesOf(okno->postava()) == bytesOf(pred) ? "" : "the disabled name box changed the record";
      if (edit->text().size() > std::max<qsizetype>(25, delkaPred))
        return "the name box took more than its typing limit";
      const std::string bajty = ui::toCp1250(edit->text());
      if (okno->postava().jmeno.text() != std::string_view(bajty).substr(0, 40))
        return "the record is not the typed name";
      return {};
    }
    if (k < 92) {
      const int slot = los(PocetSouboru);
      const bool zrusit = los(10) == 0;
      popis = "save to slot " + std::to_string(slot) + (zrusit ? " cancelled" : "");
      odpovedSouboru = zrusit ? std::nullopt : std::optional(QString::fromStdString(souborSlotu(slot)));
      dotazanyDialog.clear();
      command([&] { akce("SaveChar1")->trigger(); });
      if (!maPostavu) return dotazanyDialog.isEmpty() ? "" : "save asked for a file without a character";
      if (dotazanyDialog != QStringLiteral("SDiag")) return "save did not ask SDiag";
      if (bytesOf(okno->postava()) != bytesOf(pred)) return "save changed the record";
      if (!zrusit) {
        ulozene[slot] = bytesOf(pred);
        if (readFile(QString::fromStdString(souborSlotu(slot))) != ulozene[slot])
          return "the saved file is not the record";
      }
      return {};
    }
    if (k < 97) {
      const int slot = los(PocetSouboru);
      const bool zrusit = los(10) == 0;
      popis = "load from slot " + std::to_string(slot) + (zrusit ? " cancelled" : "");
      odpovedSouboru = zrusit ? std::nullopt : std::optional(QString::fromStdString(souborSlotu(slot)));
      chyby.clear();
      command([&] { akce("LoadChar1")->trigger(); });
      const auto ulozeny = ulozene.find(slot);
      if (zrusit || ulozeny == ulozene.end()) {
        if (bytesOf(okno->postava()) != bytesOf(pred)) return "a load that read nothing changed the record";
        if (!zrusit && (chyby.size() != 1 || chyby[0] != QStringLiteral("File not found.")))
          return "a missing file was not reported as \"File not found.\"";
        if (!zrusit) ++pocty["missing file reported"];
        return {};
      }
      if (!chyby.empty()) return "load reported " + chyby[0].toStdString();
      ++pocty["character loaded"];
      maPostavu = true;
      return bytesOf(okno->postava()) == ulozeny->second ? "" : "the loaded record is not the file";
    }
    popis = "export";
    odpovedSouboru = slozka.filePath(QStringLiteral("export.txt"));
    QFile::remove(*odpovedSouboru);
    command([&] { akce("Export1")->trigger(); });
    if (!maPostavu) return QFile::exists(*odpovedSouboru) ? "export without a character" : "";
    if (readFile(*odpovedSouboru) != TextExportu(okno->postava())) return "the exported file is not the sheet";
    return bytesOf(okno->postava()) == bytesOf(pred) ? "" : "export changed the record";
  }

  std::mt19937_64 nahoda;
  std::unique_ptr<ui::TForm1> okno;
  QTemporaryDir slozka;
  QTimer hlidac;
  QString ocekavanyDialog;
  QString ukazanyDialog;
  QString neocekavanyDialog;
  std::function<void(QDialog&)> odpovedDialogu;
  std::optional<QString> odpovedSouboru;
  QString dotazanyDialog;
  std::vector<QString> chyby;
  std::map<int, std::string> ulozene;
  bool maPostavu = false;
  int davka = 0;
  std::map<std::string, long> pocty;  // how often each outcome that matters occurred
};

TEST_F(Stress, RandomCommandsKeepTheRulesAndTheSheet) {
  const long pocet = envNumber("KEX_STRESS_COMMANDS", 10000);
  for (long i = 0; i < pocet; ++i) {
    QCoreApplication::processEvents();  // a due tick of the cool-down timer comes here
    std::string popis;
    std::string chyba = randomCommand(popis);
    if (chyba.empty()) chyba = maPostavu ? checkRules(okno->postava()) : checkNoCharacter();
    if (chyba.empty() && maPostavu) chyba = checkSheet();
    if (!chyba.empty() || HasFailure()) {
      FAIL() << "command " << i << " (" << popis << "): " << chyba << "\nseed "
             << envNumber("KEX_STRESS_SEED", 20251222) << ", record " << hex(bytesOf(okno->postava()));
    }
  }
  for (const auto& [co, kolikrat] : pocty) std::printf("%s: %ld\n", co.c_str(), kolikrat);
  // A long run that never reached these would have tested less than it claims.
  if (pocet >= 5000) {
    for (const char* co : {"level 36 reached", "specialisation chosen", "cool-down started", "blocked re-roll",
                           "character loaded", "missing file reported"})
      EXPECT_GT(pocty[co], 0) << co;
  }
}

// Found by the corpus run below: showing a shorter name first cut the longer one in the box,
// and that cut was stored into the freshly loaded record as a name edit.
TEST_F(Stress, LoadOverALongerNameKeepsEveryByteOfTheFile) {
  for (const char* jmeno : {"name-40-bytes", "class-00-level-01"}) {
    const std::string obsah = readFile(QStringLiteral(KEX_CORPUS_DIR "/") + QString::fromLatin1(jmeno));
    odpovedSouboru = QStringLiteral(KEX_CORPUS_DIR "/") + QString::fromLatin1(jmeno);
    command([&] { akce("LoadChar1")->trigger(); });
    EXPECT_EQ(hex(bytesOf(okno->postava())), hex(obsah)) << jmeno;
  }
}

// The name box shows any byte a file can bring, control characters included, without
// storing a changed name back.
TEST_F(Stress, LoadKeepsNamesOfEveryByte) {
  const QString soubor = slozka.filePath(QStringLiteral("jmeno.kex"));
  for (int od = 0; od < 256; od += 40) {
    TPostava p{};
    std::string jmeno;
    for (int b = od; b < std::min(od + 40, 256); ++b) jmeno += static_cast<char>(b);
    p.jmeno.assign(jmeno);
    {
      std::ofstream out(ui::filePath(soubor), std::ios::binary | std::ios::trunc);
      out << bytesOf(p);
    }
    odpovedSouboru = soubor;
    command([&] { akce("LoadChar1")->trigger(); });
    EXPECT_EQ(hex(bytesOf(okno->postava())), hex(bytesOf(p))) << "bytes from " << od;
  }
}

// Every file of the fuzzer's corpus, loaded through the window: shown as it is, saved back
// unchanged, and then raised, re-rolled and probed with the sheet checked after each step.
TEST_F(Stress, CorpusFilesLoadIntoTheWindowAndSaveBackUnchanged) {
  std::vector<std::filesystem::path> soubory;
  for (const auto& e : std::filesystem::directory_iterator(KEX_CORPUS_DIR)) soubory.push_back(e.path());
  std::sort(soubory.begin(), soubory.end());
  ASSERT_FALSE(soubory.empty());
  const QString ulozeny = slozka.filePath(QStringLiteral("zpet.kex"));
  for (const auto& soubor : soubory) {
    SCOPED_TRACE(soubor.filename().string());
    const std::string obsah = readFile(QString::fromStdString(soubor.string()));
    const TPostava pred = okno->postava();
    odpovedSouboru = QString::fromStdString(soubor.string());
    chyby.clear();
    command([&] { akce("LoadChar1")->trigger(); });
    if (obsah.size() < sizeof(TPostava)) {
      EXPECT_EQ(bytesOf(okno->postava()), bytesOf(pred));
      ASSERT_EQ(chyby.size(), 1U);
      EXPECT_EQ(chyby[0], QStringLiteral("Read beyond end of file."));
      continue;
    }
    ASSERT_TRUE(chyby.empty()) << chyby[0].toStdString();
    maPostavu = true;
    EXPECT_EQ(bytesOf(okno->postava()), obsah.substr(0, sizeof(TPostava))) << "the window changed the loaded record";
    EXPECT_EQ(checkSheet(), "");

    odpovedSouboru = ulozeny;
    command([&] { akce("SaveChar1")->trigger(); });
    EXPECT_EQ(readFile(ulozeny), obsah.substr(0, sizeof(TPostava))) << "saving at once did not write the loaded bytes";

    for (int i = 0; i < 3; ++i) {
      command([&] { click(prvek<QPushButton>("BitBtn2")); }, QStringLiteral("Form3"),
              [](QDialog& d) { click(d.findChild<QPushButton*>(QStringLiteral("Button1"))); });
      EXPECT_EQ(checkSheet(), "") << "after level up " << i;
    }
    command([&] { click(prvek<QPushButton>("Button1")); });
    EXPECT_EQ(checkSheet(), "") << "after the probe";
    if (prvek<QPushButton>("BitBtn1")->isEnabled()) {
      command([&] { click(prvek<QPushButton>("BitBtn1")); });
      EXPECT_EQ(checkSheet(), "") << "after a re-roll";
    }
  }
}

}  // namespace
}  // namespace kex::testing
