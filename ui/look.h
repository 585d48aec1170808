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

enum Rez { Obycejny = 0, Tucny = 1, Podtrzeny = 2 };

// The small window icon of the main window and of two dialogs: Kex in red above GEN in purple.
QIcon malaIkona();
// The application icon: Kex above Gen, black on white.
QIcon ikonaAplikace();

// Arial (Liberation Sans where Arial is not installed) with the given character height in pixels.
QFont arial(int px, int rez = Obycejny);

// Text and background of a widget and of everything inside it. Push buttons keep the
// toolkit's face and its dark text, which stays legible on it.
void obarvi(QWidget* w, const QColor& text, const QColor& pozadi = clBlack);

// An edit box or a drop-down list in the given colours, with a visible frame.
void obarviPole(QWidget* w, const QColor& text, const QColor& pozadi = clBlack);

// The text colour of a label or of a button's caption alone.
void barvaTextu(QWidget* w, const QColor& text);

// A label at Left, Top of its parent's client area that sizes itself to its text.
QLabel* popisek(QWidget* rodic, const char* jmeno, int left, int top, const QString& text);
QLabel* popisek(QWidget* rodic, const char* jmeno, int left, int top, const QString& text, const QFont& pismo);
void nastavText(QLabel* l, const QString& text);

}  // namespace kex::ui
