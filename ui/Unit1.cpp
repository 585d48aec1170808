/*
 * Runs the main window over one character document: commands such as a reroll or a level-up change
 * it through shown_, and obnovOkno then evaluates the record and fills the controls. The document
 * reports changes of its history to showHistoryChange, which pushes a matching step on kroky_;
 * undo and redo there call back into the document, so the two must stay alike step for step.
 * mirroring_ cuts that way back while the view is rebuilt. PovolOvladani comes before obnovOkno,
 * because the evaluation is told whether Button1 is enabled. A highlighted reroll starts a
 * cool-down, ended by Secure1 or by a history step.
 */
#include "ui/Unit1.h"

#include <QApplication>
#include <QDialog>
#include <QDropEvent>
#include <QFile>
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

#include "engine/list_postavy.h"
#include "engine/nazvy.h"
#include "engine/rozmezi.h"
#include "model/konst.h"
#include "print/pravidla.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/activation.h"
#include "ui/droplist.h"
#include "ui/errorbox.h"
#include "ui/export.h"
#include "ui/layout.h"
#include "ui/look.h"
#include "ui/menu.h"
#include "ui/namebox.h"
#include "ui/placement.h"
#include "ui/radiogroup.h"
#include "ui/sance.h"
#include "ui/shortcuts.h"
#include "ui/text.h"
#include "ui/tisk.h"

namespace kex::ui {

namespace {

// What a screen reader adds to the VX line during the cool-down, which the line shows in green.
const char* const VyjimecnyHod =
    QT_TRANSLATE_NOOP("kex::ui::TForm1", " Výjimečný hod: Opakuj hod je chvíli zablokováno.");

// A step of the document's history as the history window lists it, by its name alone; undone
// or redone, it has the document undo or redo it.
class ViewStep : public QUndoCommand {
 public:
  ViewStep(const QString& text, bool typed, HistoryChange change, std::function<void(bool forward)> move)
      : QUndoCommand(text), typed_(typed), change_(change), move_(std::move(move)) {}

  // The document has already done the step when it is pushed.
  void redo() override {
    // QUndoStack::push calls redo() at once. That first call only sets done_; without the flag the
    // document would be moved a second time for a step it has just taken.
    if (done_) move_(true);
    done_ = true;
  }
  void undo() override { move_(false); }

  // A name typed merges into the step before it when the document merged it.
  int id() const override { return typed_ ? 1 : -1; }
  // The stack calls this after a push, on the step below the new one, and only when both ids are
  // equal and not -1. Id 1 comes from typed ViewSteps alone, which is what makes the cast valid.
  // An Added change stays a step of its own; otherwise this step takes the new name, and once
  // marked obsolete it is dropped by the stack.
  bool mergeWith(const QUndoCommand* next) override {
    const auto* s = static_cast<const ViewStep*>(next);
    if (s->change_ == HistoryChange::Added) return false;
    setText(s->text());                                 // the name as it now reads
    setObsolete(s->change_ == HistoryChange::Removed);  // typed back to what it was
    return true;
  }

