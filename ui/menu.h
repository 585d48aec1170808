// The windows' menu bars as tables: one row per menu and per item, in the order they are
// shown, and one loop that builds them, as the controls are built from their layouts.
#pragma once

#include <QKeyCombination>
#include <QList>
#include <array>
#include <span>

class QAction;
class QMenuBar;
class QWidget;

namespace kex::ui {

enum class Enabled {
  Always,
  WithCharacter,  // once there is a character; disabled before
  WithButton,     // exactly when the window's button of the row is, as its keys stand for it
  WithUndo,       // disabled until the window has a step to undo or redo
  WithRedo,
};

struct MenuItem {
  const char* name = nullptr;             // none: a separator
  const char* text = nullptr;             // the Czech source text, translated in the bar's context
  std::array<QKeyCombination, 2> keys{};  // Qt::Key_unknown: none
  bool everywhere = false;                // the keys work in every window of the program
  Enabled enabled = Enabled::Always;
  const char* button = nullptr;  // Enabled::WithButton: the control it follows
};

struct Menu {
  const char* name;
  const char* text;
  std::span<const MenuItem> items;
};

struct MenuBarLayout {
  const char* name;
  const char* context;  // of the texts' translations
  std::span<const Menu> menus;
};

extern const MenuBarLayout Form1Menus;

// The items of a menu bar as they were built.
class BuiltMenus {
 public:
  QAction* get(const char* name) const;  // the item of that name; it exists
  // Every entry of every menu, separators included, in the order shown.
  const QList<QAction*>& all() const { return actions_; }
  QList<QAction*> enabled(Enabled state) const;  // the items of the rows with that state

 private:
  friend BuiltMenus build(QMenuBar* bar, const MenuBarLayout& layout, const QWidget* controls);

  const MenuBarLayout* layout_ = nullptr;
  QList<QAction*> actions_;
};

// Fills the bar with the menus of the layout; `controls` holds the buttons items follow.
BuiltMenus build(QMenuBar* bar, const MenuBarLayout& layout, const QWidget* controls);

}  // namespace kex::ui
