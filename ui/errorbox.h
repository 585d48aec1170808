// The error box of the file commands: the message, an error icon, OK, the application's title.
#pragma once

#include <QString>
#include <functional>

class QMessageBox;
class QWidget;

namespace kex::ui {

// The application's title, the caption of the error box.
inline const char* const ApplicationTitle = QT_TRANSLATE_NOOP("kex::ui", "Kex - Generátor Postav");

void showError(QWidget* parent, const QString& message);

// How wide a window must be for the window manager to show the whole title in its title bar.
int titleBarWidth(const QString& title);

// Gives the box's picture a name for a screen reader, which the eye alone reads from it.
void nameIcon(QMessageBox& box);

// A test takes the box here in place of the user, instead of it being shown.
inline std::function<void(QMessageBox&)> errorBoxHook;

}  // namespace kex::ui