 private:
  bool typed_;
  HistoryChange change_;
  std::function<void(bool forward)> move_;
  bool done_ = false;
};

// What the history says of a character.
QString jmenoRasy(const TPostava& p) { return print::rulesName(utf8::NazevRasy(p.rasa)); }
QString jmenoPovolani(const TPostava& p) { return print::rulesName(utf8::NazevPovolani(p.povolani)); }
// A record for which IndexVX gives no value is shown as "?", so a reroll of it can read "Opakuj
// hod (VX ? → 12)".
QString textVX(const TPostava& p) {
  const auto vx = IndexVX(p);
  return vx ? QString::number(*vx) : QStringLiteral("?");
}

// What a step did, as the history window and the menu name it.
QString stepName(const Step& step) {
  const TPostava& pred = step.before;
  const TPostava& po = step.after;
  switch (step.command) {
    case Command::NewCharacter:
      return QCoreApplication::translate("kex::ui::TForm1", "Nová postava: %1, %2")
          .arg(jmenoRasy(po), jmenoPovolani(po));
    case Command::Reroll:
      return QCoreApplication::translate("kex::ui::TForm1", "Opakuj hod (VX %1 → %2)").arg(textVX(pred), textVX(po));
    case Command::LevelUp: {
      QString n = QCoreApplication::translate("kex::ui::TForm1", "Zvyš úroveň %1 → %2").arg(pred.uroven).arg(po.uroven);
      // The profession is named only when the level-up changed it, as the choice of a
      // specialisation does. Otherwise the text ends with the levels, for example "Zvyš úroveň 3 →
      // 4".
      if (po.povolani != pred.povolani) n += QStringLiteral(", ") + jmenoPovolani(po);
      return n;
    }
    case Command::Probe:
      return QCoreApplication::translate("kex::ui::TForm1", "Rozmezí ") +
             QString::fromStdString(TextRozmeziVX(step.range));
    case Command::Load:
      return QCoreApplication::translate("kex::ui::TForm1", "Načíst postavu: ") +
             QFileInfo(QFile::decodeName(QByteArray::fromStdString(step.file.string()))).fileName();
    case Command::Rename:
      return QCoreApplication::translate("kex::ui::TForm1", "Jméno: ") + QString::fromStdString(utf8::JmenoPostavy(po));
    case Command::Alignment:
      return QCoreApplication::translate("kex::ui::TForm1", "Přesvědčení: ") +
             print::rulesName(utf8::NazevPresvedceni(po.presvedceni));
    case Command::Sex:
      return QCoreApplication::translate("kex::ui::TForm1", "Pohlaví: ") +
             print::rulesName(utf8::NazevPohlavi(po.pohlavi));
  }
  // Reached only by a value that has no case above; the step then has an empty name.
  return {};
}

// Zpět or Znovu: the history's command, enabled while it can run, and named by the step it takes.
void historyItem(QAction* item, QUndoStack* history, void (QUndoStack::*command)(), void (QUndoStack::*canRun)(bool),
                 void (QUndoStack::*stepChanged)(const QString&)) {
  QObject::connect(item, &QAction::triggered, history, command);
  QObject::connect(history, canRun, item, &QAction::setEnabled);
  // The item's own text is captured once, at connection, and every new label is built from it.
  // Reading it inside the handler would pile one step name on another. An empty step name, which
  // the stack sends when there is nothing to undo or redo, brings the bare text back.
  QObject::connect(history, stepChanged, item, [item, text = item->text()](const QString& step) {
    item->setText(step.isEmpty() ? text : text + QStringLiteral(": ") + step);
  });
}

// The first local character file among dropped data.
std::optional<QString> droppedCharacterFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls() || data->urls().isEmpty()) return std::nullopt;
  // Only the first URL counts: a drop that starts with another kind of file is refused even if a
  // character file follows. The suffix is compared without regard to case, so "A.KEX" passes.
  const QUrl url = data->urls().first();
  if (!url.isLocalFile() ||
      QFileInfo(url.toLocalFile()).suffix().compare(QLatin1String("kex"), Qt::CaseInsensitive) != 0)
    return std::nullopt;
  return url.toLocalFile();
}

}  // namespace

