// Printing the character cards: the preview with its choice of layout, from which the system's
// print dialog prints (to a printer or to a PDF file). The preview comes from the module
// kex-tisk (ui/tisk_modul.h), loaded when it is first shown.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "model/typy.h"
#include "print/karta.h"

class QPrintPreviewDialog;
class QWidget;

namespace kex::ui {

// Shows the cards of the characters in the print preview, modally. When the module cannot be
// used, says so in an error box and prints nothing.
void showPrintPreview(QWidget* parent, const std::vector<TPostava>& postavy);

// A test takes the preview here in place of the user; it sees the dialog as it would be shown.
inline std::function<void(QPrintPreviewDialog&)> testPreview;

// The save dialog's kinds of PDF, one for each layout, in the translations' context kex::ui::Tisk.
inline const char* const CardsFilter = QT_TRANSLATE_NOOP("kex::ui::Tisk", "Karty A6, čtyři na stránku A4");
inline const char* const SheetFilter = QT_TRANSLATE_NOOP("kex::ui::Tisk", "Celá stránka A4 na postavu");
inline const char* const BlocksFilter = QT_TRANSLATE_NOOP("kex::ui::Tisk", "Bloky hodnot, deset na stránku A4");

// The file dialog's filter of the kinds of PDF, and the layout of the kind at its place in it.
QString pdfFilters();
print::Layout pdfLayout(int filter);

}  // namespace kex::ui
