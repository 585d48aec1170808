// The window "Šance hodu": where the main window's character stands among every roll of its race
// and basic class, as a histogram of VX and a line of shares, for one roll or the best of K.
#pragma once

#include <QColor>
#include <QDialog>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/sance.h"
#include "files/character_document.h"
#include "model/typy.h"
#include "ui/look.h"

class QComboBox;
class QLabel;

namespace kex::ui {

// A bar for each VX, as high as its count against the highest count; the marked value's bar is
// in its own colour, with a line through its column, so that it shows however low it is.
class Histogram : public QWidget {
  Q_OBJECT

 public:
  static constexpr QColor BarColour = clYellow;
  static constexpr QColor MarkColour = clAqua;

  explicit Histogram(QWidget* parent);

  // An empty distribution shows nothing.
  void setDistribution(const RozlozeniNejlepsiho& rozlozeni, std::optional<std::int64_t> marked);
  std::optional<std::int64_t> marked() const { return marked_; }
  // The column of a value, from the top of the plot to its base line; empty outside the distribution.
  QRectF column(std::int64_t vx) const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QRectF plot() const;

  std::int64_t od_ = 0;
  std::vector<std::uint32_t> heights_;  // per mille of the highest count, exactly rounded
  std::optional<std::int64_t> marked_;
};

class OddsWindow : public QDialog {
  Q_OBJECT

 public:
  explicit OddsWindow(QWidget* parent);

  // The main window's character, or that there is none yet.
  void ukaz(const CharacterDocument& dokument);

 private:
  void obnov();

  std::optional<TPostava> postava_;
  std::optional<SanceHodu> sance_;  // of its race and basic class
  QLabel* caption_;
  QComboBox* rolls_;
  Histogram* histogram_;
  QLabel* line_;
};

}  // namespace kex::ui
