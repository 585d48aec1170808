// The party's members as a table: one row a member, in the party's order, and one column for
// each value of the sheet. A view sorts it through a proxy; the numbers sort as numbers.
#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <vector>

#include "engine/hodnoty.h"
#include "model/typy.h"

namespace kex::ui {

class PartyTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column {
    Jmeno,
    Rasa,
    Povolani,
    Uroven,
    Zivoty,
    Magie,
    Sila,
    Obratnost,
    Odolnost,
    Inteligence,
    Charisma,
    Presvedceni,
    Pohlavi,
    VX,
    ProcentoVX,
    ColumnCount
  };
  // What a column sorts by: the number of a numeric column, the text of another.
  static constexpr int SortRole = Qt::UserRole;
  // A member's id, which stays with it while members come, go and move.
  static constexpr int IdRole = Qt::UserRole + 1;

  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // The members as the party holds them now, in its order.
  struct Member {
    std::uint64_t id;
    const TPostava* postava;
  };
  void setMembers(const std::vector<Member>& members);
  void insertMember(int row, std::uint64_t id, const TPostava& postava);
  void removeMember(int row);
  void moveMember(int from, int to);
  void changeMember(int row, const TPostava& postava);

  std::uint64_t idAt(int row) const { return rows_[static_cast<std::size_t>(row)].id; }
  // The row of the member with the id; -1 for none.
  int rowOf(std::uint64_t id) const;

 private:
  struct Row {
    std::uint64_t id;
    HodnotyPostavy hodnoty;  // evaluated once per change, not per paint or comparison
  };
  std::vector<Row> rows_;
};

}  // namespace kex::ui