// The order of the members matters: document_ takes references to the random source and the clock,
// so both must be in place before it, and shown_ then points at document_. In the body the
// controls come before the menu, because keepMenuKeys needs the boxes as well as the finished
// menu_. FormCreate then puts the finished controls into their state without a character.
TForm1::TForm1(std::unique_ptr<RandomSource> nahoda, std::unique_ptr<DayClock> hodiny)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      nahoda_(std::move(nahoda)),
      hodiny_(std::move(hodiny)),
      document_(*nahoda_, *hodiny_),
      shown_(&document_),
      SDiag(this, "SDiag", FileDialog::Kind::Save, tr("Zvolte umístění a název souboru, do nějž bude postava uložena"),
            tr("Soubor s postavou|*.kex"), QStringLiteral("kex")),
      LDiag(this, "LDiag", FileDialog::Kind::Open, tr("Najděte soubor s postavou"), tr("Soubor s postavou|*.kex"),
            QStringLiteral("kex")),
      ExportD(this, "ExportD", FileDialog::Kind::Save, tr("Do jakého souboru exportovat?"), exportFilter(),
              QStringLiteral("txt")),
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
  // Qt accepts a limit only while the stack is empty, so it is set before the first step can
  // arrive. It is the document's own HistoryLimit, which keeps the view from holding more steps
  // than that.
  kroky_->setUndoLimit(static_cast<int>(CharacterDocument::HistoryLimit));
  shown_->onHistoryChange([this](HistoryChange change) { showHistoryChange(change); });
  vytvorMenu();
  for (QWidget* box : std::initializer_list<QWidget*>{Edit1, Memo1}) keepMenuKeys(box, menu_.all());
  // The signal passes the widget that loses the focus first. Leaving the name box closes the run
  // of typing, so that a name typed later becomes a new step.
  konecBehuPsani_ = connect(qApp, &QApplication::focusChanged, this, [this](const QWidget* predtim) {
    if (predtim == Edit1) shown_->endTyping();
  });
  setAcceptDrops(true);
  nactiUpusteny_ = new QTimer(this);
  nactiUpusteny_->setSingleShot(true);
  // A single shot with interval 0 fires once control is back in the event loop, which is what
  // dropEvent relies on.
  nactiUpusteny_->setInterval(0);
  connect(nactiUpusteny_, &QTimer::timeout, this, [this] { NactiSoubor(upustenySoubor_); });

  // The print commands' dialogs, built when first used; each then lives with the window.
  const auto dialog = [this](const char* jmeno, FileDialog::Kind druh, const QString& titulek, const QString& filtr,
                             const QString& pripona) {
    // The arguments are captured by value because the builder runs only at first use, long after
    // this constructor and its temporary strings are gone.
    return BuiltOnFirstUse<FileDialog>([=, this] {
      auto* d = new FileDialog(this, jmeno, druh, titulek, filtr, pripona);
      d->setDirectory(QCoreApplication::applicationDirPath());
      return d;
    });
  };
  ExportPdfD = dialog("ExportPdfD", FileDialog::Kind::Save, tr("Do jakého souboru uložit kartu postavy?"), pdfFilters(),
                      QStringLiteral("pdf"));
  TiskD = dialog("TiskD", FileDialog::Kind::OpenMany, tr("Vyberte soubory s postavami k tisku"),
                 tr("Soubor s postavou|*.kex"), QStringLiteral("kex"));

  Secure1 = new QTimer(this);
  Secure1->setObjectName(QStringLiteral("Secure1"));
  // The timer is not started here. obnovOkno sets the real length before each start, and since the
  // timer repeats, ukonciOchlazeni has to stop it.
  Secure1->setInterval(0);
  connect(Secure1, &QTimer::timeout, this, &TForm1::Secure1Timer);

  // The menu bar takes its height from the window, so it is added to the client's; otherwise the
  // fixed client area would not fit.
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
  shown_->setPostava(postava);
  // Enabled before the redraw, because obnovOkno passes the state of Button1 on to the evaluation.
  PovolOvladani();
  obnovOkno(0);
}

void TForm1::vytvorOvladace(QWidget* klient) {
  // The controls are built from the layout table and fetched by name, so each name here must match
  // an entry of Form1Layout, with the type asked for.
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
  // Set before textChanged is connected below, so the default name does not reach the document as
  // a rename.
  Edit1->setText(fromCp1250(VychoziJmeno));  // the record's bytes of a new character's name
  // A screen reader names each box by its label (a list by its choice otherwise).
  c.get<QLabel>("Label2")->setBuddy(Edit1);
  c.get<QLabel>("Label13")->setBuddy(presved);
  c.get<QLabel>("Label15")->setBuddy(pohlav);

  connect(Edit1, &QLineEdit::textChanged, this, &TForm1::Edit1Change);
  // activated comes only from a choice made by the user. Setting the index in obnovOkno does not
  // raise it, so showing a record does not write the alignment or the sex back.
  connect(presved, &QComboBox::activated, this, &TForm1::presvedChange);
  connect(presved, &DropList::exited, this, &TForm1::presvedExit);
  connect(pohlav, &QComboBox::activated, this, &TForm1::pohlavChange);
  connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
  connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

  QWidget* poradi[] = {Edit1, presved, pohlav, BitBtn1, BitBtn2, Button2, Memo1, Button1};
  // setTabOrder links two widgets at a time, so the eight controls need seven calls, each starting
  // from the control the last one ended with.
  for (std::size_t i = 1; i < std::size(poradi); ++i) setTabOrder(poradi[i - 1], poradi[i]);
}

