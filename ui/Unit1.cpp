#include "ui/Unit1.h"

#include <QApplication>
#include <QDialog>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QUndoStack>
#include <QUndoView>
#include <QVBoxLayout>

#include "engine/generovani.h"
#include "engine/list_postavy.h"
#include "engine/rozmezi.h"
#include "engine/upravy.h"
#include "engine/uroven.h"
#include "files/export.h"
#include "files/soubor.h"
#include "model/konst.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/activation.h"
#include "ui/droplist.h"
#include "ui/errorbox.h"
#include "ui/layout.h"
#include "ui/look.h"
#include "ui/namebox.h"
#include "ui/placement.h"
#include "ui/radiogroup.h"
#include "ui/shortcuts.h"
#include "ui/text.h"
#include "ui/tisk.h"

namespace kex::ui {

namespace {

constexpr int DelkaHistorie = 1000;  // steps that can be undone

// What a screen reader adds to the VX line during the cool-down, which the line shows in green.
const char* const VyjimecnyHod =
    QT_TRANSLATE_NOOP("kex::ui::TForm1", " Výjimečný hod: Opakuj hod je chvíli zablokováno.");

QAction* menuItem(QMenu* menu, const char* name, const QString& text, const QKeySequence& shortcut = {}) {
  auto* a = menu->addAction(text);
  a->setObjectName(QString::fromLatin1(name));
  a->setShortcut(shortcut);
  return a;
}

// One change of the character: the record before and after it, whole.
class Step : public QUndoCommand {
 public:
  Step(const QString& text, const TPostava& before, const TPostava& after, int typingRun,
       std::function<void(const TPostava&)> show)
      : QUndoCommand(text), before_(before), after_(after), typingRun_(typingRun), show_(std::move(show)) {}

  // The command has already run when its step is pushed.
  void redo() override {
    if (done_) show_(after_);
    done_ = true;
  }
  void undo() override { show_(before_); }

  int id() const override { return typingRun_ < 0 ? -1 : 1; }
  bool mergeWith(const QUndoCommand* next) override {
    const auto* s = static_cast<const Step*>(next);
    if (s->typingRun_ != typingRun_) return false;
    after_ = s->after_;
    setText(s->text());                           // the name as it now reads
    setObsolete(StejneHodnoty(before_, after_));  // typed back to what it was
    return true;
  }

 private:
  TPostava before_;
  TPostava after_;
  int typingRun_;  // the editing run of the name box, or -1 for any other command
  std::function<void(const TPostava&)> show_;
  bool done_ = false;
};

// What the history says of a character.
QString jmenoRasy(const TPostava& p) { return fromCp1250(NazevRasy(p.rasa)); }
QString jmenoPovolani(const TPostava& p) { return fromCp1250(NazevPovolani(p.povolani)); }
QString textVX(const TPostava& p) {
  const auto vx = IndexVX(p);
  return vx ? QString::number(*vx) : QStringLiteral("?");
}

// The first local character file among dropped data.
std::optional<QString> droppedCharacterFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls() || data->urls().isEmpty()) return std::nullopt;
  const QUrl url = data->urls().first();
  if (!url.isLocalFile() ||
      QFileInfo(url.toLocalFile()).suffix().compare(QLatin1String("kex"), Qt::CaseInsensitive) != 0)
    return std::nullopt;
  return url.toLocalFile();
}

}  // namespace

