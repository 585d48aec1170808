// Keys that belong to the window's menu wherever the focus is.
#pragma once

#include <QList>

class QAction;
class QWidget;

namespace kex::ui {

// A text box takes Ctrl+X, Ctrl+Z and Ctrl+Y for its own cut, undo and redo before the menu
// sees them. Here the keys of `actions` go to the menu from `box` too, and where the item is
// disabled they do nothing at all. Keys the box does not know pass to the menu anyway.
void keepMenuKeys(QWidget* box, const QList<QAction*>& actions);

// The menu item is enabled exactly when the button is, from now on.
void enableWith(QAction* item, QWidget* button);

}  // namespace kex::ui
