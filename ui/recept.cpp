/*
 * Lets the user put together a recipe of rows and names and returns it as a Druzina with a seed.
 * rows_ holds the raw form values and list_ shows a summary of each at the same index, so both
 * must change together. Selecting a row copies it into the fields through showRow(), and a changed
 * field goes back through storeRow(). recipe() turns the forms into a checked Druzina for
 * accepting and saving; setRecipe() goes the other way after a load.
 */
#include "ui/recept.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include "engine/nazvy.h"
#include "files/chyby.h"
#include "files/system_file.h"
#include "formats/recipe.h"
#include "formats/recipe_check.h"
#include "model/konst.h"
#include "ui/errorbox.h"
#include "ui/look.h"
#include "ui/placement.h"
#include "ui/text.h"

namespace kex::ui {

namespace {

constexpr const char* RecipeFilter = QT_TRANSLATE_NOOP("kex::ui::RecipeDialog", "Recept družiny|*.txt");

// A list of codes as the recipe writes it: "any" for all of them, else the names.
QString listText(const std::vector<std::uint8_t>& codes, std::string_view (*name)(std::uint8_t), std::size_t count) {
  // Only the codes 0 to count − 1 in ascending order count as all. With count 3, {0, 1, 2} gives
  // "any", while {0, 2} and {2, 1, 0} are written out name by name.
  bool all = codes.size() == count;
  for (std::size_t i = 0; all && i < count; ++i) all = codes[i] == i;
  if (all) return QStringLiteral("any");
  QStringList names;
  for (const std::uint8_t c : codes) names << QString::fromUtf8(name(c).data(), static_cast<qsizetype>(name(c).size()));
  return names.join(QStringLiteral(", "));
}

// An editable list offering "any" and each name, where a list of names can be typed too.
QComboBox* choiceBox(QWidget* parent, std::string_view (*name)(std::uint8_t), std::size_t count) {
  auto* box = new QComboBox(parent);
  box->setEditable(true);
  // Otherwise Enter in the text box would add a typed list of names to the choices.
  box->setInsertPolicy(QComboBox::NoInsert);
  box->addItem(QStringLiteral("any"));
  for (std::size_t i = 0; i < count; ++i) {
    const std::string_view n = name(static_cast<std::uint8_t>(i));
    box->addItem(QString::fromUtf8(n.data(), static_cast<qsizetype>(n.size())));
  }
  return box;
}

// setValue() clamps to this range without a word; loadRecipe() therefore compares a file's numbers
// with maximum() before they get here.
QSpinBox* numberBox(QWidget* parent, int lowest, int highest) {
  auto* box = new QSpinBox(parent);
  box->setRange(lowest, highest);
  return box;
}

}  // namespace

// Order matters here: the combo boxes get their items before the signals are connected, and the
// first row is added only after that, so that selecting it fills the fields through showRow().
RecipeDialog::RecipeDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      list_(new QListWidget(this)),
      count_(numberBox(this, 1, 100000)),
      races_(choiceBox(this, utf8::NazevRasy, PocetRas)),
      classes_(choiceBox(this, utf8::NazevPovolani, PocetZakladnichPovolani)),
      level_(numberBox(this, 1, NejvyssiUroven)),
      specialisation_(new QComboBox(this)),
      mode_(new QComboBox(this)),
      bestOf_(numberBox(this, 1, 1000)),
      sex_(new QComboBox(this)),
      name_(new QLineEdit(this)),
      names_(new QPlainTextEdit(this)),
      seed_(new QLineEdit(this)),
      openRecipe_(this, "ReceptOpen", FileDialog::Kind::Open, tr("Najděte recept družiny"), tr(RecipeFilter),
                  QStringLiteral("txt")),
      saveRecipe_(this, "ReceptSave", FileDialog::Kind::Save, tr("Kam uložit recept družiny?"), tr(RecipeFilter),
                  QStringLiteral("txt")) {
  setObjectName(QStringLiteral("NovaDruzina"));
  setWindowTitle(tr("Nová družina"));
  setWindowIcon(applicationIcon());

  list_->setObjectName(QStringLiteral("ReceptRadky"));
  list_->setAccessibleName(tr("Řádky receptu"));
  auto* pridat = new QPushButton(tr("&Přidat řádek"), this);
  pridat->setObjectName(QStringLiteral("ReceptPridat"));
  auto* odebrat = new QPushButton(tr("&Odebrat řádek"), this);
  odebrat->setObjectName(QStringLiteral("ReceptOdebrat"));
  auto* nacist = new QPushButton(tr("&Načíst recept..."), this);
  nacist->setObjectName(QStringLiteral("ReceptNacist"));
  auto* ulozit = new QPushButton(tr("&Uložit recept..."), this);
  ulozit->setObjectName(QStringLiteral("ReceptUlozit"));

  const std::pair<QWidget*, const char*> names[] = {
      {count_, "ReceptPocet"},
      {races_, "ReceptRasa"},
      {classes_, "ReceptPovolani"},
      {level_, "ReceptUroven"},
      {specialisation_, "ReceptSpecializace"},
      {mode_, "ReceptRezim"},
      {bestOf_, "ReceptNejlepsiZ"},
      {sex_, "ReceptPohlavi"},
      {name_, "ReceptJmeno"},
      {names_, "ReceptJmena"},
      {seed_, "ReceptSemeno"},
  };
  for (const auto& [w, n] : names) w->setObjectName(QString::fromLatin1(n));
  // The positions are the values kept in RowForm, so recipe() and setRecipe() depend on this
  // order: for the mode 0 is rmHod, 1 rmMaximum, 2 rmMinimum. The position in sex_ is cast
  // straight to VolbaPohlavi and must follow that enum.
  specialisation_->addItems({tr("náhodně"), tr("první"), tr("druhá")});
  mode_->addItems({tr("hod"), tr("maximum"), tr("minimum")});
  sex_->addItems({tr("jako nová postava"), tr("mužské"), tr("ženské"), tr("náhodně")});
  name_->setPlaceholderText(tr("Stráž {n}"));
  names_->setTabChangesFocus(true);
  // The pattern limits only the digits: 99999999999999999999 has twenty and still does not fit 64
  // bits, and the box can be left empty. problem() catches both by converting the text.
  seed_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,20}")), seed_));