void TForm1::vytvorMenu() {
  MainMenu1 = menuBar();
  menu_ = build(MainMenu1, Form1Menus, centralWidget());
  const std::pair<const char*, void (TForm1::*)()> commands[] = {
      {"Konec1", &TForm1::Konec1Click},
      {"NewChar1", &TForm1::NewChar1Click},
      {"Reroll1", &TForm1::Reroll1Click},
      {"Levelup1", &TForm1::Levelup1Click},
      {"SaveChar1", &TForm1::SaveChar1Click},
      {"LoadChar1", &TForm1::LoadChar1Click},
      {"Historie1", &TForm1::Historie1Click},
      {"Export1", &TForm1::Export1Click},
      {"Tisk1", &TForm1::Tisk1Click},
      {"ExportPdf1", &TForm1::ExportPdf1Click},
      {"TiskSouboru1", &TForm1::TiskSouboru1Click},
      {"Help1", &TForm1::Help1Click},
      {"Oprogramu1", &TForm1::Oprogramu1Click},
  };
  for (const auto& [item, command] : commands) connect(menu_.get(item), &QAction::triggered, this, command);
  connect(menu_.get("Sance1"), &QAction::triggered, this, &TForm1::Sance1Click);

  // The items follow the stack's signals alone: nothing here sets their state at the start, only
  // later changes do.
  historyItem(menu_.get("Zpet1"), kroky_, &QUndoStack::undo, &QUndoStack::canUndoChanged, &QUndoStack::undoTextChanged);
  historyItem(menu_.get("Znovu1"), kroky_, &QUndoStack::redo, &QUndoStack::canRedoChanged,
              &QUndoStack::redoTextChanged);
  pripojDruzinu();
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
  // Button2 is left out because it creates a new character and so must work before there is one.
  // PovolOvladani enables these controls again.
  for (QWidget* w : std::initializer_list<QWidget*>{BitBtn1, BitBtn2, Button1, Edit1}) w->setEnabled(false);
}

void TForm1::PovolOvladani() {
  for (QAction* a : menu_.enabled(Enabled::WithCharacter)) a->setEnabled(true);
  for (QWidget* w : std::initializer_list<QWidget*>{BitBtn1, BitBtn2, Button1, pohlav, presved, Edit1})
    w->setEnabled(true);
}

// Writes the whole record to the window. zvyrazni is 1 only after a reroll and merely asks for the
// highlight; whether it is given is decided by ZobrazPostavu and read from list.zvyraznit.
void TForm1::obnovOkno(std::uint8_t zvyrazni) {
  const ListPostavy list = ZobrazPostavu(postava(), zvyrazni, Button1->isEnabled());
  const HodnotyPostavy hodnoty = VyhodnotPostavu(postava());  // what the window words itself
  Edit1->setWholeText(QString::fromStdString(list.Edit1));
  setLabelText(show_rasa, print::rulesName(utf8::NazevRasy(hodnoty.rasa)));
  setLabelText(show_povo, print::rulesName(utf8::NazevPovolani(hodnoty.povolani)));
  setLabelText(show_urov, QString::fromStdString(list.show_urov));
  setLabelText(show_sil, QString::fromStdString(list.show_sil));
  setLabelText(show_obr, QString::fromStdString(list.show_obr));
  setLabelText(show_odl, QString::fromStdString(list.show_odl));
  setLabelText(show_int, QString::fromStdString(list.show_int));
  setLabelText(show_chr, QString::fromStdString(list.show_chr));
  // A code the list has no item for shows as "?".
  presved->setPlaceholderText(QStringLiteral("?"));
  // With an index of -1 a combo box has no current item and shows its placeholder, hence the "?"
  // set before it.
  presved->setCurrentIndex(list.presved);
  setLabelText(show_hp, QString::fromStdString(list.show_hp));
  setLabelText(show_mg, print::magicText(hodnoty.magie));
  pohlav->setPlaceholderText(QStringLiteral("?"));
  pohlav->setCurrentIndex(list.pohlav);
  setLabelText(show_total, QString::fromStdString(list.show_total));
  setLabelText(show_totrel, QString::fromStdString(list.show_totrel));
  show_totrel->setToolTip(print::vxRangeText(hodnoty));
  show_totrel->setAccessibleDescription(show_totrel->toolTip());
  // The odds window exists only once it has been opened; from then on it is refreshed with every
  // redraw, even while hidden.
  if (oknoSance_ != nullptr) oknoSance_->ukaz(*shown_);
  if (list.zvyraznit) {
    setTextColour(show_totrel, clLime);
    // Said in words too, not only in colour.
    show_totrel->setAccessibleDescription(show_totrel->toolTip() + tr(VyjimecnyHod));
    // The reroll button is blocked until Secure1 fires, so an exceptional roll is not lost to one
    // more press. Starting a timer that already runs begins its time anew.
    zakaz(BitBtn1);
    Secure1->setInterval(DelkaOchlazeniMs);
    Secure1->start();
  }
}

