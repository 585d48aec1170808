// The window "Družina": the party's members in a table that sorts by any column, and the party's
// commands (remove, duplicate, move, undo, redo). The party itself is a document of the core
// (files/party_document.h); every command here is one call of it, and the table shows what it
// holds. A member chosen here is shown in the main window, which works on its document.
#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "files/party_document.h"
#include "ui/deferred.h"
#include "ui/druzina_model.h"
#include "ui/filedialog.h"

class QSortFilterProxyModel;
class QTableView;
class QTimer;

namespace kex::ui {

class RecipeDialog;

class PartyWindow : public QDialog, private PartyObserver {
  Q_OBJECT

 public:
  // The randomness and the clock are the main window's, which the members' commands use too.
  PartyWindow(QWidget* parent, RandomSource& random, const DayClock& clock);
  ~PartyWindow() override;

  PartyDocument& party() { return party_; }

  // The menu's commands.
  void novaDruzina();
  void pridat(const TPostava& postava);
  void otevrit();
  // False when the party was not saved: the dialog cancelled, or an error shown.
  bool ulozit();
  void exportovat();
  void tisk();
  // "Uložit změny v družině?" when the party has unsaved changes: true when the party may go
  // (saved, or not to be saved), false to keep it (Zrušit, or the save failed).
  bool mayDiscard();

  // The member the main window shows, whose row is selected; none for its own character.
  void setShown(std::optional<MemberId> id);
  // The member of the row at the table's place (as sorted), for tests and benchmarks.
  MemberId idAtView(int row) const;
  QTableView* table() const { return table_; }

 Q_SIGNALS:
  // A member chosen to be shown in the main window.
  void chosen(MemberId id);
  // The members came, went or moved: the main window checks that the member it shows is still there.
  void membersChanged();
  // "Vlastní postava": the main window goes back to its own character.
  void ownChosen();

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  // Escape closes the window as its close button does.
  void reject() override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  // PartyObserver: the table follows the party.
  void inserted(std::size_t index, std::size_t count) override;
  void removed(std::size_t index, std::size_t count) override;
  void moved(std::size_t from, std::size_t to) override;
  void reset() override;
  void memberChanged(std::size_t index) override;
  void historyChanged() override;

  // The member of the current row, as its place in the party.
  std::optional<std::size_t> current() const;
  void selectMember(std::size_t index);
  void choose();
  void odebrat();
  void duplikovat();
  void posun(int by);
  // Sorts by the column of the current cell, the other way when it is sorted by it already.
  void seradit();
  void zpet();
  void znovu();
  void enableCommands();
  void openFiles(const QStringList& files);
  void showSaveFault(const PartySave& result);
  // "Nahradit soubory...?" for the file found at a member's name.
  bool mayReplace(const QString& file);

  PartyDocument party_;
  PartyTableModel model_;
  QSortFilterProxyModel* proxy_;
  QTableView* table_;
  QList<QAction*> memberCommands_;  // need a member chosen
  QStringList dropped_;             // dropped on the window, opened from the event loop
  QTimer* openDropped_;
  RecipeDialog* recipe_ = nullptr;  // built when first used
  BuiltOnFirstUse<FileDialog> openD_;
  FileChoice folderD_;
  FileChoice exportD_;
};

}  // namespace kex::ui
