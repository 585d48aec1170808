#include "ui/placement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace kex::ui {

void placeBeside(QWidget* helper, const QWidget* main) {
  const QScreen* screen = main->screen();
  if (screen == nullptr) return;
  const QRect desktop = screen->availableGeometry();
  const QRect frame = main->frameGeometry();
  // The helper's frame is as thick as the main window's: it is not known before it is shown.
  const QSize border = frame.size() - main->geometry().size();
  const QSize outer = helper->size() + border;
  int left = frame.right() + 1;
  if (left + outer.width() - 1 > desktop.right()) left = frame.left() - outer.width();
  if (left < desktop.left()) return;
  const int top =
      std::clamp(frame.top(), desktop.top(), std::max(desktop.top(), desktop.bottom() + 1 - outer.height()));
  helper->move(left, top);
}

}  // namespace kex::ui
