#include "ui/droplist.h"

#include <QFocusEvent>
#include <QStyledItemDelegate>

namespace kex::ui {

namespace {

class FixedRowHeight : public QStyledItemDelegate {
 public:
  FixedRowHeight(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}

  QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    return {QStyledItemDelegate::sizeHint(o, i).width(), height_};
  }

 private:
  int height_;
};

}  // namespace

DropList::DropList(QWidget* parent, const char* name, const QStringList& items, int itemHeight)
    : QComboBox(parent), itemHeight_(itemHeight) {
  setObjectName(QString::fromLatin1(name));
  setEditable(false);
  addItems(items);
  setCurrentIndex(-1);
}

// The toolkit builds the popup, a window of its own, on the box's first font change; here it is
// built when the list first opens, and takes the box's font then.
void DropList::showPopup() {
  if (!popupBuilt_) {
    popupBuilt_ = true;
    setItemDelegate(new FixedRowHeight(itemHeight_, this));
  }
  QComboBox::showPopup();
}

void DropList::changeEvent(QEvent* e) {
  if (e->type() == QEvent::FontChange && !popupBuilt_) {
    update();  // all that the box itself needs of a new font
    return;
  }
  QComboBox::changeEvent(e);
}

void DropList::focusOutEvent(QFocusEvent* e) {
  QComboBox::focusOutEvent(e);
  if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason) Q_EMIT exited();
}

}  // namespace kex::ui
