#include "ui/Unit1.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "engine/generovani.h"
#include "engine/list.h"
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
#include "ui/look.h"
#include "ui/namebox.h"
#include "ui/radiogroup.h"
#include "ui/text.h"

namespace kex::ui {

namespace {

constexpr int LimitPsaniJmena = 25;
constexpr int VyskaPolozkySeznamu = 14;

QPushButton* tlacitko(QWidget* rodic, const char* jmeno, const QRect& misto, const QString& text,
                      const QColor& barva, const QString& napoveda) {
  auto* b = new QPushButton(text, rodic);
  b->setObjectName(QString::fromLatin1(jmeno));
  b->setGeometry(misto);
  b->setFont(arial(16, Tucny));
  barvaTextu(b, barva);
  b->setToolTip(napoveda);
  return b;
}

// A value label, named by its text until FormCreate clears it.
QLabel* hodnota(QWidget* rodic, const char* jmeno, int left, int top, const QFont& pismo) {
  return popisek(rodic, jmeno, left, top, QString::fromLatin1(jmeno), pismo);
}

QAction* polozka(QMenu* menu, const char* jmeno, const QString& text, const QKeySequence& zkratka = {}) {
  auto* a = menu->addAction(text);
  a->setObjectName(QString::fromLatin1(jmeno));
  a->setShortcut(zkratka);
  return a;
}

// An item of the menu that is never shown and has no shortcut: it only carries its handler.
// (A shown but invisible action could not be enabled.)
QAction* skrytaPolozka(QMenu* menu, const char* jmeno, const QString& text) {
  auto* a = new QAction(text, menu);
  a->setObjectName(QString::fromLatin1(jmeno));
  return a;
}

}  // namespace

TForm1::TForm1(std::unique_ptr<RandomSource> nahoda, std::unique_ptr<DayClock> hodiny)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      nahoda_(std::move(nahoda)),
      hodiny_(std::move(hodiny)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Kex Generátor postav"));
  setWindowIcon(malaIkona());

  auto* klient = new QWidget(this);
  klient->setObjectName(QStringLiteral("klient"));
  klient->setFixedSize(536, 329);
  klient->setFont(arial(16));
  obarvi(klient, clYellow);
  setCentralWidget(klient);
  vytvorOvladace(klient);
  vytvorMenu();

  // The file dialogs are the costliest part of the window, and its first appearance need not
  // wait for them: they are built right after it, or by a command that comes sooner. Each then
  // lives with the window.
  const auto dialog = [this](const char* jmeno, FileDialog::Druh druh, const QString& titulek,
                             const QString& filtr, const QString& pripona) {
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
  afterFirstPaint(klient, [this] {
    for (auto* d : {&LDiag, &SDiag, &ExportD}) d->get();
  });

  Secure1 = new QTimer(this);
  Secure1->setObjectName(QStringLiteral("Secure1"));
  Secure1->setInterval(0);
  connect(Secure1, &QTimer::timeout, this, &TForm1::Secure1Timer);

  setFixedSize(klient->width(), klient->height() + MainMenu1->sizeHint().height());
  move(186, 110);

  aktivujPoModalnimOkne(this);

  FormCreate();
  vytvorDialogy();
}

TForm1::~TForm1() = default;

void TForm1::vytvorOvladace(QWidget* klient) {
  Label1 = popisek(klient, "Label1", 24, 6, QStringLiteral("Postava: "), arial(27, Tucny | Podtrzeny));
  Label2 = popisek(klient, "Label2", 24, 42, QStringLiteral("Jméno:"));
  Label3 = popisek(klient, "Label3", 24, 66, QStringLiteral("Rasa:"));
  Label4 = popisek(klient, "Label4", 24, 84, QStringLiteral("Povolání:"));
  Label5 = popisek(klient, "Label5", 24, 102, QStringLiteral("Úroveň:"));
  Label6 = popisek(klient, "Label6", 24, 120, QStringLiteral("Zkušenost:"));
  Label6->hide();
  Label7 = popisek(klient, "Label7", 24, 138, QStringLiteral("Vlastnosti:"));
  Label8 = popisek(klient, "Label8", 24, 156, QStringLiteral("Síla:"));
  Label9 = popisek(klient, "Label9", 24, 174, QStringLiteral("Obratnost:"));
  Label10 = popisek(klient, "Label10", 24, 192, QStringLiteral("Odolnost:"));
  Label11 = popisek(klient, "Label11", 24, 210, QStringLiteral("Inteligence:"));
  Label12 = popisek(klient, "Label12", 24, 228, QStringLiteral("Charisma:"));
  Label13 = popisek(klient, "Label13", 24, 270, QStringLiteral("Přesvědčení:"));
  Label15 = popisek(klient, "Label15", 24, 294, QStringLiteral("Pohlaví:"));
  Label14 = popisek(klient, "Label14", 234, 12, QStringLiteral("Životy:"), arial(19, Tucny));
  Label16 = popisek(klient, "Label16", 234, 42, QStringLiteral("Magy:"), arial(19, Tucny));

  // The value labels start with their own names as text; FormCreate clears them.
  const QFont tucne = arial(16, Tucny);
  show_rasa = hodnota(klient, "show_rasa", 108, 66, tucne);
  show_povo = hodnota(klient, "show_povo", 108, 84, tucne);
  show_urov = hodnota(klient, "show_urov", 108, 102, tucne);
  show_zkus = hodnota(klient, "show_zkus", 108, 120, tucne);
  show_zkus->hide();
  show_sil = hodnota(klient, "show_sil", 108, 156, tucne);
  show_obr = hodnota(klient, "show_obr", 108, 174, tucne);
  show_odl = hodnota(klient, "show_odl", 108, 192, tucne);
  show_int = hodnota(klient, "show_int", 108, 210, tucne);
  show_chr = hodnota(klient, "show_chr", 108, 228, tucne);
  show_hp = hodnota(klient, "show_hp", 306, 12, arial(19, Tucny));
  barvaTextu(show_hp, clRed);
  show_mg = hodnota(klient, "show_mg", 306, 42, arial(19, Tucny));
  barvaTextu(show_mg, clAqua);
  show_totrel = hodnota(klient, "show_totrel", 210, 216, arial(21, Tucny | Podtrzeny));
  show_total = hodnota(klient, "show_total", 240, 282, arial(11));
  show_total->hide();

  // The controls that take the focus, created in their tab order.
  Edit1 = new NameBox(klient, "Edit1", LimitPsaniJmena);
  Edit1->setGeometry(84, 42, 121, 22);
  Edit1->setFont(arial(11, Tucny));
  obarviPole(Edit1, clYellow);
  Edit1->setText(zCp1250(VychoziJmeno));
  Edit1->setToolTip(QStringLiteral("Sem zadejte jméno postavy. Volte uvážlivě."));
  connect(Edit1, &QLineEdit::textChanged, this, &TForm1::Edit1Change);

  presved = new DropList(klient, "presved", nazvy(ZkratkyPresvedceni, ZkratkyPresvedceni.size()), VyskaPolozkySeznamu);
  presved->setGeometry(120, 270, 67, 22);
  presved->setFont(arial(11, Tucny));
  obarviPole(presved, clYellow);
  presved->setToolTip(QStringLiteral("Přesvědčení postavy můžete případně změnit podle uvážení."));
  connect(presved, &QComboBox::activated, this, &TForm1::presvedChange);
  connect(presved, &DropList::exited, this, &TForm1::presvedExit);

  pohlav = new DropList(klient, "pohlav", nazvy(JmenaPohlavi, JmenaPohlavi.size()), VyskaPolozkySeznamu);
  pohlav->setGeometry(120, 294, 85, 22);
  pohlav->setFont(arial(11, Tucny));
  obarviPole(pohlav, clYellow);
  connect(pohlav, &QComboBox::activated, this, &TForm1::pohlavChange);

  BitBtn1 = tlacitko(klient, "BitBtn1", {360, 138, 169, 43}, QStringLiteral("Opakuj hod"), clBlack,
                     QStringLiteral("Vygeneruje znovu hodnoty vlastností a přesvědčení"));
  connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
  BitBtn2 = tlacitko(klient, "BitBtn2", {360, 186, 169, 43}, QStringLiteral("Zvyš úroveň"), clBlack,
                     QStringLiteral("Zvýší úroveň o 1"));
  connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
  // Push buttons keep the dark text of the button face: yellow would not be legible on it.
  Button2 = tlacitko(klient, "Button2", {360, 234, 169, 43}, QStringLiteral("Nová postava"), clBlack,
                     QStringLiteral("Vytvoří novou postavu (zeptá se na rasu a povolání)"));
  connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);

  Memo1 = new QPlainTextEdit(klient);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(396, 6, 133, 125);
  Memo1->setFont(arial(13));
  obarvi(Memo1, clLime);
  Memo1->setFrameShape(QFrame::NoFrame);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->document()->setDocumentMargin(2);
  Memo1->setTabChangesFocus(true);
  Memo1->setPlainText(QStringLiteral("Nejlepší kombinace:\nKroll válečník\nBarbar hraničář\nHobit alchymista\n"
                                     "Elf kouzelník\nHobit zloděj"));

  Button1 = tlacitko(klient, "Button1", {360, 282, 169, 43}, QStringLiteral("Zjisti rozmezí VX"), clBlack,
                     QStringLiteral("Zobrazí minimální a maximální hodnotu indexu VX dosažitelnou pro toto "
                                    "povolání s touto rasou. Nastaví minimální hodnoty."));
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

  QWidget* poradi[] = {Edit1, presved, pohlav, BitBtn1, BitBtn2, Button2, Memo1, Button1};
  for (std::size_t i = 1; i < std::size(poradi); ++i) setTabOrder(poradi[i - 1], poradi[i]);
}

void TForm1::vytvorMenu() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

