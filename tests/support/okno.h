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
inline constexpr int WaitBoundMs = 30000;

// What the error box would have shown.
struct ErrorBoxShown {
  QString title;
  QString text;
  QMessageBox::Icon icon;
  QMessageBox::StandardButtons buttons;
};

// Types text, any characters, into the widget.
void typeText(QWidget* w, const QString& text);

// Runs `answer` inside the modal loop of the dialog named `name` once it is shown and active.
// The answer must end the dialog. A dialog that does not come up, or stays open after its
// answer, fails the test and is closed; so is a wrong modal window in its place.
void whenShown(const QString& name, const std::function<void(QDialog&)>& answer);

// Fails the test for each answer that was armed and never given, and disarms it, so that it
// cannot answer a dialog of a later test.
void failUnusedAnswers();

class WindowTest : public ::testing::Test {
 protected:
  void TearDown() override;

  // Creates and activates the main window, as the start-up does; the time of day stands at
  // midnight unless a clock is given.
  void openWindow(std::unique_ptr<RandomSource> random, std::unique_ptr<DayClock> clock = nullptr);

  template <typename W = QWidget>
  W* findControl(const char* name) {
    auto* w = mainWindow->centralWidget()->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QAction* findAction(const char* name);
  QDialog* dialog(const char* name);
  QString text(const char* label);
  QColor textColour(const char* label);

  // A key as the user presses it in the active main window, shortcuts included.
  void pressKey(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier);

  // "Nová postava" with race and class chosen in basics and confirmed.
  void newCharacter(int rasa, int povolani);

  // The next file dialog is answered with this file (nothing: cancelled).
  void answerFileDialog(std::optional<QString> file);

  std::unique_ptr<ui::TForm1> mainWindow;
  std::vector<QString> askedDialogs;      // file dialogs asked, by name
  std::vector<ErrorBoxShown> errorBoxes;  // error boxes, in place of showing them
  std::optional<QString> nextFile;
};

}  // namespace kex::testing
