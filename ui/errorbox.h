// The error box of the file commands: the message, an error icon, OK, the application's title.
#pragma once

#include <QString>
#include <functional>

class QMessageBox;
class QWidget;

namespace kex::ui {

// The application's title, the caption of the error box.
inline const QString TitulAplikace = QStringLiteral("Kex - Generátor Postav");

void ukazChybu(QWidget* rodic, const QString& zprava);

// A test takes the box here in place of the user, instead of it being shown.
inline std::function<void(QMessageBox&)> zachytChybu;

}  // namespace kex::ui
