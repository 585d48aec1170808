/*
 * Shows a party of characters in a sortable table and turns buttons, keys, drops and menu calls
 * into calls on party_. Changes come back through the observer methods, which bring model_ into
 * line and, when members come, go or move, emit membersChanged. Two orders exist side by side: the
 * party's own, which the rows of model_ follow, and the sorted one on screen, which proxy_ makes,
 * so a table row has to be mapped through the proxy before it means a member. Opening, saving and
 * exporting start from a file dialog and report failures in an error box.
 */
#include "ui/druzina.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "formats/party_writer.h"
#include "formats/table.h"
#include "print/pdf.h"
#include "ui/errorbox.h"
#include "ui/export.h"
#include "ui/look.h"
#include "ui/recept.h"
#include "ui/text.h"
#include "ui/tisk.h"

namespace kex::ui {

namespace {

// The export's text formats, then the kinds of PDF.
QString partyExportFilter() { return exportFilter() + QLatin1Char('|') + pdfFilters(); }

// Keeps the last part of the path, for messages; decodeName turns the path's bytes into text by
// the platform's rules for file names.
QString shownFile(const std::filesystem::path& path) {
  return QFileInfo(QFile::decodeName(QByteArray::fromStdString(path.string()))).fileName();
}

// The local character files among dropped data.
QStringList droppedCharacterFiles(const QMimeData* data) {
  QStringList files;
  if (data == nullptr || !data->hasUrls()) return files;
  // Remote addresses and other extensions are left out silently: of a.kex, b.KEX and c.txt the
  // first two remain.
  for (const QUrl& url : data->urls())
    if (url.isLocalFile() &&
        QFileInfo(url.toLocalFile()).suffix().compare(QLatin1String("kex"), Qt::CaseInsensitive) == 0)
      files << url.toLocalFile();
  return files;
}

bool isUndoKey(const QKeyEvent* k) { return k->matches(QKeySequence::Undo); }
// Ctrl+Y and Ctrl+Shift+Z both count, whichever of them the platform has as its own redo key.
bool isRedoKey(const QKeyEvent* k) {
  return k->matches(QKeySequence::Redo) || k->keyCombination() == QKeyCombination(Qt::CTRL | Qt::Key_Y) ||
         k->keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
}

}  // namespace

// Each command becomes one QAction, shared by its button, its shortcut if it has one and, when it
// needs a member, the table's context menu.
PartyWindow::PartyWindow(QWidget* parent, RandomSource& random, const DayClock& clock)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      party_(random, clock),
      model_(this),
      proxy_(new QSortFilterProxyModel(this)),
      table_(new QTableView(this)),
      openD_([this] {
        auto* d = new FileDialog(this, "DruzinaOpen", FileDialog::Kind::OpenMany,
                                 tr("Vyberte soubory s postavami do družiny"), tr("Soubor s postavou|*.kex"),
                                 QStringLiteral("kex"));
        d->setDirectory(QCoreApplication::applicationDirPath());
        return d;
      }),
      folderD_(this, "DruzinaSlozka", FileDialog::Kind::Folder, tr("Do jaké složky uložit družinu?"), QString(),
               QString()),
      exportD_(this, "DruzinaExport", FileDialog::Kind::Save, tr("Do jakého souboru exportovat družinu?"),
               partyExportFilter(), QStringLiteral("txt")) {
  setObjectName(QStringLiteral("Druzina"));
  setWindowTitle(tr("Družina"));
  setWindowIcon(applicationIcon());
  setAcceptDrops(true);
  openDropped_ = new QTimer(this);
  openDropped_->setSingleShot(true);
  openDropped_->setInterval(0);
  // The list is read when the timer fires, not when it is started.
  connect(openDropped_, &QTimer::timeout, this, [this] { openFiles(dropped_); });
  for (FileChoice* d : {&folderD_, &exportD_}) d->setDirectory(QCoreApplication::applicationDirPath());

  proxy_->setSourceModel(&model_);
  proxy_->setSortRole(PartyTableModel::SortRole);
  // Compares strings by the user's locale; by plain character codes Č would come after Z.
  proxy_->setSortLocaleAware(true);
  table_->setObjectName(QStringLiteral("DruzinaTabulka"));
  table_->setAccessibleName(tr("Členové družiny"));
  table_->setAccessibleDescription(
      tr("Enter ukáže člena v hlavním okně; Delete ho odebere, Ctrl+D zdvojí, Ctrl+šipky posunou, Ctrl+T seřadí "
         "podle sloupce."));
  table_->setModel(proxy_);
  table_->setSortingEnabled(true);
  // Has to follow setSortingEnabled(true), which sorts at once by the header's current column;
  // column -1 restores the source order.
  table_->sortByColumn(-1, Qt::AscendingOrder);  // the party's own order until a column is clicked
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setTabKeyNavigation(false);  // Tab leaves the table for the buttons
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The columns fit the rows in view, not every member: a party of a thousand stays quick.
  table_->horizontalHeader()->setResizeContentsPrecision(0);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // The table's own actions become its context menu, so the addAction calls on it below fill the
  // menu.
  table_->setContextMenuPolicy(Qt::ActionsContextMenu);
  connect(table_, &QTableView::activated, this, &PartyWindow::choose);

  struct Item {
    const char* name;
    QString text;
    QKeySequence keys;
    void (PartyWindow::*run)();
    bool needsMember;
  };
  // A null run marks a command that needs an argument or only emits a signal; it is connected by
  // name after the loop. Undo and redo show no keys here because event() handles theirs.
  const Item commands[] = {
      {"DruzinaZobrazit", tr("Zobrazit"), QKeySequence(), &PartyWindow::choose, true},
      {"DruzinaOdebrat", tr("Odebrat"), QKeySequence(Qt::Key_Delete), &PartyWindow::odebrat, true},
      {"DruzinaZdvojit", tr("Zdvojit"), QKeySequence(Qt::CTRL | Qt::Key_D), &PartyWindow::duplikovat, true},
      {"DruzinaNahoru", tr("Posunout nahoru"), QKeySequence(Qt::CTRL | Qt::Key_Up), nullptr, true},
      {"DruzinaDolu", tr("Posunout dolů"), QKeySequence(Qt::CTRL | Qt::Key_Down), nullptr, true},
      {"DruzinaRadit", tr("Seřadit podle sloupce"), QKeySequence(Qt::CTRL | Qt::Key_T), &PartyWindow::seradit, false},
      {"DruzinaZpet", tr("Zpět"), QKeySequence(), &PartyWindow::zpet, false},
      {"DruzinaZnovu", tr("Znovu"), QKeySequence(), &PartyWindow::znovu, false},
      {"DruzinaVlastni", tr("Vlastní postava"), QKeySequence(), nullptr, false},
  };
  auto* tlacitka = new QHBoxLayout;
  for (const Item& c : commands) {
    auto* a = new QAction(c.text, this);
    a->setObjectName(QString::fromLatin1(c.name));
    if (!c.keys.isEmpty()) {
      a->setShortcut(c.keys);
      a->setShortcutContext(Qt::WindowShortcut);
      // Added to the window itself, so the shortcut works wherever in it the focus is.
      addAction(a);
    }
    if (c.run != nullptr) connect(a, &QAction::triggered, this, c.run);
    if (c.needsMember) {
      memberCommands_ << a;
      table_->addAction(a);
    }
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(c.name) + QStringLiteral("Tlacitko"));
    // The button follows the action's text and enabled state, so enableCommands() has to deal with
    // the actions alone.
    b->setDefaultAction(a);
    // A click leaves the focus where it was, for instance in the table, whose arrow keys then go
    // on working.
    b->setFocusPolicy(Qt::TabFocus);
    b->setAccessibleName(c.text);
    if (!c.keys.isEmpty())
      b->setToolTip(c.text + QStringLiteral(" (") + c.keys.toString(QKeySequence::NativeText) + QLatin1Char(')'));
    tlacitka->addWidget(b);
  }
  // These lookups depend on the object names set in the loop; a name changed in the list alone
  // would give a null action here.
  connect(findChild<QAction*>(QStringLiteral("DruzinaNahoru")), &QAction::triggered, this, [this] { posun(-1); });
  connect(findChild<QAction*>(QStringLiteral("DruzinaDolu")), &QAction::triggered, this, [this] { posun(1); });
  connect(findChild<QAction*>(QStringLiteral("DruzinaVlastni")), &QAction::triggered, this,
          [this] { Q_EMIT ownChosen(); });
  tlacitka->addStretch();
  // Must come after setModel, which creates the selection model; setting another model later would
  // replace it and lose this connection.
  connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this, &PartyWindow::enableCommands);

  auto* sloupec = new QVBoxLayout(this);
  sloupec->addWidget(table_, 1);
  sloupec->addLayout(tlacitka);
  setColours(this, clYellow);
  resize(720, 460);

  // Comes last, when the model and the actions that the notifications touch are in place.
  party_.setObserver(this);
  enableCommands();
}

