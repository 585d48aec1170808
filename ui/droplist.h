// A drop-down list to choose from, without typing, that tells when the focus leaves it.
#pragma once

#include <QComboBox>
#include <QStringList>

namespace kex::ui {

class DropList : public QComboBox {
  Q_OBJECT

 public:
  DropList(QWidget* parent, const char* name, const QStringList& items, int itemHeight);

  void showPopup() override;

 Q_SIGNALS:
  // The focus went to another control; opening the list or leaving the window is no exit.
  void exited();

 protected:
  void changeEvent(QEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  const int itemHeight_;
  bool popupBuilt_ = false;  // the popup has been opened and its rows given their height
};

}  // namespace kex::ui
