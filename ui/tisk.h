// Printing the character cards: the preview with its choice of layout, from which the system's
// print dialog prints (to a printer or to a PDF file). The preview comes from the module
// kex-tisk (ui/tisk_modul.h), loaded when it is first shown.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "model/typy.h"

class QPrintPreviewDialog;
class QWidget;

namespace kex::ui {

// Shows the cards of the characters in the print preview, modally. When the module cannot be
// loaded, says so in an error box and prints nothing.
void ukazNahledTisku(QWidget* rodic, const std::vector<TPostava>& postavy);

// The module's file name ("kex-tisk.so") and the folders it is looked for in, in this order: the
// program's own folder, then the folder of installed modules.
QString souborModuluTisku();
QStringList slozkyModuluTisku();

// A test names the folders to look in here, in place of those above.
inline QStringList slozkyModuluTestu;

// A test takes the preview here in place of the user; it sees the dialog as it would be shown.
inline std::function<void(QPrintPreviewDialog&)> nahledTestu;

// The save dialog's two kinds of PDF, one for each layout, and the export's filter of them, in the
// translations' context kex::ui::Tisk.
inline const char* const FiltrKaret = QT_TRANSLATE_NOOP("kex::ui::Tisk", "Karty A6, čtyři na stránku A4");
inline const char* const FiltrListu = QT_TRANSLATE_NOOP("kex::ui::Tisk", "Celá stránka A4 na postavu");

}  // namespace kex::ui
