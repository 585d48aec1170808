/*
 * Evaluates a member's character into a row when it is added or changed, and answers the views
 * from those stored values. Display and sorting take separate paths through data(): one gives what
 * a cell shows, the other a key that compares properly. The methods that change rows wrap each
 * change to rows_ in Qt's begin and end calls, so that views and proxies can follow it. A
 * character edited elsewhere keeps its old values here until changeMember() is called for its row.
 */
#include "ui/druzina_model.h"

#include <QCoreApplication>
#include <algorithm>

#include "engine/nazvy.h"
#include "print/pravidla.h"

namespace kex::ui {

namespace {

// clang-format off
constexpr const char* Headers[PartyTableModel::ColumnCount] = {
    QT_TRANSLATE_NOOP("kex::ui::PartyTableModel", "Jméno"),
    QT_TRANSLATE_NOOP("kex::ui::PartyTableModel", "Rasa"),
    QT_TRANSLATE_NOOP("kex::ui::PartyTableModel", "Povolání"),
    QT_TRANSLATE_NOOP("kex::ui::PartyTableModel", "Úroveň"),
    QT_TRANSLATE_NOOP("kex::ui::PartyTableModel", "Životy"),
    QT_TRANSLATE_NOOP("kex::ui::PartyTableModel", "Magie"),
    QT_TRANSLATE_NOOP("kex::ui::PartyTableModel", "Síla"),
    QT_TRANSLATE_NOOP("kex::ui::PartyTableModel", "Obratnost"),
    QT_TRANSLATE_NOOP("kex::ui::PartyTableModel", "Odolnost"),
    QT_TRANSLATE_NOOP("kex::ui::PartyTableModel", "Inteligence"),
    QT_TRANSLATE_NOOP("kex::ui::PartyTableModel", "Charisma"),
    QT_TRANSLATE_NOOP("kex::ui::PartyTableModel", "Přesvědčení"),
    QT_TRANSLATE_NOOP("kex::ui::PartyTableModel", "Pohlaví"),
    QT_TRANSLATE_NOOP("kex::ui::PartyTableModel", "VX"),
    QT_TRANSLATE_NOOP("kex::ui::PartyTableModel", "VX %"),
};
// clang-format on

// A value and its bonus, "15 (+1)".
QString valueText(const TVlastnost& v) {
  // Only a positive bonus needs its sign added, since a negative number brings its own: 8 with -1
  // gives "8 (-1)", and 10 with 0 gives "10 (0)".
  return QStringLiteral("%1 (%2%3)").arg(v.hodnota).arg(v.bonus > 0 ? QStringLiteral("+") : QString()).arg(v.bonus);
}

QVariant optionalNumber(const std::optional<std::int64_t>& n) {
  // A missing number shows as a question mark, so that it cannot be taken for 0. The cast is
  // needed where int64_t is long, for which QVariant has no constructor of its own and the call
  // would be ambiguous.
  return n ? QVariant(static_cast<qlonglong>(*n)) : QVariant(QStringLiteral("?"));
}

// The display text of a cell.
QVariant shown(const HodnotyPostavy& h, int column) {
  switch (column) {
    case PartyTableModel::Jmeno: return QString::fromStdString(h.jmeno);
    case PartyTableModel::Rasa: return print::rulesName(utf8::NazevRasy(h.rasa));
    case PartyTableModel::Povolani: return print::rulesName(utf8::NazevPovolani(h.povolani));
    case PartyTableModel::Uroven: return h.uroven;
    case PartyTableModel::Zivoty: return h.zivoty;
    case PartyTableModel::Magie: return print::magicText(h.magie);
    case PartyTableModel::Sila:
    case PartyTableModel::Obratnost:
    case PartyTableModel::Odolnost:
    case PartyTableModel::Inteligence:
    case PartyTableModel::Charisma:
      // The five columns must stay together in the enum and in the order of vlastnosti, because
      // the index is the distance from Sila: Sila gives 0, and Charisma gives 10 - 6 = 4.
      return valueText(h.vlastnosti[static_cast<std::size_t>(column - PartyTableModel::Sila)]);
    case PartyTableModel::Presvedceni: return print::rulesName(utf8::NazevPresvedceni(h.presvedceni));
    case PartyTableModel::Pohlavi: return print::rulesName(utf8::NazevPohlavi(h.pohlavi));
    case PartyTableModel::VX: return optionalNumber(h.vx);
    case PartyTableModel::ProcentoVX: return optionalNumber(h.procento);
    default: return {};
  }
}

// What a cell sorts by: numbers as numbers (a value by itself, then its bonus; magic without
// points below every number), text as text.
QVariant sortKey(const HodnotyPostavy& h, int column) {
  switch (column) {
    case PartyTableModel::Magie:
      // Zero points give 0, which still sorts above the -1 of a character without points.
      return h.magie.druh == MagickeBody::Druh::Body ? qlonglong{h.magie.body} : qlonglong{-1};
    case PartyTableModel::Sila:
    case PartyTableModel::Obratnost:
    case PartyTableModel::Odolnost:
    case PartyTableModel::Inteligence:
    case PartyTableModel::Charisma: {
      const TVlastnost& v = h.vlastnosti[static_cast<std::size_t>(column - PartyTableModel::Sila)];
      // The factor puts the value first and the bonus second: 15 (+1) becomes 15001, above 15 (0)
      // at 15000 and 14 (+2) at 14002. This holds as long as two bonuses differ by less than 1000.
      return qlonglong{v.hodnota} * 1000 + v.bonus;
    }
    // A missing number sorts as the lowest 32-bit value, so the cells shown as "?" gather at the
    // low end and the column still compares numbers only.
    case PartyTableModel::VX: return qlonglong{h.vx.value_or(std::numeric_limits<std::int32_t>::min())};
    case PartyTableModel::ProcentoVX: return qlonglong{h.procento.value_or(std::numeric_limits<std::int32_t>::min())};
    // Uroven and Zivoty come here too, and still sort as numbers because shown() returns them as
    // they are and not as text.
    default: return shown(h, column);
  }
}

}  // namespace

int PartyTableModel::rowCount(const QModelIndex& parent) const {
  // Qt asks with a valid parent for the rows beneath a cell. A table has none, so the answer there
  // must be 0.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PartyTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant PartyTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const Row& row = rows_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole: return shown(row.hodnoty, index.column());
    case SortRole: return sortKey(row.hodnoty, index.column());
    case IdRole: return QVariant::fromValue(row.id);
    case Qt::TextAlignmentRole:
      // The test relies on the order of the enum: the text columns Jmeno, Rasa and Povolani come
      // before Uroven, and the two text columns after it are named one by one.
      return index.column() >= Uroven && index.column() != Presvedceni && index.column() != Pohlavi
                 ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                 : QVariant();
    default: return {};
  }
}

