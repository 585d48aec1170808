#include "ui/start.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QTranslator>
#include <cstdio>

#include "ui/Unit1.h"
#include "ui/deferred.h"
#include "ui/look.h"

namespace kex::ui {

namespace {

// Fusion, except that the menu bar's overflow button has no picture: the menus always fit the
// fixed window, and the picture's files would load every image plugin on the way to the first
// paint.
class Styl : public QProxyStyle {
 public:
  explicit Styl(QApplication& aplikace) : QProxyStyle(QStringLiteral("Fusion")) { setParent(&aplikace); }

  QIcon standardIcon(StandardPixmap pixmap, const QStyleOption* option, const QWidget* widget) const override {
    if (pixmap == SP_ToolBarHorizontalExtensionButton) return {};
    return QProxyStyle::standardIcon(pixmap, option, widget);
  }
};

}  // namespace

void PripravAplikaci(QApplication& aplikace) {
  // The title is the caption of the error box (TitulAplikace). It is not given to Qt as the
  // display name, which X11 would append to the caption of every window.
  aplikace.setApplicationName(QStringLiteral("kex"));
  aplikace.setApplicationVersion(QStringLiteral(KEX_VERSION));
  // One style everywhere, so that the colours of the windows read the same on every desktop.
  QApplication::setStyle(new Styl(aplikace));
  aplikace.setWindowIcon(ikonaAplikace());
  // Every text of the program is Arial: the menus, the hints and the toolkit's own boxes take it
  // at the size of the main window's note, 13 px (10 pt), close to the usual size of a menu.
  QApplication::setFont(arial(13));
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

void ZpracujArgumenty(TForm1& Form1, const QStringList& argumenty) {
  if (argumenty.isEmpty()) return;
  if (argumenty.size() > 1)
    std::fprintf(stderr, "kex: ignoring the arguments after the file: %s\n",
                 qPrintable(argumenty.mid(1).join(QLatin1Char(' '))));
  afterFirstPaint(Form1.centralWidget(), [&Form1, soubor = argumenty.first()] { Form1.NactiSoubor(soubor); });
}

int runProgram(int argc, char** argv) {
  QApplication aplikace(argc, argv);
  const auto Form1 = Spust(aplikace);
  // Qt has taken its own options out of the arguments by now.
  ZpracujArgumenty(*Form1, QCoreApplication::arguments().mid(1));
  return aplikace.exec();
}

}  // namespace kex::ui
