#include "ui/Unit1.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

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
#include "ui/filedialog.h"
#include "ui/layout.h"
#include "ui/look.h"
#include "ui/namebox.h"
#include "ui/radiogroup.h"
#include "ui/text.h"
#include "ui/tisk.h"

namespace kex::ui {

namespace {

QAction* menuItem(QMenu* menu, const char* name, const QString& text, const QKeySequence& shortcut = {}) {
  auto* a = menu->addAction(text);
  a->setObjectName(QString::fromLatin1(name));
  a->setShortcut(shortcut);
  return a;
}

// An item of the menu that is never shown and has no shortcut: it only carries its handler.
// (A shown but invisible action could not be enabled.)
QAction* hiddenMenuItem(QMenu* menu, const char* name, const QString& text) {
  auto* a = new QAction(text, menu);
  a->setObjectName(QString::fromLatin1(name));
  return a;
}

}  // namespace

TForm1::TForm1(std::unique_ptr<RandomSource> nahoda, std::unique_ptr<DayClock> hodiny)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      nahoda_(std::move(nahoda)),
      hodiny_(std::move(hodiny)) {
  setObjectName(QString::fromLatin1(Form1Layout.name));
  setWindowTitle(Form1Layout.title.toString());
  setWindowIcon(smallIcon());

  auto* klient = new QWidget(this);
  klient->setObjectName(QStringLiteral("klient"));
  klient->setFixedSize(Form1Layout.client);
  klient->setFont(Form1Layout.font.toFont());
  setColours(klient, clYellow);
  setCentralWidget(klient);
  vytvorOvladace(klient);
  vytvorMenu();

  // The file dialogs are the costliest part of the window, and its first appearance need not
  // wait for them: they are built right after it, or by a command that comes sooner. Each then
  // lives with the window.
  const auto dialog = [this](const char* jmeno, FileDialog::Druh druh, const QString& titulek, const QString& filtr,
                             const QString& pripona) {
    return BuiltOnFirstUse<FileDialog>([=, this] {
      auto* d = new FileDialog(this, jmeno, druh, titulek, filtr, pripona);
      d->setDirectory(slozkaProgramu_);
      return d;
    });
  };
  SDiag = dialog("SDiag", FileDialog::Druh::Ulozit,
                 QStringLiteral("Zvolte umístění a název souboru, do nějž bude postava uložena"),
                 QStringLiteral("Soubor s postavou|*.kex"), QStringLiteral("kex"));
  LDiag = dialog("LDiag", FileDialog::Druh::Otevrit, QStringLiteral("Najděte soubor s postavou"),
                 QStringLiteral("Soubor s postavou|*.kex"), QStringLiteral("kex"));
  ExportD = dialog("ExportD", FileDialog::Druh::Ulozit, QStringLiteral("Do jakého souboru exportovat?"),
                   QStringLiteral("Textové soubory Poznámkový blok|*.txt"), QStringLiteral("txt"));
  ExportPdfD =
      dialog("ExportPdfD", FileDialog::Druh::Ulozit, QStringLiteral("Do jakého souboru uložit kartu postavy?"),
             FiltrKaret + QStringLiteral("|*.pdf|") + FiltrListu + QStringLiteral("|*.pdf"), QStringLiteral("pdf"));
  TiskD = dialog("TiskD", FileDialog::Druh::OtevritVice, QStringLiteral("Vyberte soubory s postavami k tisku"),
                 QStringLiteral("Soubor s postavou|*.kex"), QStringLiteral("kex"));
  afterFirstPaint(klient, [this] {
    for (auto* d : {&LDiag, &SDiag, &ExportD}) d->get();
  });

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

TForm1::~TForm1() = default;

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

  Program1 = MainMenu1->addMenu(QStringLiteral("Program"));
  Program1->setObjectName(QStringLiteral("Program1"));
  Konec1 = menuItem(Program1, "Konec1", QStringLiteral("Konec"), QKeySequence(Qt::CTRL | Qt::Key_X));
  connect(Konec1, &QAction::triggered, this, &TForm1::Konec1Click);

  Postava1 = MainMenu1->addMenu(QStringLiteral("Postava"));
  Postava1->setObjectName(QStringLiteral("Postava1"));
  NewChar1 = hiddenMenuItem(Postava1, "NewChar1", QStringLiteral("Nová postava"));
  connect(NewChar1, &QAction::triggered, this, &TForm1::NewChar1Click);
  SaveChar1 = menuItem(Postava1, "SaveChar1", QStringLiteral("Uložit postavu"), QKeySequence(Qt::Key_F2));
  connect(SaveChar1, &QAction::triggered, this, &TForm1::SaveChar1Click);
  LoadChar1 = menuItem(Postava1, "LoadChar1", QStringLiteral("Načíst postavu"), QKeySequence(Qt::Key_F3));
  connect(LoadChar1, &QAction::triggered, this, &TForm1::LoadChar1Click);

  Akce1 = MainMenu1->addMenu(QStringLiteral("Akce"));
  Akce1->setObjectName(QStringLiteral("Akce1"));
  Reroll1 = hiddenMenuItem(Akce1, "Reroll1", QStringLiteral("Opakuj hod"));
  connect(Reroll1, &QAction::triggered, this, &TForm1::Reroll1Click);
  Levelup1 = hiddenMenuItem(Akce1, "Levelup1", QStringLiteral("Zvyš úroveň"));
  connect(Levelup1, &QAction::triggered, this, &TForm1::Levelup1Click);
  Export1 = menuItem(Akce1, "Export1", QStringLiteral("Export do TXT"), QKeySequence(Qt::Key_F4));
  connect(Export1, &QAction::triggered, this, &TForm1::Export1Click);
  Tisk1 = menuItem(Akce1, "Tisk1", QStringLiteral("Tisk..."), QKeySequence(Qt::CTRL | Qt::Key_P));
  connect(Tisk1, &QAction::triggered, this, &TForm1::Tisk1Click);
  ExportPdf1 = menuItem(Akce1, "ExportPdf1", QStringLiteral("Export do PDF..."));
  connect(ExportPdf1, &QAction::triggered, this, &TForm1::ExportPdf1Click);
  TiskSouboru1 = menuItem(Akce1, "TiskSouboru1", QStringLiteral("Tisk souborů..."));
  connect(TiskSouboru1, &QAction::triggered, this, &TForm1::TiskSouboru1Click);

  Help2 = MainMenu1->addMenu(QStringLiteral("Nápověda"));
  Help2->setObjectName(QStringLiteral("Help2"));
  Help1 = menuItem(Help2, "Help1", QStringLiteral("Stručný průvodce"), QKeySequence(Qt::Key_F1));
  connect(Help1, &QAction::triggered, this, &TForm1::Help1Click);
  Oprogramu1 = menuItem(Help2, "Oprogramu1", QStringLiteral("O programu"));
  connect(Oprogramu1, &QAction::triggered, this, &TForm1::Oprogramu1Click);
}

void TForm1::vytvorDialogy() {
  basics = new Tbasics(this);
  Form3 = new TForm3(this);
  Form4 = new TForm4(this);
  Form5 = new TForm5(this);
}

void TForm1::FormCreate() {
  // The initial folder of LDiag, SDiag and ExportD, which each takes when it is built.
  slozkaProgramu_ = QCoreApplication::applicationFilePath();
  slozkaProgramu_.truncate(slozkaProgramu_.lastIndexOf(QLatin1Char('/')) + 1);

  for (QLabel* l : {show_rasa, show_povo, show_urov, show_zkus, show_sil, show_obr, show_odl, show_int, show_chr,
                    show_hp, show_mg, show_total, show_totrel})
    setLabelText(l, QString());

  presved->setEnabled(false);
  pohlav->setEnabled(false);
  for (QAction* a : {Reroll1, Levelup1, SaveChar1, Export1, Tisk1, ExportPdf1}) a->setEnabled(false);
  for (QWidget* w : std::initializer_list<QWidget*>{BitBtn1, BitBtn2, Button1, Edit1}) w->setEnabled(false);
}

void TForm1::PovolOvladani() {
  for (QAction* a : {SaveChar1, Export1, Reroll1, Levelup1, Tisk1, ExportPdf1}) a->setEnabled(true);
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
  if (list.zvyraznit) {
    setTextColour(show_totrel, clLime);
    BitBtn1->setEnabled(false);
    Secure1->setInterval(DelkaOchlazeniMs);
    Secure1->start();
  }
}

void TForm1::ohlasChybu(IoKod kod) { showError(this, fromCp1250(ZpravaChyby(kod)) + QLatin1Char('.')); }

void TForm1::Konec1Click() { close(); }

void TForm1::NewChar1Click() {
  const auto volba = basics->zvol();
  if (!volba) return;
  PovolOvladani();
  NovaPostava(postava_, volba->rasa, volba->povolani, *nahoda_, *hodiny_);
  obnovOkno(0);
}

void TForm1::Button2Click() { NewChar1Click(); }

void TForm1::SaveChar1Click() {
  const auto soubor = SDiag->zvol();
  if (!soubor) return;
  if (const IoKod kod = UlozPostavu(postava_, filePath(*soubor)); kod != ioOk) ohlasChybu(kod);
}

void TForm1::LoadChar1Click() {
  if (const auto soubor = LDiag->zvol()) nacti(*soubor);
}

void TForm1::NactiSoubor(const QString& soubor) {
  LDiag->selectFile(QFileInfo(soubor).absoluteFilePath());
  nacti(soubor);
}

void TForm1::nacti(const QString& soubor) {
  if (const IoKod kod = NactiPostavu(postava_, filePath(soubor)); kod != ioOk) {
    ohlasChybu(kod);
    return;
  }
  PovolOvladani();
  obnovOkno(0);
}

void TForm1::Reroll1Click() {
  if (OpakujHod(postava_, *nahoda_, *hodiny_)) obnovOkno(1);
}

void TForm1::BitBtn1Click() { Reroll1Click(); }

void TForm1::Levelup1Click() {
  ZvysUroven(postava_, *nahoda_, [this](std::string_view prvni, std::string_view druha) {
    return Form3->zvol(fromCp1250(prvni), fromCp1250(druha));
  });
  obnovOkno(0);
}

void TForm1::BitBtn2Click() { Levelup1Click(); }

void TForm1::Export1Click() {
  const auto soubor = ExportD->zvol();
  if (!soubor) return;
  if (const IoKod kod = ExportujPostavu(postava_, filePath(*soubor)); kod != ioOk) ohlasChybu(kod);
}

void TForm1::Button1Click() {
  Button1->setEnabled(false);
  if (const auto rozmezi = ZjistiRozmeziVX(postava_, *nahoda_, *hodiny_)) {
    obnovOkno(0);
    Button1->setText(fromCp1250(*rozmezi));
  }
  Button1->setEnabled(true);
}

void TForm1::Help1Click() { Form4->exec(); }

void TForm1::Oprogramu1Click() { Form5->exec(); }

void TForm1::Edit1Change(const QString& text) { ZmenJmeno(postava_, toCp1250(text)); }

void TForm1::presvedChange(int polozka) {
  ZmenPresvedceni(postava_, polozka);
  obnovOkno(0);
}

void TForm1::presvedExit() {
  presvedChange(presved->currentIndex());
  obnovOkno(0);
}

void TForm1::pohlavChange(int polozka) { ZmenPohlavi(postava_, polozka); }

void TForm1::Secure1Timer() {
  Secure1->stop();
  BitBtn1->setEnabled(true);
  setTextColour(show_totrel, clYellow);
  BitBtn1->setFocus();
}

}  // namespace kex::ui
