#include "ui/start.h"

#include <QApplication>
#include <QStyleFactory>

#include "ui/Unit1.h"
#include "ui/look.h"

namespace kex::ui {

void PripravAplikaci(QApplication& aplikace) {
  aplikace.setApplicationName(QStringLiteral("kex"));
  aplikace.setApplicationDisplayName(QStringLiteral("Kex - Generátor Postav"));
  aplikace.setApplicationVersion(QStringLiteral(KEX_VERSION));
  // One style everywhere, so that the colours of the windows read the same on every desktop.
  aplikace.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  aplikace.setWindowIcon(ikonaAplikace());
}

std::unique_ptr<TForm1> Spust(QApplication& aplikace, std::unique_ptr<RandomSource> nahoda,
                              std::unique_ptr<DayClock> hodiny) {
  PripravAplikaci(aplikace);
  auto Form1 = std::make_unique<TForm1>(std::move(nahoda), std::move(hodiny));
  Form1->show();
  // Without a window manager nothing activates the window, and its shortcuts would not work.
  Form1->activateWindow();
  return Form1;
}

}  // namespace kex::ui