void TForm1::ohlasChybu(IoKod kod) { showError(this, QString::fromStdString(ZpravaChyby(kod)) + QLatin1Char('.')); }

void TForm1::zakaz(QWidget* w) {
  // The toolkit would hand the focus on to the next control: during the cool-down that is
  // "Zvyš úroveň", and the next Space would raise the level of the very roll it protects.
  if (focusWidget() == w) centralWidget()->setFocus();
  w->setEnabled(false);
}

void TForm1::showHistoryChange(HistoryChange change) {
  const bool removed = change == HistoryChange::Removed;
  // After a removal the last step of the document is not the one that went, and there may be none
  // at all, so it is not read.
  const Step* step = removed ? nullptr : &shown_->steps().back();
  // A removal is pushed as a typed step with an empty name. It must count as typed, since the
  // stack merges only steps with equal ids, and the merge is what takes the old step out of the
  // view.
  kroky_->push(viewStep(removed ? QString() : stepName(*step), removed || step->command == Command::Rename, change));
}

QUndoCommand* TForm1::viewStep(const QString& name, bool typed, HistoryChange change) {
  return new ViewStep(name, typed, change, [this](bool forward) {
    // Without this check, rebuilding the view would undo steps in the document itself.
    if (mirroring_) return;
    forward ? shown_->redo() : shown_->undo();
    showStep();
  });
}

void TForm1::mirrorHistory() {
  mirroring_ = true;
  // clear() deletes the steps without undoing them, so the document stays where it is.
  kroky_->clear();
  // Steps that were one run of typing are separate steps of the document by now.
  for (const Step& step : shown_->steps()) kroky_->push(viewStep(stepName(step), false, HistoryChange::Added));
  // The pushes leave all steps done, and the index then goes back to the document's place. With
  // five steps of which three are done, the stack undoes two, and mirroring_ turns both calls into
  // nothing.
  kroky_->setIndex(static_cast<int>(shown_->stepsDone()));
  mirroring_ = false;
}

void TForm1::showStep() {
  // The step shown is not the roll that started the cool-down.
  ukonciOchlazeni();
  obnovOkno(0);
}

void TForm1::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // A push button in a main window leaves Enter unhandled, so the key arrives here from the
    // focused button. click() takes the same path as the mouse.
    if (auto* b = qobject_cast<QPushButton*>(focusWidget()); b != nullptr && b->isEnabled()) {
      b->click();
      return;
    }
  }
  QMainWindow::keyPressEvent(e);
}

void TForm1::dragEnterEvent(QDragEnterEvent* e) {
  // Without this acceptance Qt sends no drop event, so other data cannot be dropped at all.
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
  const auto volba = basics->zvol();
  // A cancelled dialog returns nothing, and the character and controls stay as they are.
  if (!volba) return;
  PovolOvladani();
  shown_->newCharacter(volba->rasa, volba->povolani);
  obnovOkno(0);
}

void TForm1::Button2Click() { NewChar1Click(); }

void TForm1::SaveChar1Click() {
  const auto soubor = SDiag.choose();
  if (!soubor) return;
  if (const IoKod kod = shown_->save(filePath(*soubor)); kod != ioOk) ohlasChybu(kod);
}

void TForm1::LoadChar1Click() {
  if (const auto soubor = LDiag.choose()) nacti(*soubor);
}

void TForm1::NactiSoubor(const QString& soubor) {
  // Stored before loading, so the dialog offers this file even when the load fails.
  LDiag.setLastFile(QFileInfo(soubor).absoluteFilePath());
  nacti(soubor);
}