  Program1 = MainMenu1->addMenu(QStringLiteral("Program"));
  Program1->setObjectName(QStringLiteral("Program1"));
  Konec1 = polozka(Program1, "Konec1", QStringLiteral("Konec"), QKeySequence(Qt::CTRL | Qt::Key_X));
  connect(Konec1, &QAction::triggered, this, &TForm1::Konec1Click);

  Postava1 = MainMenu1->addMenu(QStringLiteral("Postava"));
  Postava1->setObjectName(QStringLiteral("Postava1"));
  NewChar1 = skrytaPolozka(Postava1, "NewChar1", QStringLiteral("Nová postava"));
  connect(NewChar1, &QAction::triggered, this, &TForm1::NewChar1Click);
  SaveChar1 = polozka(Postava1, "SaveChar1", QStringLiteral("Uložit postavu"), QKeySequence(Qt::Key_F2));
  connect(SaveChar1, &QAction::triggered, this, &TForm1::SaveChar1Click);
  LoadChar1 = polozka(Postava1, "LoadChar1", QStringLiteral("Načíst postavu"), QKeySequence(Qt::Key_F3));
  connect(LoadChar1, &QAction::triggered, this, &TForm1::LoadChar1Click);

  Akce1 = MainMenu1->addMenu(QStringLiteral("Akce"));
  Akce1->setObjectName(QStringLiteral("Akce1"));
  Reroll1 = skrytaPolozka(Akce1, "Reroll1", QStringLiteral("Opakuj hod"));
  connect(Reroll1, &QAction::triggered, this, &TForm1::Reroll1Click);
  Levelup1 = skrytaPolozka(Akce1, "Levelup1", QStringLiteral("Zvyš úroveň"));
  connect(Levelup1, &QAction::triggered, this, &TForm1::Levelup1Click);
  Export1 = polozka(Akce1, "Export1", QStringLiteral("Export do TXT"), QKeySequence(Qt::Key_F4));
  connect(Export1, &QAction::triggered, this, &TForm1::Export1Click);