  auto* radek = new QFormLayout;
  const auto field = [&](const QString& caption, QWidget* w) {
    auto* l = new QLabel(caption, this);
    l->setBuddy(w);  // which names the field for a screen reader too
    radek->addRow(l, w);
  };
  field(tr("Po&čet:"), count_);
  field(tr("R&asa:"), races_);
  field(tr("Po&volání:"), classes_);
  field(tr("Ú&roveň:"), level_);
  field(tr("&Specializace:"), specialisation_);
  field(tr("Re&žim:"), mode_);
  field(tr("Nej&lepší z hodů:"), bestOf_);
  field(tr("Po&hlaví:"), sex_);
  field(tr("&Jméno ({n} je číslo):"), name_);
  // The spoken names come from the labels without the mnemonic mark, so "Po&čet:" becomes
  // "Počet:". This has to follow the field() calls, since labelForField() finds only fields
  // already in the form.
  for (QWidget* w :
       std::initializer_list<QWidget*>{count_, races_, classes_, level_, specialisation_, mode_, bestOf_, sex_, name_})
    w->setAccessibleName(static_cast<QLabel*>(radek->labelForField(w))->text().remove(QLatin1Char('&')));
  // The text box inside an editable list is met on its own too.
  for (QComboBox* b : {races_, classes_}) b->lineEdit()->setAccessibleName(b->accessibleName());

  auto* tlacitkaRadku = new QHBoxLayout;
  tlacitkaRadku->addWidget(pridat);
  tlacitkaRadku->addWidget(odebrat);
  tlacitkaRadku->addStretch();
  tlacitkaRadku->addWidget(nacist);
  tlacitkaRadku->addWidget(ulozit);

  auto* dole = new QFormLayout;
  auto* jmenaPopis = new QLabel(tr("Jména popořa&dě (jedno na řádek):"), this);
  jmenaPopis->setBuddy(names_);
  names_->setAccessibleName(tr("Jména popořadě"));
  dole->addRow(jmenaPopis, names_);
  auto* semenoPopis = new QLabel(tr("S&emeno:"), this);
  semenoPopis->setBuddy(seed_);
  seed_->setAccessibleName(tr("Semeno"));
  dole->addRow(semenoPopis, seed_);

  auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  tlacitka->button(QDialogButtonBox::Ok)->setText(tr("Vytvořit"));
  tlacitka->button(QDialogButtonBox::Cancel)->setText(tr("Zrušit"));
  // QDialog::accept is virtual, so this connection reaches RecipeDialog::accept() and its checks.
  connect(tlacitka, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* sloupec = new QVBoxLayout(this);
  sloupec->addWidget(list_);
  sloupec->addLayout(tlacitkaRadku);
  sloupec->addLayout(radek);
  sloupec->addLayout(dole);
  sloupec->addWidget(tlacitka);

  connect(list_, &QListWidget::currentRowChanged, this, &RecipeDialog::showRow);
  connect(pridat, &QPushButton::clicked, this, &RecipeDialog::addRow);
  connect(odebrat, &QPushButton::clicked, this, &RecipeDialog::removeRow);
  connect(nacist, &QPushButton::clicked, this, &RecipeDialog::loadRecipe);
  connect(ulozit, &QPushButton::clicked, this, &RecipeDialog::saveRecipe);
  // One slot serves all the fields of a row and copies them all, whichever changed. names_ and
  // seed_ stay unconnected because they belong to the whole recipe, not to a row.
  for (QSpinBox* b : {count_, level_, bestOf_}) connect(b, &QSpinBox::valueChanged, this, &RecipeDialog::storeRow);
  for (QComboBox* b : {specialisation_, mode_, sex_})
    connect(b, &QComboBox::currentIndexChanged, this, &RecipeDialog::storeRow);
  for (QComboBox* b : {races_, classes_}) connect(b, &QComboBox::currentTextChanged, this, &RecipeDialog::storeRow);
  connect(name_, &QLineEdit::textChanged, this, &RecipeDialog::storeRow);

  // Tab goes as the dialog reads: the rows and their buttons, the row's fields, the names, the
  // seed, the recipe's file, the dialog's buttons.
  QWidget* poradi[] = {list_,
                       pridat,
                       odebrat,
                       count_,
                       races_,
                       classes_,
                       level_,
                       specialisation_,
                       mode_,
                       bestOf_,
                       sex_,
                       name_,
                       names_,
                       seed_,
                       nacist,
                       ulozit,
                       tlacitka->button(QDialogButtonBox::Ok),
                       tlacitka->button(QDialogButtonBox::Cancel)};
  for (std::size_t i = 1; i < std::size(poradi); ++i) setTabOrder(poradi[i - 1], poradi[i]);

  addRow();
  resize(520, 620);
}

// Each call draws a new seed and leaves the rows and names as they were. The draw spans the 64-bit
// values, at most 20 digits, so an untouched seed passes the check in problem().
std::optional<RecipeDialog::Choice> RecipeDialog::zvol() {
  seed_->setText(QString::number(QRandomGenerator::system()->generate64()));
  list_->setFocus();
  // Taller than the main window: centred over it, its top would leave the screen.
  if (parentWidget() != nullptr) placeBeside(this, parentWidget()->window());
  if (exec() != QDialog::Accepted) return std::nullopt;
  std::optional<Problem> found;
  auto d = recipe(found);
  if (!d) return std::nullopt;  // accept() let only a whole recipe through
  return Choice{std::move(*d), seed_->text().toULongLong()};
}

// Keeps the dialog open while something is wrong. Problem::row counts from 1, with 0 for a problem
// of no single row: row 3 selects list item 2, which puts its values in the fields before the
// message appears.
void RecipeDialog::accept() {
  if (const auto p = problem()) {
    if (p->row > 0) list_->setCurrentRow(p->row - 1);
    showError(this, p->message);
    return;
  }
  QDialog::accept();
}

std::optional<RecipeDialog::Problem> RecipeDialog::problem() const {
  std::optional<Problem> found;
  if (!recipe(found)) return found;
  bool ok = false;
  seed_->text().toULongLong(&ok);
  if (!ok) return Problem{0, tr("Semeno musí být celé číslo od 0 do 18446744073709551615.")};
  return std::nullopt;
}

// Works from rows_, not from the fields, and stops at the first problem. Each nullopt return sets
// found first, so a caller may read it after a failure.
std::optional<Druzina> RecipeDialog::recipe(std::optional<Problem>& found) const {
  Druzina d;
  if (rows_.empty()) {
    found = Problem{0, tr("Recept nemá žádný řádek.")};
    return std::nullopt;
  }
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const RowForm& f = rows_[i];
    const int cislo = static_cast<int>(i) + 1;
    RadekDruziny r;
    r.pocet = static_cast<std::uint64_t>(f.count);
    const auto rasy = formats::parseRaces(f.races.toStdString());
    if (!rasy) {
      found = Problem{cislo, tr("Řádek %1: rasa „%2“ není „any“ ani seznam ras.").arg(cislo).arg(f.races)};
      return std::nullopt;
    }
    const auto povolani = formats::parseClasses(f.classes.toStdString());
    if (!povolani) {
      found = Problem{cislo, tr("Řádek %1: povolání „%2“ není „any“ ani seznam povolání.").arg(cislo).arg(f.classes)};
      return std::nullopt;
    }
    if (f.bestOf > 1 && f.mode != 0) {
      found = Problem{cislo, tr("Řádek %1: nejlepší z více hodů jen v režimu hod.").arg(cislo)};
      return std::nullopt;
    }
    r.rasy = *rasy;
    r.povolani = *povolani;
    r.uroven = f.level;
    // Position 0 sets nothing: the empty optional stands for the random choice, and setRecipe()
    // turns it back into 0.
    if (f.specialisation > 0) r.specializace = f.specialisation == 1 ? Specializace::Prvni : Specializace::Druha;
    r.rezim = f.mode == 0 ? rmHod : f.mode == 1 ? rmMaximum : rmMinimum;
    r.nejlepsiZ = static_cast<std::uint64_t>(f.bestOf);
    r.pohlavi = static_cast<VolbaPohlavi>(f.sex);
    r.jmeno = f.name.trimmed().toStdString();
    d.radky.push_back(std::move(r));
  }
  d.jmena = formats::readNameList(names_->toPlainText().toStdString());
  // Names are checked last because namesProblem() takes the finished recipe, rows and name list
  // together. A row above 0 goes on to Problem::row, so accept() can select it.
  if (const auto chyba = formats::namesProblem(d)) {
    const QString proc = QString::fromStdString(chyba->message);
    found = chyba->row > 0 ? Problem{static_cast<int>(chyba->row),
                                     tr("Řádek %1: jméno nelze dát postavě: %2.").arg(chyba->row).arg(proc)}
                           : Problem{0, tr("Jméno ze seznamu nelze dát postavě: %1.").arg(proc)};
    return std::nullopt;
  }
  return d;
}

