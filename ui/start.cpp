#include "ui/start.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

#include "ui/Unit1.h"
#include "ui/look.h"

namespace kex::ui {

void PripravAplikaci(QApplication& aplikace) {
  // The title is the caption of the error box (TitulAplikace). It is not given to Qt as the
  // display name, which X11 would append to the caption of every window.
  aplikace.setApplicationName(QStringLiteral("kex"));
  aplikace.setApplicationVersion(QStringLiteral(KEX_VERSION));
  // One style everywhere, so that the colours of the windows read the same on every desktop.
  aplikace.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  aplikace.setWindowIcon(ikonaAplikace());
  // The file dialogs and the error box's button speak the language of the system.
  auto* preklad = new QTranslator(&aplikace);
  if (preklad->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    aplikace.installTranslator(preklad);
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
