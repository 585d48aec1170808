#include "ui/start.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QSettings>
#include <QTranslator>
#include <cstdio>
#include <mutex>
#include <optional>

#include "ui/Unit1.h"
#include "ui/deferred.h"
#include "ui/look.h"
#include "ui/recovery_notice.h"

namespace kex::ui {

namespace {

// Fusion, except that the menu bar's overflow button has no picture: the menus always fit the
// fixed window, and the picture's files would load every image plugin on the way to the first
// paint.
class Style : public QProxyStyle {
 public:
  explicit Style(QApplication& application) : QProxyStyle(QStringLiteral("Fusion")) { setParent(&application); }

  QIcon standardIcon(StandardPixmap pixmap, const QStyleOption* option, const QWidget* widget) const override {
    if (pixmap == SP_ToolBarHorizontalExtensionButton) return {};
    return QProxyStyle::standardIcon(pixmap, option, widget);
  }
};

// The toolkit's Czech texts, read from their file when the toolkit first asks for one (its first
// dialog or box, a menu's shortcut): the start-up of a run that opens none does not read it.
class TranslatorOnDemand : public QTranslator {
 public:
  TranslatorOnDemand(QApplication& application, const QLocale& locale) : locale_(locale) { setParent(&application); }

  QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override {
    // The toolkit asks for the direction of the writing whenever a translator comes: the
    // program's languages are written from left to right, as the file says too.
    if (qstrcmp(context, "QGuiApplication") == 0 && qstrcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0)
      return QStringLiteral("LTR");
    // The program's own texts are none of the toolkit's: asking for them does not read the file.
    if (qstrncmp(context, "kex::", 5) == 0) return {};
    std::call_once(read_, [this] {
      found_ = translations_.load(locale_, QStringLiteral("qtbase"), QStringLiteral("_"),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    });
    // Without the file the toolkit keeps its own English texts.
    return found_ ? translations_.translate(context, sourceText, disambiguation, n) : QString();
  }
  // Not known to be empty before it is read.
  bool isEmpty() const override { return false; }

 private:
  QLocale locale_;
  mutable std::once_flag read_;
  mutable QTranslator translations_;
  mutable bool found_ = false;
};

// The translations of the program's texts, built into it.
const QString TranslationPrefix = QStringLiteral(":/translations/kex_");

}  // namespace

QStringList languages() {
  QStringList found{SourceLanguage};
  const QFileInfo prefix(TranslationPrefix);
  for (const QString& file : QDir(prefix.path()).entryList({prefix.fileName() + QStringLiteral("*.qm")}, QDir::Files))
    found << file.mid(prefix.fileName().size()).chopped(3);
  return found;
}

std::unique_ptr<QTranslator> translation(const QString& language) {
  if (language == SourceLanguage) return nullptr;
  auto texts = std::make_unique<QTranslator>();
  if (!texts->load(TranslationPrefix + language)) return nullptr;
  return texts;
}

LanguageChoice takeLanguage(int& argc, char** argv) {
  std::optional<QString> asked;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const QByteArray argument(argv[i]);
    if (argument == "--lang") {
      if (i + 1 == argc)
        return {{}, QStringLiteral("--lang needs a language: %1").arg(languages().join(QStringLiteral(", ")))};
      asked = QString::fromLocal8Bit(argv[++i]);
    } else if (argument.startsWith("--lang=")) {
      asked = QString::fromLocal8Bit(argument.mid(7));
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  argv[argc] = nullptr;
  QString asking = QStringLiteral("--lang ");
  if (!asked && !qEnvironmentVariableIsEmpty("KEX_LANG")) {
    asked = qEnvironmentVariable("KEX_LANG");
    asking = QStringLiteral("KEX_LANG=");
  }
  if (!asked) return {SourceLanguage, {}};
  if (!languages().contains(*asked))
    return {{},
            QStringLiteral("%1%2: no such language; the program speaks %3")
                .arg(asking, *asked, languages().join(QStringLiteral(", ")))};
  return {*asked, {}};
}

void prepareApplication(QApplication& application, const QString& language) {
  // The title is the caption of the error box (ApplicationTitle). It is not given to Qt as the
  // display name, which X11 would append to the caption of every window.
  application.setApplicationName(QStringLiteral("kex"));
  application.setApplicationVersion(QStringLiteral(KEX_VERSION));
  // One style everywhere, so that the colours of the windows read the same on every desktop.
  QApplication::setStyle(new Style(application));
  application.setWindowIcon(applicationIcon());
  // Every text of the program is Arial: the menus, the hints and the toolkit's own boxes take it
  // at the size of the main window's note, 13 px (10 pt), close to the usual size of a menu.
  QApplication::setFont(arial(13));
  // The program speaks Czech, and so do the toolkit's file dialogs and boxes, whatever the
  // language of the system, unless another language is asked for.
  const QLocale locale =
      language == SourceLanguage ? QLocale(QLocale::Czech, QLocale::CzechRepublic) : QLocale(language);
  QLocale::setDefault(locale);
  QCoreApplication::installTranslator(new TranslatorOnDemand(application, locale));
  if (auto texts = translation(language)) {
    texts->setParent(&application);
    QCoreApplication::installTranslator(texts.release());
  }
  // The program has no settings, but the toolkit's file dialogs keep their history and last
  // folder in a settings file of their own, read at the next start. Its place is moved below
  // the program's own file, where no folder and so no file can be created: that state then
  // lasts for the run only, in memory (ui/filedialog.cpp).
  for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
    for (const auto scope : {QSettings::UserScope, QSettings::SystemScope})
      QSettings::setPath(format, scope, QCoreApplication::applicationFilePath());
}

std::unique_ptr<TForm1> startUp(QApplication& application, std::unique_ptr<RandomSource> random,
                                std::unique_ptr<DayClock> clock, const QString& language) {
  prepareApplication(application, language);
  auto Form1 = std::make_unique<TForm1>(std::move(random), std::move(clock));
  Form1->show();
  // Without a window manager nothing activates the window, and its shortcuts would not work.
  Form1->activateWindow();
  return Form1;
}

void handleArguments(TForm1& Form1, const QStringList& arguments) {
  if (arguments.isEmpty()) return;
  if (arguments.size() > 1)
    std::fprintf(stderr, "kex: ignoring the arguments after the file: %s\n",
                 qPrintable(arguments.mid(1).join(QLatin1Char(' '))));
  afterFirstPaint(Form1.centralWidget(), [&Form1, file = arguments.first()] { Form1.NactiSoubor(file); });
}

int runProgram(int argc, char** argv) {
  const LanguageChoice choice = takeLanguage(argc, argv);
  if (!choice.error.isEmpty()) {
    std::fprintf(stderr, "kex: %s\n", qPrintable(choice.error));
    return 2;
  }
  QApplication application(argc, argv);
  const auto Form1 =
      startUp(application, std::make_unique<SystemRandom>(), std::make_unique<SystemDayClock>(), choice.language);
  afterFirstPaint(Form1->centralWidget(), [&Form1] { tellRecoveryCopies(Form1.get()); });
  // Qt has taken its own options out of the arguments by now.
  handleArguments(*Form1, QCoreApplication::arguments().mid(1));
  return application.exec();
}

}  // namespace kex::ui
