// Printing the character cards: the preview with its choice of layout, from which the system's
// print dialog prints (to a printer or to a PDF file). The preview comes from the module
// kex-tisk (ui/tisk_modul.h), loaded when it is first shown.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "model/typy.h"

class QPrintPreviewDialog;
class QWidget;

namespace kex::ui {

// Shows the cards of the characters in the print preview, modally. When the module cannot be
// used, says so in an error box and prints nothing.
void showPrintPreview(QWidget* parent, const std::vector<TPostava>& postavy);

// A test takes the preview here in place of the user; it sees the dialog as it would be shown.
inline std::function<void(QPrintPreviewDialog&)> testPreview;

// The save dialog's two kinds of PDF, one for each layout, and the export's filter of them, in the
// translations' context kex::ui::Tisk.
inline const char* const CardsFilter = QT_TRANSLATE_NOOP("kex::ui::Tisk", "Karty A6, čtyři na stránku A4");
inline const char* const SheetFilter = QT_TRANSLATE_NOOP("kex::ui::Tisk", "Celá stránka A4 na postavu");

}  // namespace kex::ui
