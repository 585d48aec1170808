// What the four dialogs share: a fixed black window whose buttons end it with a modal result.
#pragma once

#include <QDialog>
#include <QRect>

class QPushButton;

namespace kex::ui {

// Modal results as the callers read them.
enum ModalniVysledek : int { mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

class ModalniOkno : public QDialog {
  Q_OBJECT

 public:
  enum class Tlacitka { Zadna, SystemoveMenu };  // of the title bar

  ModalniOkno(QWidget* rodic, const char* jmeno, const QString& titulek, QSize klient, Tlacitka tlacitka);

  // Closing by the system (close box, window manager) is Cancel.
  void reject() override;

 protected:
  // A button that closes the window with the given result.
  QPushButton* tlacitko(const char* jmeno, const QRect& misto, const QString& text, int vysledek);

  // Centred on the desktop now; from then on the window stays where it was last.
  void doprostred();

  // No default or cancel button: Esc does nothing and Enter presses only the focused button.
  void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace kex::ui
