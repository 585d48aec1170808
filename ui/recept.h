// The dialog "Nová družina": the rows of a party's recipe, its list of names and the seed, each
// row edited in a form below the list of rows; a recipe is read from and saved to its file.
#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/druzina.h"
#include "ui/filedialog.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QSpinBox;

namespace kex::ui {

class RecipeDialog : public QDialog {
  Q_OBJECT

 public:
  explicit RecipeDialog(QWidget* parent);

  struct Choice {
    Druzina recipe;
    std::uint64_t seed;
  };
  // Shows the dialog modally with a fresh seed: the recipe and seed confirmed, or nothing.
  std::optional<Choice> zvol();

  // The rows and names as the dialog shows them, and what is wrong with them (the row, from 1,
  // and the message), for the dialog's own checks and a test.
  struct Problem {
    int row;
    QString message;
  };
  std::optional<Problem> problem() const;
  // The rows' counts and best-of fit the fields.
  void setRecipe(const Druzina& recipe);

 protected:
  void accept() override;

 private:
  // A row as the form edits it: what the fields hold, parsed when the recipe is made.
  struct RowForm {
    int count = 1;
    QString races = QStringLiteral("any");
    QString classes = QStringLiteral("any");
    int level = 1;
    int specialisation = 0;  // random, 1, 2
    int mode = 0;            // roll, max, min
    int bestOf = 1;
    int sex = 0;  // as a new character, m, f, random
    QString name;
  };
  // The recipe of the fields, or the first problem.
  std::optional<Druzina> recipe(std::optional<Problem>& found) const;
  void showRow(int row);
  void storeRow();
  QString summary(const RowForm& f) const;
  void addRow();
  void removeRow();
  void loadRecipe();
  void saveRecipe();

  std::vector<RowForm> rows_;
  bool showing_ = false;  // a row is being put in the form, which is then not a change of it
  QListWidget* list_;
  QSpinBox* count_;
  QComboBox* races_;
  QComboBox* classes_;
  QSpinBox* level_;
  QComboBox* specialisation_;
  QComboBox* mode_;
  QSpinBox* bestOf_;
  QComboBox* sex_;
  QLineEdit* name_;
  QPlainTextEdit* names_;
  QLineEdit* seed_;
  FileChoice openRecipe_;
  FileChoice saveRecipe_;
};

}  // namespace kex::ui