// Being declared first, party_ is destroyed after model_; detaching it here keeps a late
// notification from reaching a model that is gone.
PartyWindow::~PartyWindow() { party_.setObserver(nullptr); }

// The party already holds the new members at this point. Going upwards keeps each model row equal
// to its party index: index 2 with count 3 fills rows 2, 3 and 4.
void PartyWindow::inserted(std::size_t index, std::size_t count) {
  for (std::size_t i = index; i < index + count; ++i)
    model_.insertMember(static_cast<int>(i), party_.id(i), party_.member(i).postava());
  Q_EMIT membersChanged();
}

void PartyWindow::removed(std::size_t index, std::size_t count) {
  // Each removal moves the later rows up by one, so the same row is removed again: index 1 with
  // count 2 takes out the former rows 1 and 2.
  for (std::size_t i = 0; i < count; ++i) model_.removeMember(static_cast<int>(index));
  Q_EMIT membersChanged();
}

void PartyWindow::moved(std::size_t from, std::size_t to) {
  model_.moveMember(static_cast<int>(from), static_cast<int>(to));
  Q_EMIT membersChanged();
}

void PartyWindow::reset() {
  std::vector<PartyTableModel::Member> members;
  members.reserve(party_.size());
  // The list carries the addresses of the records, not copies of them.
  for (std::size_t i = 0; i < party_.size(); ++i) members.push_back({party_.id(i), &party_.member(i).postava()});
  model_.setMembers(members);
  Q_EMIT membersChanged();
}

