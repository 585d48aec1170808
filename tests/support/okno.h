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

// How long a test waits for what the toolkit does in its own time (a window coming up, a
// dialog closing, a layout), as a bound for a loaded machine: a wait ends as soon as its
// condition holds.
inline constexpr int MezCekaniMs = 30000;

// What the error box would have shown.
struct ErrorBoxShown {
  QString titulek;
  QString text;
  QMessageBox::Icon ikona;
  QMessageBox::StandardButtons tlacitka;
};

// Types text, any characters, into the widget.
void napis(QWidget* w, const QString& text);

// Runs `answer` inside the modal loop of the dialog named `name` once it is shown and active.
// The answer must end the dialog. A dialog that does not come up, or stays open after its
// answer, fails the test and is closed; so is a wrong modal window in its place.
void kdyzSeUkaze(const QString& name, const std::function<void(QDialog&)>& answer);

// Fails the test for each answer that was armed and never given, and disarms it, so that it
// cannot answer a dialog of a later test.
void failUnusedAnswers();

class Okno : public ::testing::Test {
 protected:
  void TearDown() override;

  // Creates and activates the main window, as the start-up does; the time of day stands at
  // midnight unless a clock is given.
  void otevri(std::unique_ptr<RandomSource> random, std::unique_ptr<DayClock> clock = nullptr);

  template <typename W = QWidget>
  W* prvek(const char* name) {
    auto* w = okno->centralWidget()->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QAction* akce(const char* name);
  QDialog* dialog(const char* name);
  QString text(const char* label);
  QColor barvaTextu(const char* label);

  // A key as the user presses it in the active main window, shortcuts included.
  void klavesa(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier);

  // "Nová postava" with race and class chosen in basics and confirmed.
  void novaPostava(int rasa, int povolani);

  // The next file dialog is answered with this file (nothing: cancelled).
  void odpovedSouboru(std::optional<QString> file);

  std::unique_ptr<ui::TForm1> okno;
  std::vector<QString> dotazanyDialogy;  // file dialogs asked, by name
  std::vector<ErrorBoxShown> chyby;      // error boxes, in place of showing them
  std::optional<QString> nextFile;
};

}  // namespace kex::testing
