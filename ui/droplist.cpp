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
    : QComboBox(rodic), vyskaPolozky_(vyskaPolozky) {
  setObjectName(QString::fromLatin1(jmeno));
  setEditable(false);
  addItems(polozky);
  setCurrentIndex(-1);
}

// The toolkit builds the popup, a window of its own, on the box's first font change; here it is
// built when the list first opens, and takes the box's font then.
void DropList::showPopup() {
  if (!maPopup_) {
    maPopup_ = true;
    setItemDelegate(new VyskaPolozky(vyskaPolozky_, this));
  }
  QComboBox::showPopup();
}

void DropList::changeEvent(QEvent* e) {
  if (e->type() == QEvent::FontChange && !maPopup_) {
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