// Replaces the whole content except the seed. rows_ is complete before the list is refilled,
// because selecting item 0 at the end makes showRow() read rows_[0]. For a loaded file the casts
// to int lose nothing, since loadRecipe() has held both numbers to the spin boxes' limits.
void RecipeDialog::setRecipe(const Druzina& recipe) {
  rows_.clear();
  for (const RadekDruziny& r : recipe.radky) {
    RowForm f;
    f.count = static_cast<int>(r.pocet);
    f.races = listText(r.rasy, utf8::NazevRasy, PocetRas);
    f.classes = listText(r.povolani, utf8::NazevPovolani, PocetZakladnichPovolani);
    f.level = r.uroven;
    f.specialisation = !r.specializace ? 0 : *r.specializace == Specializace::Prvni ? 1 : 2;
    f.mode = r.rezim == rmHod ? 0 : r.rezim == rmMaximum ? 1 : 2;
    f.bestOf = static_cast<int>(r.nejlepsiZ);
    f.sex = static_cast<int>(r.pohlavi);
    f.name = QString::fromStdString(r.jmeno);
    rows_.push_back(f);
  }
  QStringList jmena;
  for (const std::string& j : recipe.jmena) jmena << QString::fromStdString(j);
  names_->setPlainText(jmena.join(QLatin1Char('\n')));
  list_->clear();
  for (const RowForm& f : rows_) list_->addItem(summary(f));
  list_->setCurrentRow(0);
}

QString RecipeDialog::summary(const RowForm& f) const {
  QString s = tr("%1× %2, %3, úroveň %4").arg(f.count).arg(f.races, f.classes).arg(f.level);
  if (!f.name.trimmed().isEmpty()) s += QStringLiteral(": ") + f.name.trimmed();
  return s;
}

void RecipeDialog::showRow(int row) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  const RowForm& f = rows_[static_cast<std::size_t>(row)];
  // Each setter below may emit a change signal that calls storeRow(). Without the flag, setting
  // the count would at once write the previous row's race, level and name from the fields into f,
  // and the lines after it would read those back.
  showing_ = true;
  count_->setValue(f.count);
  races_->setEditText(f.races);
  classes_->setEditText(f.classes);
  level_->setValue(f.level);
  specialisation_->setCurrentIndex(f.specialisation);
  mode_->setCurrentIndex(f.mode);
  bestOf_->setValue(f.bestOf);
  sex_->setCurrentIndex(f.sex);
  name_->setText(f.name);
  showing_ = false;
}