TForm1::TForm1(std::unique_ptr<RandomSource> nahoda, std::unique_ptr<DayClock> hodiny)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      nahoda_(std::move(nahoda)),
      hodiny_(std::move(hodiny)),
      SDiag(this, "SDiag", FileDialog::Kind::Save, tr("Zvolte umístění a název souboru, do nějž bude postava uložena"),
            tr("Soubor s postavou|*.kex"), QStringLiteral("kex")),
      LDiag(this, "LDiag", FileDialog::Kind::Open, tr("Najděte soubor s postavou"), tr("Soubor s postavou|*.kex"),
            QStringLiteral("kex")),
      ExportD(this, "ExportD", FileDialog::Kind::Save, tr("Do jakého souboru exportovat?"),
              tr("Textové soubory Poznámkový blok|*.txt"), QStringLiteral("txt")),
      kroky_(new QUndoStack(this)) {
  setObjectName(QString::fromLatin1(Form1Layout.name));
  setWindowTitle(Form1Layout.tr(Form1Layout.title));
  setWindowIcon(smallIcon());

  auto* klient = new QWidget(this);
  klient->setObjectName(QStringLiteral("klient"));
  klient->setFixedSize(Form1Layout.client);
  klient->setFont(Form1Layout.font.toFont());
  setColours(klient, clYellow);
  setCentralWidget(klient);
  vytvorOvladace(klient);
  kroky_->setUndoLimit(DelkaHistorie);
  vytvorMenu();
  QList<QAction*> polozky;
  for (const QMenu* menu : {Program1, Postava1, Akce1, Help2}) polozky += menu->actions();
  for (QWidget* box : std::initializer_list<QWidget*>{Edit1, Memo1}) keepMenuKeys(box, polozky);
  konecBehuPsani_ = connect(qApp, &QApplication::focusChanged, this, [this](const QWidget* predtim) {
    if (predtim == Edit1) ++behPsani_;
  });
  setAcceptDrops(true);
  nactiUpusteny_ = new QTimer(this);
  nactiUpusteny_->setSingleShot(true);
  nactiUpusteny_->setInterval(0);
  connect(nactiUpusteny_, &QTimer::timeout, this, [this] { NactiSoubor(upustenySoubor_); });

  // The print commands' dialogs, built when first used; each then lives with the window.
  const auto dialog = [this](const char* jmeno, FileDialog::Kind druh, const QString& titulek, const QString& filtr,
                             const QString& pripona) {
    return BuiltOnFirstUse<FileDialog>([=, this] {
      auto* d = new FileDialog(this, jmeno, druh, titulek, filtr, pripona);
      d->setDirectory(QCoreApplication::applicationDirPath());
      return d;
    });
  };
  ExportPdfD = dialog("ExportPdfD", FileDialog::Kind::Save, tr("Do jakého souboru uložit kartu postavy?"),
                      QCoreApplication::translate("kex::ui::Tisk", FiltrKaret) + QStringLiteral("|*.pdf|") +
                          QCoreApplication::translate("kex::ui::Tisk", FiltrListu) + QStringLiteral("|*.pdf"),
                      QStringLiteral("pdf"));
  TiskD = dialog("TiskD", FileDialog::Kind::OpenMany, tr("Vyberte soubory s postavami k tisku"),
                 tr("Soubor s postavou|*.kex"), QStringLiteral("kex"));

  Secure1 = new QTimer(this);
  Secure1->setObjectName(QStringLiteral("Secure1"));
  Secure1->setInterval(0);
  connect(Secure1, &QTimer::timeout, this, &TForm1::Secure1Timer);

  setFixedSize(klient->width(), klient->height() + MainMenu1->sizeHint().height());
  move(*Form1Layout.position);

  reactivateAfterModal(this);

  FormCreate();
  vytvorDialogy();
}

// The window's own parts are gone once this body has run, and the focus still moves as the
// toolkit's part of the window goes.
TForm1::~TForm1() { disconnect(konecBehuPsani_); }

void TForm1::nastavPostavu(const TPostava& postava) {
  postava_ = postava;
  PovolOvladani();
  obnovOkno(0);
}

void TForm1::vytvorOvladace(QWidget* klient) {
  const BuiltControls c = build(klient, Form1Layout);
  show_rasa = c.get<QLabel>("show_rasa");
  show_povo = c.get<QLabel>("show_povo");
  show_urov = c.get<QLabel>("show_urov");
  show_zkus = c.get<QLabel>("show_zkus");
  show_sil = c.get<QLabel>("show_sil");
  show_obr = c.get<QLabel>("show_obr");
  show_odl = c.get<QLabel>("show_odl");
  show_int = c.get<QLabel>("show_int");
  show_chr = c.get<QLabel>("show_chr");
  show_hp = c.get<QLabel>("show_hp");
  show_mg = c.get<QLabel>("show_mg");
  show_totrel = c.get<QLabel>("show_totrel");
  show_total = c.get<QLabel>("show_total");
  Edit1 = c.get<NameBox>("Edit1");
  presved = c.get<DropList>("presved");
  pohlav = c.get<DropList>("pohlav");
  BitBtn1 = c.get<QPushButton>("BitBtn1");
  BitBtn2 = c.get<QPushButton>("BitBtn2");
  Button2 = c.get<QPushButton>("Button2");
  Memo1 = c.get<QPlainTextEdit>("Memo1");
  Button1 = c.get<QPushButton>("Button1");
  Edit1->setText(fromCp1250(VychoziJmeno));  // the name of a new character
  // A screen reader names each box by its label (a list by its choice otherwise).
  c.get<QLabel>("Label2")->setBuddy(Edit1);
  c.get<QLabel>("Label13")->setBuddy(presved);
  c.get<QLabel>("Label15")->setBuddy(pohlav);

  connect(Edit1, &QLineEdit::textChanged, this, &TForm1::Edit1Change);
  connect(presved, &QComboBox::activated, this, &TForm1::presvedChange);
  connect(presved, &DropList::exited, this, &TForm1::presvedExit);
  connect(pohlav, &QComboBox::activated, this, &TForm1::pohlavChange);
  connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
  connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

  QWidget* poradi[] = {Edit1, presved, pohlav, BitBtn1, BitBtn2, Button2, Memo1, Button1};
  for (std::size_t i = 1; i < std::size(poradi); ++i) setTabOrder(poradi[i - 1], poradi[i]);
}