QVariant PartyTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;  // the place in the party
  if (section < 0 || section >= ColumnCount) return {};
  return QCoreApplication::translate("kex::ui::PartyTableModel", Headers[section]);
}

void PartyTableModel::setMembers(const std::vector<Member>& members) {
  // A reset makes views drop their selection and persistent indexes, which the methods for a
  // single row avoid. Every postava pointer must be non-null, as it is read below.
  beginResetModel();
  rows_.clear();
  rows_.reserve(members.size());
  for (const Member& m : members) rows_.push_back({m.id, VyhodnotPostavu(*m.postava)});
  endResetModel();
}

void PartyTableModel::insertMember(int row, std::uint64_t id, const TPostava& postava) {
  // The row may run from 0 to the present row count, and the count itself appends the member.
  beginInsertRows({}, row, row);
  rows_.insert(rows_.begin() + row, Row{id, VyhodnotPostavu(postava)});
  endInsertRows();
}

void PartyTableModel::removeMember(int row) {
  beginRemoveRows({}, row, row);
  rows_.erase(rows_.begin() + row);
  endRemoveRows();
}

// Here `to` is the row's place once the move is done. Moving 1 to 3 announces 4 to the toolkit;
// the erase then shifts rows 2 and 3 down, and the insert at 3 puts the row after them. Moving 3
// to 1 announces 1 unchanged.
void PartyTableModel::moveMember(int from, int to) {
  // Qt refuses to move a row to its own place, and endMoveRows() must not follow a refused
  // beginMoveRows().
  if (from == to) return;
  // The toolkit names the place before which the row goes, counted before it is taken out.
  beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
  Row moved = std::move(rows_[static_cast<std::size_t>(from)]);
  rows_.erase(rows_.begin() + from);
  rows_.insert(rows_.begin() + to, std::move(moved));
  endMoveRows();
}

void PartyTableModel::changeMember(int row, const TPostava& postava) {
  rows_[static_cast<std::size_t>(row)].hodnoty = VyhodnotPostavu(postava);
  // The signal spans the whole row and names no roles, so that sort keys are read again along with
  // the texts.
  Q_EMIT dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

int PartyTableModel::rowOf(std::uint64_t id) const {
  const auto it = std::find_if(rows_.begin(), rows_.end(), [id](const Row& r) { return r.id == id; });
  return it == rows_.end() ? -1 : static_cast<int>(it - rows_.begin());
}

}  // namespace kex::ui
