// Where a helper window opens: beside the main window, not over the values it explains.
#pragma once

class QWidget;

namespace kex::ui {

// Moves `helper` next to the right edge of `main`'s frame, or next to its left edge where the
// screen has no room on the right; where it has room on neither side the helper stays where it
// is. Its top is level with that of `main`, kept on the screen.
void placeBeside(QWidget* helper, const QWidget* main);

}  // namespace kex::ui
