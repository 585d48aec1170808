// A captioned group of radio buttons in one column with exactly one item selected.
#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

namespace kex::ui {

class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  RadioGroup(QWidget* parent, const char* name, const QString& title, const QStringList& items);

  int itemIndex() const;
  void setItemIndex(int i);  // 0 .. count − 1

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  // Tab enters the group on the selected item, from which the arrow keys select, as in any
  // radio group: the other items take the focus only by a click.
  void offerCheckedItem();
  // A screen reader names the group with its choice: "Rasa: Člověk".
  void sayChoice();

  QButtonGroup* group_;
};

}  // namespace kex::ui