// Without a selected row there is nothing to store into, so the edit is dropped. A wrong race or
// class text is stored as typed; recipe() judges it later.
void RecipeDialog::storeRow() {
  const int row = list_->currentRow();
  if (showing_ || row < 0) return;
  RowForm& f = rows_[static_cast<std::size_t>(row)];
  f.count = count_->value();
  f.races = races_->currentText();
  f.classes = classes_->currentText();
  f.level = level_->value();
  f.specialisation = specialisation_->currentIndex();
  f.mode = mode_->currentIndex();
  f.bestOf = bestOf_->value();
  f.sex = sex_->currentIndex();
  f.name = name_->text();
  list_->item(row)->setText(summary(f));
}

// The form goes in before the list item: setCurrentRow() leads to showRow() at once, which ignores
// an index beyond rows_.
void RecipeDialog::addRow() {
  rows_.emplace_back();
  list_->addItem(summary(rows_.back()));
  list_->setCurrentRow(list_->count() - 1);
}

// rows_ shrinks first, so a row the list reports while losing its item is checked against the new
// size. The last call fills the fields by the final numbering: with rows 0, 1, 2 and row 0
// removed, the old row 1 is now row 0 and must be shown. With no rows left it gets −1 and does
// nothing.
void RecipeDialog::removeRow() {
  const int row = list_->currentRow();
  if (row < 0) return;
  rows_.erase(rows_.begin() + row);
  delete list_->takeItem(row);
  showRow(list_->currentRow());
}

// The current recipe stays untouched until the file has been read, parsed and held against the
// limits; each failure shows a message and returns before setRecipe().
void RecipeDialog::loadRecipe() {
  const auto soubor = openRecipe_.choose();
  if (!soubor) return;
  QFile f(*soubor);
  if (!f.open(QIODevice::ReadOnly)) {
    showError(this, tr("Recept %1 nelze přečíst: %2.").arg(QFileInfo(*soubor).fileName(), f.errorString()));
    return;
  }
  const QByteArray text = f.readAll();
  const formats::RecipeRead read = formats::readRecipe(std::string_view(text.constData(), text.size()));
  if (!read.recipe) {
    // The line at fault and what is wrong with it, as kexgen says it.
    showError(this, tr("Recept %1, řádek %2: %3")
                        .arg(QFileInfo(*soubor).fileName())
                        .arg(read.line)
                        .arg(QString::fromStdString(read.error)));
    return;
  }
  // The window makes as many members and rolls as its fields take; kexgen makes any number.
  for (std::size_t i = 0; i < read.recipe->radky.size(); ++i) {
    const RadekDruziny& r = read.recipe->radky[i];
    // Compared as 64-bit numbers, before the narrowing to int. With the count's limit of 100000, a
    // row of 100001 is refused; let through, it would show as 100000 in the box, and the next edit
    // would store that.
    if (r.pocet > static_cast<std::uint64_t>(count_->maximum()) ||
        r.nejlepsiZ > static_cast<std::uint64_t>(bestOf_->maximum())) {
      showError(this, tr("Recept %1, řádek receptu %2: okno udělá nejvýš %3 postav řádku a nejlepší z %4 hodů.")
                          .arg(QFileInfo(*soubor).fileName())
                          .arg(i + 1)
                          .arg(count_->maximum())
                          .arg(bestOf_->maximum()));
      return;
    }
  }
  setRecipe(*read.recipe);
}

// The recipe is checked before a file is chosen, so a faulty one does not get as far as the file
// dialog. The seed takes no part: it is neither checked nor handed to writeRecipe().
void RecipeDialog::saveRecipe() {
  std::optional<Problem> found;
  const auto d = recipe(found);
  if (!d) {
    showError(this, found ? found->message : QString());
    return;
  }
  const auto soubor = saveRecipe_.choose();
  if (!soubor) return;
  if (const IoKod kod = replaceFile(filePath(*soubor), formats::writeRecipe(*d)); kod != ioOk)
    showError(this, QString::fromStdString(ZpravaChyby(kod)) + QLatin1Char('.'));
}

}  // namespace kex::ui
