// The main window's menu "Družina", and the switch between its own character and a party member.
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QUndoStack>

#include "model/konst.h"
#include "ui/Unit1.h"
#include "ui/droplist.h"
#include "ui/druzina.h"
#include "ui/look.h"
#include "ui/namebox.h"
#include "ui/placement.h"
#include "ui/sance.h"
#include "ui/text.h"

namespace kex::ui {

void TForm1::pripojDruzinu() {
  const std::pair<const char*, void (TForm1::*)()> commands[] = {
      {"NovaDruzina1", &TForm1::NovaDruzina1Click},       {"PridatPostavu1", &TForm1::PridatPostavu1Click},
      {"OtevritPostavy1", &TForm1::OtevritPostavy1Click}, {"UlozitDruzinu1", &TForm1::UlozitDruzinu1Click},
      {"ExportDruziny1", &TForm1::ExportDruziny1Click},   {"TiskDruziny1", &TForm1::TiskDruziny1Click},
      {"OknoDruziny1", &TForm1::OknoDruziny1Click},       {"VlastniPostava1", &TForm1::ukazVlastni},
  };
  for (const auto& [item, command] : commands) connect(menu_.get(item), &QAction::triggered, this, command);
}

// Makes the party window at the first call and returns that same window afterwards. The signals
// are connected here once, so the slots they reach can use oknoDruziny_ directly.
PartyWindow* TForm1::druzina() {
  if (oknoDruziny_ == nullptr) {
    oknoDruziny_ = new PartyWindow(this, *nahoda_, *hodiny_);
    connect(oknoDruziny_, &PartyWindow::chosen, this, &TForm1::ukazClena);
    connect(oknoDruziny_, &PartyWindow::ownChosen, this, &TForm1::ukazVlastni);
    connect(oknoDruziny_, &PartyWindow::membersChanged, this, &TForm1::zkontrolujClena);
    placeBeside(oknoDruziny_, this);
  }
  return oknoDruziny_;
}

void TForm1::NovaDruzina1Click() { druzina()->novaDruzina(); }

void TForm1::PridatPostavu1Click() {
  // While the shown document has no character the command does nothing, and the party window is
  // not even created.
  if (!shown_->hasCharacter()) return;
  druzina()->pridat(postava());
  OknoDruziny1Click();
}

void TForm1::OtevritPostavy1Click() {
  druzina()->otevrit();
  // The call above has made oknoDruziny_, so it can be read directly. If the party is still empty
  // afterwards, the window is not brought up.
  if (!oknoDruziny_->party().empty()) OknoDruziny1Click();
}

void TForm1::UlozitDruzinu1Click() { druzina()->ulozit(); }

void TForm1::ExportDruziny1Click() { druzina()->exportovat(); }

void TForm1::TiskDruziny1Click() { druzina()->tisk(); }

void TForm1::OknoDruziny1Click() {
  PartyWindow* okno = druzina();
  // An empty clen_ tells the party window that the main window shows its own character and no
  // member.
  okno->setShown(clen_);
  okno->show();
  okno->raise();
  okno->activateWindow();
}

void TForm1::ukazClena(MemberId id) {
  const auto index = oknoDruziny_->party().indexOf(id);
  // An id that is no longer in the party leaves the shown character and clen_ as they were.
  if (!index) return;
  clen_ = id;
  ukazDokument(oknoDruziny_->party().member(*index));
  activateWindow();
}

void TForm1::ukazVlastni() {
  // An empty clen_ means the window's own document is already on show, so nothing is rebuilt.
  if (!clen_) return;
  clen_.reset();
  ukazDokument(document_);
}

void TForm1::zkontrolujClena() {
  if (clen_ && !oknoDruziny_->party().indexOf(*clen_)) ukazVlastni();
}

void TForm1::ukazDokument(CharacterDocument& dokument) {
  // The old document ends its typing and gives up its callback while shown_ still points to it.
  // After the switch both calls would go to the new document, and the old one would go on
  // reporting its changes to this window.
  shown_->endTyping();
  shown_->onHistoryChange(nullptr);
  shown_ = &dokument;
  shown_->onHistoryChange([this](HistoryChange change) { showHistoryChange(change); });
  mirrorHistory();
  ukonciOchlazeni();
  if (shown_->hasCharacter()) {
    PovolOvladani();
    obnovOkno(0);
    return;
  }
  // The window's own character before there is one: the window as it starts.
  for (QLabel* l : {show_rasa, show_povo, show_urov, show_zkus, show_sil, show_obr, show_odl, show_int, show_chr,
                    show_hp, show_mg, show_total, show_totrel})
    setLabelText(l, QString());
  Edit1->setWholeText(fromCp1250(VychoziJmeno));
  for (QAction* a : menu_.enabled(Enabled::WithCharacter)) a->setEnabled(false);
  for (QWidget* w : std::initializer_list<QWidget*>{BitBtn1, BitBtn2, Button1, pohlav, presved, Edit1}) zakaz(w);
  if (oknoSance_ != nullptr) oknoSance_->ukaz(*shown_);
}

void TForm1::closeEvent(QCloseEvent* e) {
  // The pointer is tested instead of calling druzina(), which would create a party window just to
  // ask it. When mayDiscard() refuses, ignoring the event keeps the main window open.
  if (oknoDruziny_ != nullptr && !oknoDruziny_->mayDiscard()) {
    e->ignore();
    return;
  }
  QMainWindow::closeEvent(e);
}

}  // namespace kex::ui
