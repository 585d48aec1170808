// Form1: the main window. It shows one character document, turns every command into a call of
// it and shows what the sheet evaluation derives from the record.
#pragma once

#include <QMainWindow>
#include <cstdint>
#include <memory>

#include "engine/random.h"
#include "files/character_document.h"
#include "files/chyby.h"
#include "files/party_document.h"
#include "model/typy.h"
#include "ui/deferred.h"
#include "ui/filedialog.h"
#include "ui/menu.h"

class QLabel;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QUndoCommand;
class QUndoStack;

namespace kex::ui {

class DropList;
class NameBox;
class TForm3;
class TForm4;
class TForm5;
class OddsWindow;
class PartyWindow;
class Tbasics;

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // The dialogs are created right after the window, in the order basics, Form3, Form4, Form5.
  explicit TForm1(std::unique_ptr<RandomSource> nahoda = std::make_unique<SystemRandom>(),
                  std::unique_ptr<DayClock> hodiny = std::make_unique<SystemDayClock>());
  ~TForm1() override;

  // The character shown; all zero until a character is created or loaded.
  const TPostava& postava() const { return shown_->postava(); }
  // Puts a record in place of the character, enables the commands and shows it, as a load from
  // a file does: for tests and benchmarks that start from a given record.
  void nastavPostavu(const TPostava& postava);

  // Loads the file as "Načíst postavu" does when the file is chosen in LDiag, which then offers
  // it again: the character, or the error box with the window as it was.
  void NactiSoubor(const QString& soubor);

  // The window "Družina", built when a command of the party is first used; null before.
  PartyWindow* oknoDruziny() const { return oknoDruziny_; }
  // The party member the window shows in place of its own character; none for its own.
  std::optional<MemberId> shownMember() const { return clen_; }

 protected:
  // Enter on a focused button presses it, as Space does.
  void keyPressEvent(QKeyEvent* e) override;
  // A character file dropped on the window is loaded as F3 would load it.
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  // A party with unsaved changes asks before the program ends.
  void closeEvent(QCloseEvent* e) override;

 private:
  void vytvorOvladace(QWidget* klient);
  void vytvorMenu();
  void vytvorDialogy();

  void FormCreate();
  void PovolOvladani();
  // Evaluates the record (ZobrazPostavu) and applies every output of the sheet to the window.
  void obnovOkno(std::uint8_t zvyrazni);
  void ohlasChybu(IoKod kod);
  void nacti(const QString& soubor);
  // Disables a control; its focus goes to the window itself, where no key changes the character.
  void zakaz(QWidget* w);

  // The document's history as the history window and the menu show it: a step added, merged
  // or removed there is added, merged or removed in the view.
  void showHistoryChange(HistoryChange change);
  // A step undone or redone: the record exactly as it was then, shown as a load shows it.
  void showStep();
  QUndoCommand* viewStep(const QString& name, bool typed, HistoryChange change);
  // The history view made anew from the document shown, at its step.
  void mirrorHistory();
  void Historie1Click();
  void Sance1Click();

  // The party's commands, in ui/druzina_menu.cpp.
  PartyWindow* druzina();
  void pripojDruzinu();
  void NovaDruzina1Click();
  void PridatPostavu1Click();
  void OtevritPostavy1Click();
  void UlozitDruzinu1Click();
  void ExportDruziny1Click();
  void TiskDruziny1Click();
  void OknoDruziny1Click();
  // The window works on the member's document, or on its own character's again.
  void ukazClena(MemberId id);
  void ukazVlastni();
  void ukazDokument(CharacterDocument& dokument);
  // The member shown has left the party (removed, or its step undone): its own character again.
  void zkontrolujClena();

  void Konec1Click();
  void NewChar1Click();
  void Button2Click();
  void SaveChar1Click();
  void LoadChar1Click();
  void Reroll1Click();
  void BitBtn1Click();
  void Levelup1Click();
  void BitBtn2Click();
  void Export1Click();
  // The print commands, in ui/tisk.cpp.
  void Tisk1Click();
  void ExportPdf1Click();
  void TiskSouboru1Click();
  void Button1Click();
  void Help1Click();
  void Oprogramu1Click();
  void Edit1Change(const QString& text);
  void presvedChange(int polozka);
  void presvedExit();
  void pohlavChange(int polozka);
  void Secure1Timer();
  // The cool-down ends: "Opakuj hod" can be pressed and the VX line is no longer marked.
  void ukonciOchlazeni();

  std::unique_ptr<RandomSource> nahoda_;
  std::unique_ptr<DayClock> hodiny_;
  CharacterDocument document_;    // the window's own character
  CharacterDocument* shown_;      // the document shown: its own, or a party member's
  std::optional<MemberId> clen_;  // the member shown
  PartyWindow* oknoDruziny_ = nullptr;
  bool mirroring_ = false;  // the history view is being rebuilt: its steps move nothing

  QLabel* show_rasa;
  QLabel* show_povo;
  QLabel* show_urov;
  QLabel* show_zkus;
  QLabel* show_sil;
  QLabel* show_obr;
  QLabel* show_odl;
  QLabel* show_int;
  QLabel* show_chr;
  QLabel* show_hp;
  QLabel* show_mg;
  QLabel* show_totrel;
  QLabel* show_total;
  NameBox* Edit1;
  DropList* presved;
  DropList* pohlav;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
  QPushButton* Button2;
  QPlainTextEdit* Memo1;
  QPushButton* Button1;

  QMenuBar* MainMenu1;
  BuiltMenus menu_;

  FileChoice SDiag;
  FileChoice LDiag;
  FileChoice ExportD;
  BuiltOnFirstUse<FileDialog> ExportPdfD;  // the print commands' dialogs, built when first used
  BuiltOnFirstUse<FileDialog> TiskD;
  QTimer* Secure1;

  QUndoStack* kroky_;                       // a view of the document's history
  QDialog* oknoHistorie_ = nullptr;         // built when first opened
  OddsWindow* oknoSance_ = nullptr;         // built when first opened
  QMetaObject::Connection konecBehuPsani_;  // the editing run of the name ends as the box loses the focus
  QString upustenySoubor_;                  // dropped on the window, loaded from the event loop
  QTimer* nactiUpusteny_;

  Tbasics* basics;
  TForm3* Form3;
  TForm4* Form4;
  TForm5* Form5;
};

}  // namespace kex::ui