void TForm1::nacti(const QString& soubor) {
  // On failure the function returns before it touches a control, so the window goes on showing the
  // earlier character.
  if (const IoKod kod = shown_->load(filePath(soubor)); kod != ioOk) {
    ohlasChybu(kod);
    return;
  }
  PovolOvladani();
  obnovOkno(0);
}

void TForm1::Reroll1Click() {
  // A reroll that did not take place redraws nothing and cannot start a cool-down.
  if (shown_->reroll()) obnovOkno(1);
}

void TForm1::BitBtn1Click() { Reroll1Click(); }

void TForm1::Levelup1Click() {
  // The question offers the table's names of the basic class's two specialisations: the window
  // shows them by their codes.
  shown_->levelUp([this](std::string_view, std::string_view) {
    const auto nazev = [](Povolani s) { return print::rulesName(utf8::NazevPovolani(s)); };
    // Asked only if the document needs a choice. The two names are taken from the present
    // profession, in the order in which Form3 receives them, because its answer refers to that
    // order.
    const auto specializace = SpecializacePovolani(postava().povolani);
    return Form3->zvol(nazev(specializace[0]), nazev(specializace[1]));
  });
  obnovOkno(0);
}

void TForm1::BitBtn2Click() { Levelup1Click(); }

void TForm1::Button1Click() {
  // Noted first, because zakaz moves the focus to the window and the answer would be lost.
  const bool melFokus = focusWidget() == Button1;
  zakaz(Button1);
  if (const auto rozmezi = shown_->probe()) {
    // Button1 is still disabled during this redraw, and ZobrazPostavu is told so. The range is
    // written on the button only afterwards.
    obnovOkno(0);
    Button1->setText(QString::fromStdString(TextRozmeziVX(*rozmezi)));
  }
  // Done whether or not the probe gave a range, and before setFocus, since a disabled widget
  // cannot take the focus.
  Button1->setEnabled(true);
  if (melFokus) Button1->setFocus();
}

void TForm1::Help1Click() { Form4->exec(); }

void TForm1::Oprogramu1Click() { Form5->exec(); }

void TForm1::Historie1Click() {
  // Built once and owned by the window. Closing only hides it, so the pointer stays valid and the
  // next command shows the same dialog.
  if (oknoHistorie_ == nullptr) {
    oknoHistorie_ = new QDialog(this, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    oknoHistorie_->setObjectName(QStringLiteral("Historie"));
    oknoHistorie_->setWindowTitle(tr("Historie"));
    oknoHistorie_->setWindowIcon(applicationIcon());
    oknoHistorie_->resize(240, 300);
    // A click on a row moves the stack to that step, undoing or redoing every step in between.
    // Each of them moves the document by one and redraws the window.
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

void TForm1::Sance1Click() {
  if (oknoSance_ == nullptr) {
    oknoSance_ = new OddsWindow(this);
    placeBeside(oknoSance_, this);
  }
  // Filled before it is shown, so a window opened for the first time already has the odds of the
  // present character.
  oknoSance_->ukaz(*shown_);
  oknoSance_->show();
  oknoSance_->raise();
  oknoSance_->activateWindow();
}

// The box shows a step or a command's result as the record holds it: renaming to that name
// changes nothing.
void TForm1::Edit1Change(const QString& text) { shown_->rename(toCp1250(text)); }  // the record's bytes

void TForm1::presvedChange(int polozka) {
  shown_->setAlignment(polozka);
  obnovOkno(0);
}

void TForm1::presvedExit() {
  presvedChange(presved->currentIndex());
  obnovOkno(0);
}

void TForm1::pohlavChange(int polozka) { shown_->setSex(polozka); }

// Shared by the timer and by showStep, so it must also work when no cool-down is running: stopping
// an idle timer does nothing. The description goes back to the plain tooltip, without the words
// added for the highlight.
void TForm1::ukonciOchlazeni() {
  Secure1->stop();
  BitBtn1->setEnabled(true);
  setTextColour(show_totrel, clYellow);
  show_totrel->setAccessibleDescription(show_totrel->toolTip());
}

void TForm1::Secure1Timer() {
  ukonciOchlazeni();
  // Only the timer's end gives the focus back to the reroll button; after an undo or redo it stays
  // where the user has it.
  BitBtn1->setFocus();
}

}  // namespace kex::ui