void TForm1::vytvorMenu() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

  Program1 = MainMenu1->addMenu(tr("Program"));
  Program1->setObjectName(QStringLiteral("Program1"));
  Konec1 = menuItem(Program1, "Konec1", tr("Konec"), QKeySequence(Qt::CTRL | Qt::Key_X));
  connect(Konec1, &QAction::triggered, this, &TForm1::Konec1Click);

  Postava1 = MainMenu1->addMenu(tr("Postava"));
  Postava1->setObjectName(QStringLiteral("Postava1"));
  // The commands of the three large buttons, which they enable and disable. None of the keys
  // means anything to the name box or the note.
  NewChar1 = menuItem(Postava1, "NewChar1", tr("Nová postava"), QKeySequence(Qt::CTRL | Qt::Key_N));
  connect(NewChar1, &QAction::triggered, this, &TForm1::NewChar1Click);
  Reroll1 = menuItem(Postava1, "Reroll1", tr("Opakuj hod"), QKeySequence(Qt::CTRL | Qt::Key_R));
  connect(Reroll1, &QAction::triggered, this, &TForm1::Reroll1Click);
  Levelup1 = menuItem(Postava1, "Levelup1", tr("Zvyš úroveň"), QKeySequence(Qt::CTRL | Qt::Key_L));
  connect(Levelup1, &QAction::triggered, this, &TForm1::Levelup1Click);
  enableWith(NewChar1, Button2);
  enableWith(Reroll1, BitBtn1);
  enableWith(Levelup1, BitBtn2);
  Postava1->addSeparator();
  SaveChar1 = menuItem(Postava1, "SaveChar1", tr("Uložit postavu"), QKeySequence(Qt::Key_F2));
  connect(SaveChar1, &QAction::triggered, this, &TForm1::SaveChar1Click);
  LoadChar1 = menuItem(Postava1, "LoadChar1", tr("Načíst postavu"), QKeySequence(Qt::Key_F3));
  connect(LoadChar1, &QAction::triggered, this, &TForm1::LoadChar1Click);
  Postava1->addSeparator();
  // The history's keys work in its own window too, but not while a modal window is open.
  Zpet1 = menuItem(Postava1, "Zpet1", tr("Zpět"), QKeySequence(Qt::CTRL | Qt::Key_Z));
  Zpet1->setShortcutContext(Qt::ApplicationShortcut);
  Zpet1->setEnabled(false);
  connect(Zpet1, &QAction::triggered, kroky_, &QUndoStack::undo);
  connect(kroky_, &QUndoStack::canUndoChanged, Zpet1, &QAction::setEnabled);
  connect(kroky_, &QUndoStack::undoTextChanged, Zpet1,
          [a = Zpet1](const QString& krok) { a->setText(krok.isEmpty() ? tr("Zpět") : tr("Zpět: ") + krok); });
  Znovu1 = menuItem(Postava1, "Znovu1", tr("Znovu"));
  Znovu1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  Znovu1->setShortcutContext(Qt::ApplicationShortcut);
  Znovu1->setEnabled(false);
  connect(Znovu1, &QAction::triggered, kroky_, &QUndoStack::redo);
  connect(kroky_, &QUndoStack::canRedoChanged, Znovu1, &QAction::setEnabled);
  connect(kroky_, &QUndoStack::redoTextChanged, Znovu1,
          [a = Znovu1](const QString& krok) { a->setText(krok.isEmpty() ? tr("Znovu") : tr("Znovu: ") + krok); });
  Historie1 = menuItem(Postava1, "Historie1", tr("Historie"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
  connect(Historie1, &QAction::triggered, this, &TForm1::Historie1Click);

  Akce1 = MainMenu1->addMenu(tr("Akce"));
  Akce1->setObjectName(QStringLiteral("Akce1"));
  Export1 = menuItem(Akce1, "Export1", tr("Export do TXT"), QKeySequence(Qt::Key_F4));
  connect(Export1, &QAction::triggered, this, &TForm1::Export1Click);
  Tisk1 = menuItem(Akce1, "Tisk1", tr("Tisk..."), QKeySequence(Qt::CTRL | Qt::Key_P));
  connect(Tisk1, &QAction::triggered, this, &TForm1::Tisk1Click);
  ExportPdf1 = menuItem(Akce1, "ExportPdf1", tr("Export do PDF..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
  connect(ExportPdf1, &QAction::triggered, this, &TForm1::ExportPdf1Click);
  TiskSouboru1 = menuItem(Akce1, "TiskSouboru1", tr("Tisk souborů..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
  connect(TiskSouboru1, &QAction::triggered, this, &TForm1::TiskSouboru1Click);

  Help2 = MainMenu1->addMenu(tr("Nápověda"));
  Help2->setObjectName(QStringLiteral("Help2"));
  Help1 = menuItem(Help2, "Help1", tr("Stručný průvodce"), QKeySequence(Qt::Key_F1));
  connect(Help1, &QAction::triggered, this, &TForm1::Help1Click);
  Oprogramu1 = menuItem(Help2, "Oprogramu1", tr("O programu"));
  connect(Oprogramu1, &QAction::triggered, this, &TForm1::Oprogramu1Click);
}

void TForm1::vytvorDialogy() {
  basics = new Tbasics(this);
  Form3 = new TForm3(this);
  Form4 = new TForm4(this);
  Form5 = new TForm5(this);
}

void TForm1::FormCreate() {
  for (FileChoice* d : {&LDiag, &SDiag, &ExportD}) d->setDirectory(QCoreApplication::applicationDirPath());

  for (QLabel* l : {show_rasa, show_povo, show_urov, show_zkus, show_sil, show_obr, show_odl, show_int, show_chr,
                    show_hp, show_mg, show_total, show_totrel})
    setLabelText(l, QString());

  presved->setEnabled(false);
  pohlav->setEnabled(false);
  for (QAction* a : {SaveChar1, Export1, Tisk1, ExportPdf1}) a->setEnabled(false);
  for (QWidget* w : std::initializer_list<QWidget*>{BitBtn1, BitBtn2, Button1, Edit1}) w->setEnabled(false);
}

void TForm1::PovolOvladani() {
  maPostavu_ = true;
  for (QAction* a : {SaveChar1, Export1, Tisk1, ExportPdf1}) a->setEnabled(true);
  for (QWidget* w : std::initializer_list<QWidget*>{BitBtn1, BitBtn2, Button1, pohlav, presved, Edit1})
    w->setEnabled(true);
}

void TForm1::obnovOkno(std::uint8_t zvyrazni) {
  const ListPostavy list = ZobrazPostavu(postava_, zvyrazni, Button1->isEnabled());
  Edit1->setWholeText(fromCp1250(list.Edit1));
  setLabelText(show_rasa, fromCp1250(list.show_rasa));
  setLabelText(show_povo, fromCp1250(list.show_povo));
  setLabelText(show_urov, fromCp1250(list.show_urov));
  setLabelText(show_sil, fromCp1250(list.show_sil));
  setLabelText(show_obr, fromCp1250(list.show_obr));
  setLabelText(show_odl, fromCp1250(list.show_odl));
  setLabelText(show_int, fromCp1250(list.show_int));
  setLabelText(show_chr, fromCp1250(list.show_chr));
  // A code the list has no item for shows as "?".
  presved->setPlaceholderText(QStringLiteral("?"));
  presved->setCurrentIndex(list.presved);
  setLabelText(show_hp, fromCp1250(list.show_hp));
  setLabelText(show_mg, fromCp1250(list.show_mg));
  pohlav->setPlaceholderText(QStringLiteral("?"));
  pohlav->setCurrentIndex(list.pohlav);
  setLabelText(show_total, fromCp1250(list.show_total));
  setLabelText(show_totrel, fromCp1250(list.show_totrel));
  show_totrel->setToolTip(fromCp1250(list.show_totrel_hint));
  show_totrel->setAccessibleDescription(show_totrel->toolTip());
  if (list.zvyraznit) {
    setTextColour(show_totrel, clLime);
    // Said in words too, not only in colour.
    show_totrel->setAccessibleDescription(show_totrel->toolTip() + tr(VyjimecnyHod));
    zakaz(BitBtn1);
    Secure1->setInterval(DelkaOchlazeniMs);
    Secure1->start();
  }
}

void TForm1::ohlasChybu(IoKod kod) { showError(this, fromCp1250(ZpravaChyby(kod)) + QLatin1Char('.')); }

void TForm1::zakaz(QWidget* w) {
  // The toolkit would hand the focus on to the next control: during the cool-down that is
  // "Zvyš úroveň", and the next Space would raise the level of the very roll it protects.
  if (focusWidget() == w) centralWidget()->setFocus();
  w->setEnabled(false);
}

void TForm1::zaznamenej(const NazevKroku& nazev, const std::function<void()>& prikaz, bool psani) {
  if (vPrikazu_ || vracim_) {  // a part of the running command or step
    prikaz();
    return;
  }
  const TPostava pred = postava_;
  const bool mel = maPostavu_;  // the first character has no step before it to return to
  vPrikazu_ = true;
  prikaz();
  vPrikazu_ = false;
  if (!mel || StejneHodnoty(pred, postava_)) return;
  kroky_->push(new Step(nazev(pred, postava_), pred, postava_, psani ? behPsani_ : -1,
                        [this](const TPostava& p) { vratKrok(p); }));
}

void TForm1::vratKrok(const TPostava& postava) {
  vracim_ = true;
  ++behPsani_;
  postava_ = postava;
  // The step shown is not the roll that started the cool-down.
  ukonciOchlazeni();
  obnovOkno(0);
  vracim_ = false;
}

void TForm1::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    if (auto* b = qobject_cast<QPushButton*>(focusWidget()); b != nullptr && b->isEnabled()) {
      b->click();
      return;
    }
  }
  QMainWindow::keyPressEvent(e);
}

void TForm1::dragEnterEvent(QDragEnterEvent* e) {
  if (droppedCharacterFile(e->mimeData())) e->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* e) {
  const auto soubor = droppedCharacterFile(e->mimeData());
  if (!soubor) return;
  e->acceptProposedAction();
  // Loaded once the drop has ended: the error box must not run inside the drag.
  upustenySoubor_ = *soubor;
  nactiUpusteny_->start();
}

void TForm1::Konec1Click() { close(); }

void TForm1::NewChar1Click() {
  zaznamenej([](const TPostava&,
                const TPostava& po) { return tr("Nová postava: %1, %2").arg(jmenoRasy(po), jmenoPovolani(po)); },
             [this] {
               const auto volba = basics->zvol();
               if (!volba) return;
               PovolOvladani();
               NovaPostava(postava_, volba->rasa, volba->povolani, *nahoda_, *hodiny_);
               obnovOkno(0);
             });
}

void TForm1::Button2Click() { NewChar1Click(); }

void TForm1::SaveChar1Click() {
  const auto soubor = SDiag.choose();
  if (!soubor) return;
  if (const IoKod kod = UlozPostavu(postava_, filePath(*soubor)); kod != ioOk) ohlasChybu(kod);
}

void TForm1::LoadChar1Click() {
  if (const auto soubor = LDiag.choose()) nacti(*soubor);
}

void TForm1::NactiSoubor(const QString& soubor) {
  LDiag.setLastFile(QFileInfo(soubor).absoluteFilePath());
  nacti(soubor);
}

void TForm1::nacti(const QString& soubor) {
  zaznamenej([&](const TPostava&, const TPostava&) { return tr("Načíst postavu: ") + QFileInfo(soubor).fileName(); },
             [&] {
               if (const IoKod kod = NactiPostavu(postava_, filePath(soubor)); kod != ioOk) {
                 ohlasChybu(kod);
                 return;
               }
               PovolOvladani();
               obnovOkno(0);
             });
}

void TForm1::Reroll1Click() {
  zaznamenej([](const TPostava& pred,
                const TPostava& po) { return tr("Opakuj hod (VX %1 → %2)").arg(textVX(pred), textVX(po)); },
             [this] {
               if (OpakujHod(postava_, *nahoda_, *hodiny_)) obnovOkno(1);
             });
}

void TForm1::BitBtn1Click() { Reroll1Click(); }

void TForm1::Levelup1Click() {
  zaznamenej(
      [](const TPostava& pred, const TPostava& po) {
        QString n = tr("Zvyš úroveň %1 → %2").arg(pred.uroven).arg(po.uroven);
        if (po.povolani != pred.povolani) n += QStringLiteral(", ") + jmenoPovolani(po);
        return n;
      },
      [this] {
        ZvysUroven(postava_, *nahoda_, [this](std::string_view prvni, std::string_view druha) {
          return Form3->zvol(fromCp1250(prvni), fromCp1250(druha));
        });
        obnovOkno(0);
      });
}

void TForm1::BitBtn2Click() { Levelup1Click(); }

void TForm1::Export1Click() {
  const auto soubor = ExportD.choose();
  if (!soubor) return;
  if (const IoKod kod = ExportujPostavu(postava_, filePath(*soubor)); kod != ioOk) ohlasChybu(kod);
}

void TForm1::Button1Click() {
  const bool melFokus = focusWidget() == Button1;
  zakaz(Button1);
  zaznamenej([this](const TPostava&, const TPostava&) { return tr("Rozmezí ") + Button1->text(); },
             [this] {
               if (const auto rozmezi = ZjistiRozmeziVX(postava_, *nahoda_, *hodiny_)) {
                 obnovOkno(0);
                 Button1->setText(fromCp1250(*rozmezi));
               }
             });
  Button1->setEnabled(true);
  if (melFokus) Button1->setFocus();
}

void TForm1::Help1Click() { Form4->exec(); }

void TForm1::Oprogramu1Click() { Form5->exec(); }

void TForm1::Historie1Click() {
  if (oknoHistorie_ == nullptr) {
    oknoHistorie_ = new QDialog(this, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    oknoHistorie_->setObjectName(QStringLiteral("Historie"));
    oknoHistorie_->setWindowTitle(tr("Historie"));
    oknoHistorie_->setWindowIcon(applicationIcon());
    oknoHistorie_->resize(240, 300);
    auto* seznam = new QUndoView(kroky_, oknoHistorie_);
    seznam->setObjectName(QStringLiteral("HistorieKroku"));
    seznam->setAccessibleName(tr("Kroky"));
    seznam->setAccessibleDescription(tr("Kliknutím na krok se k němu postava vrátí."));
    seznam->setEmptyLabel(tr("Začátek"));
    auto* sloupec = new QVBoxLayout(oknoHistorie_);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->addWidget(seznam);
    setColours(oknoHistorie_, clYellow);
    placeBeside(oknoHistorie_, this);
  }
  oknoHistorie_->show();
  oknoHistorie_->raise();
  oknoHistorie_->activateWindow();
}

void TForm1::Edit1Change(const QString& text) {
  // A step restores the whole record, the name as it was; the box only shows it.
  if (vracim_) return;
  zaznamenej([](const TPostava&, const TPostava& po) { return tr("Jméno: ") + fromCp1250(po.jmeno.text()); },
             [&] { ZmenJmeno(postava_, toCp1250(text)); }, true);
}

void TForm1::presvedChange(int polozka) {
  zaznamenej([](const TPostava&,
                const TPostava& po) { return tr("Přesvědčení: ") + fromCp1250(NazevPresvedceni(po.presvedceni)); },
             [&] {
               ZmenPresvedceni(postava_, polozka);
               obnovOkno(0);
             });
}

void TForm1::presvedExit() {
  presvedChange(presved->currentIndex());
  obnovOkno(0);
}

void TForm1::pohlavChange(int polozka) {
  zaznamenej([](const TPostava&, const TPostava& po) { return tr("Pohlaví: ") + fromCp1250(NazevPohlavi(po.pohlavi)); },
             [&] { ZmenPohlavi(postava_, polozka); });
}

void TForm1::ukonciOchlazeni() {
  Secure1->stop();
  BitBtn1->setEnabled(true);
  setTextColour(show_totrel, clYellow);
  show_totrel->setAccessibleDescription(show_totrel->toolTip());
}

void TForm1::Secure1Timer() {
  ukonciOchlazeni();
  BitBtn1->setFocus();
}

}  // namespace kex::ui
