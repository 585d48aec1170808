// The old contents that interrupted saves left aside, told once the window is up, one box each.
#pragma once

class QWidget;

namespace kex::ui {

void tellRecoveryCopies(QWidget* parent);

}  // namespace kex::ui
