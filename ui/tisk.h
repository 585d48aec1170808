// Printing the character cards: the preview with its choice of layout, from which the system's
// print dialog prints (to a printer or to a PDF file).
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "model/typy.h"

class QPrintPreviewDialog;
class QWidget;

namespace kex::ui {

// Shows the cards of the characters in the print preview, modally.
void ukazNahledTisku(QWidget* rodic, const std::vector<TPostava>& postavy);

// A test takes the preview here in place of the user; it sees the dialog as it would be shown.
inline std::function<void(QPrintPreviewDialog&)> nahledTestu;

// The save dialog's two kinds of PDF, one for each layout, and the export's filter of them.
inline const QString FiltrKaret = QStringLiteral("Karty A6, čtyři na stránku A4");
inline const QString FiltrListu = QStringLiteral("Celá stránka A4 na postavu");

}  // namespace kex::ui
