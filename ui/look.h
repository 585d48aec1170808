// The look every window of the program shares: Arial by pixel height, yellow on black.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>

class QLabel;
class QWidget;

namespace kex::ui {

inline constexpr QColor clBlack{0x00, 0x00, 0x00};
inline constexpr QColor clYellow{0xFF, 0xFF, 0x00};
inline constexpr QColor clRed{0xFF, 0x00, 0x00};
inline constexpr QColor clAqua{0x00, 0xFF, 0xFF};
inline constexpr QColor clLime{0x00, 0xFF, 0x00};

enum FontStyle { Regular = 0, Bold = 1, Underlined = 2 };

// The small window icon of the main window and of two dialogs: Kex in red above GEN in purple.
QIcon smallIcon();
// The application icon: Kex above Gen, black on white.
QIcon applicationIcon();

// Arial (Liberation Sans where Arial is not installed) with the given character height in pixels.
QFont arial(int px, int style = Regular);

// Text and background of a widget and of everything inside it. Push buttons keep the
// toolkit's face and its dark text, which stays legible on it.
void setColours(QWidget* w, const QColor& text, const QColor& background = clBlack);

// An edit box or a drop-down list in the given colours, with a visible frame.
void setBoxColours(QWidget* w, const QColor& text, const QColor& background = clBlack);

// The text colour of a label or of a button's caption alone.
void setTextColour(QWidget* w, const QColor& text);

// A label at Left, Top of its parent's client area that sizes itself to its text.
QLabel* newLabel(QWidget* parent, const char* name, int left, int top, const QString& text);
QLabel* newLabel(QWidget* parent, const char* name, int left, int top, const QString& text, const QFont& font);
// A value label's text; a screen reader says it after the label's caption ("Síla: 17 / 3").
void setLabelText(QLabel* l, const QString& text);
void setCaption(QLabel* l, const QString& caption);

}  // namespace kex::ui