// Which members there are and their order stay the same, so membersChanged is not emitted.
void PartyWindow::memberChanged(std::size_t index) {
  model_.changeMember(static_cast<int>(index), party_.member(index).postava());
}

void PartyWindow::historyChanged() { enableCommands(); }

std::optional<std::size_t> PartyWindow::current() const {
  // Goes from the table row to the model row and from there by id to the party index, so the
  // result does not depend on the sorting: the top row may well be member 4.
  const QModelIndex i = table_->currentIndex();
  if (!i.isValid()) return std::nullopt;
  return party_.indexOf(model_.idAt(proxy_->mapToSource(i).row()));
}

MemberId PartyWindow::idAtView(int row) const { return model_.idAt(proxy_->mapToSource(proxy_->index(row, 0)).row()); }

// The reverse of current(): a party index is also the model row, and the proxy gives its place in
// the table. The observer must have updated model_ before this is called.
void PartyWindow::selectMember(std::size_t index) {
  const QModelIndex i = proxy_->mapFromSource(model_.index(static_cast<int>(index), 0));
  table_->setCurrentIndex(i);
  table_->scrollTo(i);
}

// With no id, or with one that has left the party, the selection stays as it is.
void PartyWindow::setShown(std::optional<MemberId> id) {
  if (!id) return;
  if (const auto index = party_.indexOf(*id)) selectMember(*index);
}

