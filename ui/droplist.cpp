#include "ui/droplist.h"

#include <QFocusEvent>
#include <QStyledItemDelegate>

namespace kex::ui {

namespace {

class VyskaPolozky : public QStyledItemDelegate {
 public:
  VyskaPolozky(int vyska, QObject* rodic) : QStyledItemDelegate(rodic), vyska_(vyska) {}

  QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    return {QStyledItemDelegate::sizeHint(o, i).width(), vyska_};
  }

 private:
  int vyska_;
};

}  // namespace

DropList::DropList(QWidget* rodic, const char* jmeno, const QStringList& polozky, int vyskaPolozky)
    : QComboBox(rodic) {
  setObjectName(QString::fromLatin1(jmeno));
  setEditable(false);
  addItems(polozky);
  setCurrentIndex(-1);
  setItemDelegate(new VyskaPolozky(vyskaPolozky, this));
}

void DropList::focusOutEvent(QFocusEvent* e) {
  QComboBox::focusOutEvent(e);
  if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason) Q_EMIT exited();
}

}  // namespace kex::ui
