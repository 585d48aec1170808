// The start-up of the program up to its shown main window, and the whole run of the program.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "engine/random.h"

class QApplication;
class QTranslator;

namespace kex::ui {

class TForm1;

// The program's own language, in which its texts are written.
inline const QString SourceLanguage = QStringLiteral("cs");

// The languages the program speaks: its own and those it has a translation into.
QStringList languages();

// The language asked for: `--lang LANG` or `--lang=LANG`, which are taken out of the arguments,
// else the environment's KEX_LANG, else the program's own. An error names what was asked for
// when the program does not speak it.
struct LanguageChoice {
  QString language;
  QString error;  // empty when the language is one of languages()
};
LanguageChoice takeLanguage(int& argc, char** argv);

// The translation of the program's texts into one of languages(), none for its own language.
std::unique_ptr<QTranslator> translation(const QString& language);

// The application's name, version, style, icon, font and language: the program's texts, the
// toolkit's and the formats of numbers and dates. The language is one of languages().
void prepareApplication(QApplication& application, const QString& language = SourceLanguage);

// The whole start-up: prepares the application, creates the windows (the dialogs right after
// the main window) and shows the main window. Closing that window ends the event loop.
std::unique_ptr<TForm1> startUp(QApplication& application,
                                std::unique_ptr<RandomSource> random = std::make_unique<SystemRandom>(),
                                std::unique_ptr<DayClock> clock = std::make_unique<SystemDayClock>(),
                                const QString& language = SourceLanguage);

// The window's one command-line argument, `kex [FILE]`: a character file, loaded once the main
// window has first painted, as "Načíst postavu" with that file would. Further arguments are
// named on standard error and ignored.
void handleArguments(TForm1& Form1, const QStringList& arguments);

// The program: creates the application in the language asked for, starts up and runs the event
// loop until the main window closes; returns the exit code, 2 for a language it does not speak.
int runProgram(int argc, char** argv);

}  // namespace kex::ui