// The member commands depend on the current row, undo and redo on the party's history. Either can
// change without the other, so this runs from currentChanged as well as from historyChanged().
void PartyWindow::enableCommands() {
  const bool member = current().has_value();
  for (QAction* a : memberCommands_) a->setEnabled(member);
  findChild<QAction*>(QStringLiteral("DruzinaZpet"))->setEnabled(party_.canUndo());
  findChild<QAction*>(QStringLiteral("DruzinaZnovu"))->setEnabled(party_.canRedo());
}

// Uses the current row and not the index that the activated signal carries, so the button and the
// table can share it.
void PartyWindow::choose() {
  if (const auto i = current()) Q_EMIT chosen(party_.id(*i));
}

void PartyWindow::odebrat() {
  const auto i = current();
  if (!i) return;
  party_.remove(*i);
  // The size is read after the removal. The next member moves into the freed index and gets
  // selected; if member 4 of 0 to 4 went, min(4, 3) selects 3.
  if (!party_.empty()) selectMember(std::min(*i, party_.size() - 1));
  enableCommands();
}

void PartyWindow::duplikovat() {
  const auto i = current();
  if (!i) return;
  party_.duplicate(*i);
  // Counts on the copy standing right behind its original in the party's order, wherever the
  // sorting shows it.
  selectMember(*i + 1);
}

void PartyWindow::posun(int by) {
  const auto i = current();
  if (!i) return;
  // Signed, so that a step up from index 0 gives -1 and is refused instead of wrapping round to a
  // huge index.
  const auto to = static_cast<std::ptrdiff_t>(*i) + by;
  if (to < 0 || to >= static_cast<std::ptrdiff_t>(party_.size())) return;
  // A move is a move in the party's own order, which the table then shows.
  table_->sortByColumn(-1, Qt::AscendingOrder);
  // The index comes from the party's order, so dropping the sorting above has not changed what it
  // points to.
  party_.move(*i, static_cast<std::size_t>(to));
  selectMember(static_cast<std::size_t>(to));
}