  Help2 = MainMenu1->addMenu(QStringLiteral("Nápověda"));
  Help2->setObjectName(QStringLiteral("Help2"));
  Help1 = polozka(Help2, "Help1", QStringLiteral("Stručný průvodce"), QKeySequence(Qt::Key_F1));
  connect(Help1, &QAction::triggered, this, &TForm1::Help1Click);
  Oprogramu1 = polozka(Help2, "Oprogramu1", QStringLiteral("O programu"));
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
    nastavText(l, QString());

  presved->setEnabled(false);
  pohlav->setEnabled(false);
  for (QAction* a : {Reroll1, Levelup1, SaveChar1, Export1}) a->setEnabled(false);
  for (QWidget* w : std::initializer_list<QWidget*>{BitBtn1, BitBtn2, Button1, Edit1}) w->setEnabled(false);
}

void TForm1::PovolOvladani() {
  for (QAction* a : {SaveChar1, Export1, Reroll1, Levelup1}) a->setEnabled(true);
  for (QWidget* w : std::initializer_list<QWidget*>{BitBtn1, BitBtn2, Button1, pohlav, presved, Edit1})
    w->setEnabled(true);
}

void TForm1::ZobrazPostavu(std::uint8_t zvyrazni) {
  const ListPostavy list = kex::ZobrazPostavu(postava, zvyrazni, Button1->isEnabled());
  Edit1->nastavText(zCp1250(list.Edit1));
  nastavText(show_rasa, zCp1250(list.show_rasa));
  nastavText(show_povo, zCp1250(list.show_povo));
  nastavText(show_urov, zCp1250(list.show_urov));
  nastavText(show_sil, zCp1250(list.show_sil));
  nastavText(show_obr, zCp1250(list.show_obr));
  nastavText(show_odl, zCp1250(list.show_odl));
  nastavText(show_int, zCp1250(list.show_int));
  nastavText(show_chr, zCp1250(list.show_chr));
  // A code the list has no item for shows as "?".
  presved->setPlaceholderText(QStringLiteral("?"));
  presved->setCurrentIndex(list.presved);
  nastavText(show_hp, zCp1250(list.show_hp));
  nastavText(show_mg, zCp1250(list.show_mg));
  pohlav->setPlaceholderText(QStringLiteral("?"));
  pohlav->setCurrentIndex(list.pohlav);
  nastavText(show_total, zCp1250(list.show_total));
  nastavText(show_totrel, zCp1250(list.show_totrel));
  show_totrel->setToolTip(zCp1250(list.show_totrel_hint));
  if (list.zvyraznit) {
    barvaTextu(show_totrel, clLime);
    BitBtn1->setEnabled(false);
    Secure1->setInterval(DelkaOchlazeniMs);
    Secure1->start();
  }
}

