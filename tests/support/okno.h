// The main window under test: replayed randomness, the dialogs answered without blocking.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/random.h"
#include "ui/Unit1.h"

namespace kex::testing {

// What the error box would have shown.
struct ChybovaZprava {
  QString titulek;
  QString text;
  QMessageBox::Icon ikona;
  QMessageBox::StandardButtons tlacitka;
};

// Types text, any characters, into the widget.
void napis(QWidget* w, const QString& text);

// Runs `akce` inside the modal loop of the dialog named `jmeno` once it is shown.
void kdyzSeUkaze(const QString& jmeno, const std::function<void(QDialog&)>& akce);

class Okno : public ::testing::Test {
 protected:
  void TearDown() override;

  // Creates and activates the main window, as the start-up does; the time of day stands at
  // midnight unless a clock is given.
  void otevri(std::unique_ptr<RandomSource> nahoda, std::unique_ptr<DayClock> hodiny = nullptr);

  template <typename W = QWidget>
  W* prvek(const char* jmeno) {
    auto* w = okno->centralWidget()->findChild<W*>(QString::fromLatin1(jmeno));
    EXPECT_NE(w, nullptr) << jmeno;
    return w;
  }
  QAction* akce(const char* jmeno);
  QDialog* dialog(const char* jmeno);
  QString text(const char* label);
  QColor barvaTextu(const char* label);

  // A key as the user presses it in the active main window, shortcuts included.
  void klavesa(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier);

  // "Nová postava" with race and class chosen in basics and confirmed.
  void novaPostava(int rasa, int povolani);

  // The next file dialog is answered with this file (nothing: cancelled).
  void odpovedSouboru(std::optional<QString> soubor);

  std::unique_ptr<ui::TForm1> okno;
  std::vector<QString> dotazanyDialogy;  // file dialogs asked, by name
  std::vector<ChybovaZprava> chyby;      // error boxes, in place of showing them
  std::optional<QString> dalsiSoubor;
};

}  // namespace kex::testing