void PartyWindow::seradit() {
  const QHeaderView* hlavicka = table_->horizontalHeader();
  // With no current cell the column is -1, which would switch the sorting off, so the first column
  // is used.
  const int sloupec = std::max(table_->currentIndex().column(), 0);
  // Repeated calls on one column go ascending, descending, ascending; another column starts
  // ascending.
  const bool obratit =
      hlavicka->sortIndicatorSection() == sloupec && hlavicka->sortIndicatorOrder() == Qt::AscendingOrder;
  table_->sortByColumn(sloupec, obratit ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void PartyWindow::zpet() {
  // Checked here as well, since event() calls this for the keys without regard to whether the
  // action is enabled.
  if (party_.canUndo()) party_.undo();
  enableCommands();
}

void PartyWindow::znovu() {
  if (party_.canRedo()) party_.redo();
  enableCommands();
}

bool PartyWindow::event(QEvent* e) {
  // The party's history takes Ctrl+Z and Ctrl+Y in this window; the main window's keys of its
  // character's history stand for them everywhere else.
  if (e->type() == QEvent::ShortcutOverride) {
    const auto* k = static_cast<QKeyEvent*>(e);
    if (isUndoKey(k) || isRedoKey(k)) {
      // An accepted override makes Qt send the key on as a KeyPress instead of trying it as a
      // shortcut, so this branch and the next work as a pair.
      e->accept();
      return true;
    }
  }
  // The key gets here by passing up from the focused child, if that child has not handled it.
  if (e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    if (isUndoKey(k)) {
      zpet();
      return true;
    }
    if (isRedoKey(k)) {
      znovu();
      return true;
    }
  }
  return QDialog::event(e);
}

void PartyWindow::closeEvent(QCloseEvent* e) {
  // The main window shows its own character again; the party stays for the run.
  Q_EMIT ownChosen();
  // The base class closes a visible dialog by way of reject(), so the parent gets the activation
  // back in this case too.
  QDialog::closeEvent(e);
}

void PartyWindow::reject() {
  Q_EMIT ownChosen();
  QDialog::reject();
  // The main window, which shows its own character again, takes the keys; without a window
  // manager nothing else would give it the activation back.
  if (parentWidget() != nullptr && parentWidget()->isVisible()) parentWidget()->activateWindow();
}

void PartyWindow::dragEnterEvent(QDragEnterEvent* e) {
  // One fitting file is enough to accept a mixed drag; dropEvent() filters the list again.
  if (!droppedCharacterFiles(e->mimeData()).isEmpty()) e->acceptProposedAction();
}

void PartyWindow::dropEvent(QDropEvent* e) {
  const QStringList files = droppedCharacterFiles(e->mimeData());
  if (files.isEmpty()) return;
  e->acceptProposedAction();
  // Opened once the drop has ended: the error box must not run inside the drag.
  dropped_ = files;
  openDropped_->start();
}

bool PartyWindow::mayDiscard() {
  if (!party_.modified()) return true;
  QMessageBox otazka(QMessageBox::Question, QCoreApplication::translate("kex::ui", ApplicationTitle),
                     tr("Uložit změny v družině?"), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                     isVisible() ? static_cast<QWidget*>(this) : parentWidget());
  otazka.setObjectName(QStringLiteral("UlozitDruzinu"));
  otazka.button(QMessageBox::Yes)->setText(tr("Ano"));
  otazka.button(QMessageBox::No)->setText(tr("Ne"));
  otazka.button(QMessageBox::Cancel)->setText(tr("Zrušit"));
  otazka.setDefaultButton(QMessageBox::Yes);
  // Escape, or closing the box, acts as Cancel, so neither discards the party.
  otazka.setEscapeButton(QMessageBox::Cancel);
  nameIcon(otazka);
  switch (otazka.exec()) {
    case QMessageBox::Yes: return ulozit();
    case QMessageBox::No: return true;
    default: return false;
  }
}

void PartyWindow::novaDruzina() {
  if (recipe_ == nullptr) recipe_ = new RecipeDialog(this->parentWidget());
  const auto volba = recipe_->zvol();
  // The recipe is asked for first, so cancelling it raises no question about unsaved changes, and
  // the old party stays until both steps have passed.
  if (!volba || !mayDiscard()) return;
  party_.generate(volba->recipe, volba->seed);
  show();
  raise();
  activateWindow();
  if (!party_.empty()) selectMember(0);
  enableCommands();
}

void PartyWindow::pridat(const TPostava& postava) {
  party_.add(postava);
  // The new member is taken to be the last. The party cannot be empty right after add(), so the
  // subtraction does not wrap.
  selectMember(party_.size() - 1);
  enableCommands();
}

void PartyWindow::otevrit() {
  openD_->openInLastFolder();
  openFiles(openD_->chooseMany());
}

// Serves both the file dialog and dropped files. Opening can succeed in part: if two of three
// files are read, the box names the third and the party keeps the two.
void PartyWindow::openFiles(const QStringList& files) {
  if (files.isEmpty()) return;
  std::vector<std::filesystem::path> paths;
  paths.reserve(static_cast<std::size_t>(files.size()));
  for (const QString& f : files) paths.push_back(filePath(f));
  const PartyOpen result = party_.open(paths);
  if (!result.failed.empty()) {
    QString nectene;
    for (const auto& [file, kod] : result.failed)
      nectene += QStringLiteral("\n%1: %2.").arg(shownFile(file), QString::fromStdString(ZpravaChyby(kod)));
    showError(this, (result.opened == 0 ? tr("Žádný ze souborů nelze přečíst:")
                                        : tr("Tyto soubory nelze přečíst, do družiny nepřibyly:")) +
                        nectene);
  }
  // Opened members are expected at the end of the party, so the last of them is selected; if no
  // file could be read, the selection stays.
  if (result.opened > 0) selectMember(party_.size() - 1);
  enableCommands();
}

bool PartyWindow::ulozit() {
  const auto slozka = folderD_.choose();
  if (!slozka) return false;
  // The first attempt has no leave to replace files; only Fault::Taken leads to the question and
  // to a second attempt with leave.
  PartySave result = party_.saveFolder(filePath(*slozka));
  // Nothing is replaced unless the user says so, as kexgen replaces nothing without --force.
  if (result.fault == PartySave::Fault::Taken) {
    if (!mayReplace(shownFile(result.file))) return false;
    result = party_.saveFolder(filePath(*slozka), true);
  }
  // Judges whichever attempt came last; the second can still fail, even with Taken again.
  if (result.fault != PartySave::Fault::None) {
    showSaveFault(result);
    return false;
  }
  return true;
}

// The question names a single file, but the answer covers the whole save.
bool PartyWindow::mayReplace(const QString& file) {
  QMessageBox otazka(QMessageBox::Question, QCoreApplication::translate("kex::ui", ApplicationTitle),
                     tr("Ve složce už je soubor %1. Nahradit soubory, které mají jména členů družiny?").arg(file),
                     QMessageBox::Yes | QMessageBox::No, isVisible() ? static_cast<QWidget*>(this) : parentWidget());
  otazka.setObjectName(QStringLiteral("NahraditDruzinu"));
  otazka.button(QMessageBox::Yes)->setText(tr("Ano"));
  otazka.button(QMessageBox::No)->setText(tr("Ne"));
  // No is the default, so a hasty Enter replaces nothing.
  otazka.setDefaultButton(QMessageBox::No);
  nameIcon(otazka);
  return otazka.exec() == QMessageBox::Yes;
}

void PartyWindow::showSaveFault(const PartySave& result) {
  const QString file = shownFile(result.file);
  QString text;
  switch (result.fault) {
    case PartySave::Fault::None: return;
    case PartySave::Fault::Taken:  // a folder at a member's name, which is never replaced
      text = tr("Soubor %1 nelze nahradit; družina se neuložila.").arg(file);
      break;
    case PartySave::Fault::SameFile:
      text = tr("Dva členové by se uložili do téhož souboru %1; družina se neuložila.").arg(file);
      break;
    // The one fault whose message allows for a partial save, hence the number of files written.
    case PartySave::Fault::CannotWrite:
      text = tr("%1: %2. Uložených souborů: %3.")
                 .arg(file, QString::fromStdString(ZpravaChyby(result.code)))
                 .arg(result.written);
      break;
  }
  showError(this, text);
}

void PartyWindow::exportovat() {
  const auto soubor = exportD_.choose();
  if (!soubor) return;
  const std::vector<const formats::Format*> text = exportFormats();
  // A negative filter number counts as the first text format.
  const int filtr = std::max(exportD_.chosenFilter(), 0);
  IoKod kod = ioOk;
  // Depends on the order in partyExportFilter(), text formats before kinds of PDF. With three text
  // formats, filter 2 is the last of them and filter 4 becomes pdfLayout(1).
  if (filtr < static_cast<int>(text.size())) {
    const formats::Format* format = text[static_cast<std::size_t>(filtr)];
    kod = party_.exportAs(filePath(*soubor), [format](const std::vector<TPostava>& postavy) {
      return formats::documentOf(*format->writer({}), postavy);
    });
  } else {
    const print::Layout layout = pdfLayout(filtr - static_cast<int>(text.size()));
    kod = print::ExportujPdf(party_.records(), {.layout = layout}, filePath(*soubor), party_.seed());
  }
  if (kod != ioOk) showError(this, QString::fromStdString(ZpravaChyby(kod)) + QLatin1Char('.'));
}

void PartyWindow::tisk() {
  // With no members there is nothing to preview, so the command does nothing.
  if (party_.empty()) return;
  showPrintPreview(this, party_.records());
}

}  // namespace kex::ui
