// Without a window manager nothing gives the activation back to a window when a modal window
// over it closes, and its shortcuts would stop working; the window takes it back itself.
#pragma once

class QWidget;

namespace kex::ui {

void reactivateAfterModal(QWidget* window);

}  // namespace kex::ui
