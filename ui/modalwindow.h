// What the four dialogs share: a fixed black window whose buttons end it with a modal result.
#pragma once

#include <QDialog>

#include "ui/layout.h"

namespace kex::ui {

// Modal results as the callers read them.
enum ModalResult : int { mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

class ModalWindow : public QDialog {
  Q_OBJECT

 public:
  enum class TitleButtons { None, SystemMenu };  // of the title bar

  // The window of the layout with its controls, at its place on the screen or centred on the
  // desktop; from then on it stays where it was last.
  ModalWindow(QWidget* parent, const WindowLayout& layout, TitleButtons titleButtons);

  // Closing by the system (close box, window manager) is Cancel.
  void reject() override;

 protected:
  const BuiltControls& controls() const { return controls_; }

  // No default or cancel button: Esc does nothing and Enter presses only the focused button.
  void keyPressEvent(QKeyEvent* e) override;

 private:
  BuiltControls controls_;
};

}  // namespace kex::ui