void TForm1::ohlasChybu(IoKod kod) { ukazChybu(this, zCp1250(ZpravaChyby(kod)) + QLatin1Char('.')); }

void TForm1::Konec1Click() { close(); }

void TForm1::NewChar1Click() {
  if (basics->exec() != mrOk) return;
  PovolOvladani();
  NovaPostava(postava, static_cast<std::uint8_t>(basics->RasaGrp->itemIndex()),
              static_cast<std::uint8_t>(basics->PovoGrp->itemIndex()), *nahoda_, *hodiny_);
  ZobrazPostavu(0);
}

void TForm1::Button2Click() { NewChar1Click(); }

void TForm1::SaveChar1Click() {
  const auto soubor = SDiag->zvol();
  if (!soubor) return;
  if (const IoKod kod = UlozPostavu(postava, cesta(*soubor)); kod != ioOk) ohlasChybu(kod);
}

void TForm1::LoadChar1Click() {
  const auto soubor = LDiag->zvol();
  if (!soubor) return;
  if (const IoKod kod = NactiPostavu(postava, cesta(*soubor)); kod != ioOk) {
    ohlasChybu(kod);
    return;
  }
  PovolOvladani();
  ZobrazPostavu(0);
}

void TForm1::Reroll1Click() {
  if (OpakujHod(postava, *nahoda_, *hodiny_)) ZobrazPostavu(1);
}

void TForm1::BitBtn1Click() { Reroll1Click(); }

void TForm1::Levelup1Click() {
  ZvysUroven(postava, *nahoda_, [this](std::string_view prvni, std::string_view druha) {
    Form3->Button1->setText(zCp1250(prvni));
    Form3->Button2->setText(zCp1250(druha));
    switch (Form3->exec()) {
      case mrYes: return Specializace::Prvni;
      case mrNo: return Specializace::Druha;
      default: return Specializace::Zadna;
    }
  });
  ZobrazPostavu(0);
}

void TForm1::BitBtn2Click() { Levelup1Click(); }

void TForm1::Export1Click() {
  const auto soubor = ExportD->zvol();
  if (!soubor) return;
  if (const IoKod kod = ExportujPostavu(postava, cesta(*soubor)); kod != ioOk) ohlasChybu(kod);
}

void TForm1::Button1Click() {
  Button1->setEnabled(false);
  if (const auto rozmezi = ZjistiRozmeziVX(postava, *nahoda_, *hodiny_)) {
    ZobrazPostavu(0);
    Button1->setText(zCp1250(*rozmezi));
  }
  Button1->setEnabled(true);
}

void TForm1::Help1Click() { Form4->exec(); }

void TForm1::Oprogramu1Click() { Form5->exec(); }

void TForm1::Edit1Change(const QString& text) { ZmenJmeno(postava, doCp1250(text)); }

void TForm1::presvedChange(int polozka) {
  ZmenPresvedceni(postava, polozka);
  ZobrazPostavu(0);
}

void TForm1::presvedExit() {
  presvedChange(presved->currentIndex());
  ZobrazPostavu(0);
}

void TForm1::pohlavChange(int polozka) { ZmenPohlavi(postava, polozka); }

void TForm1::Secure1Timer() {
  Secure1->stop();
  BitBtn1->setEnabled(true);
  barvaTextu(show_totrel, clYellow);
  BitBtn1->setFocus();
}

}  // namespace kex::ui
