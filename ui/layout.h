// The windows' layouts as tables: one row per control, in the order the controls are created,
// read like the layout tables the windows are drawn from, and one loop that builds them.
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <span>
#include <vector>

namespace kex::ui {

enum class Kind {
  Label,       // sizes itself to its text as it is shown; only the rectangle's Left and Top count
  Value,       // a label whose initial text is its own name, cleared when the window is created
  NameBox,     // the single-line name box
  DropList,    // a drop-down list to choose from
  Button,      // a push button; in a dialog it ends the dialog with its modal result
  Memo,        // a multi-line text box without a border
  RadioGroup,  // a captioned column of radio buttons
};

// Arial by character height in pixels with a ui::FontStyle; 0 pixels: the font of the window.
struct FontSpec {
  int px = 0;
  int style = 0;

  QFont toFont() const;
};

// The texts of a layout are UTF-8 in Czech, marked for translation in the context
// "kex::ui::" followed by the layout's name.
struct Control {
  const char* name;
  Kind kind;
  QRect rect;                  // Left, Top, Width, Height in the client area
  const char* text = nullptr;  // caption, initial text, or a radio group's caption
  FontSpec font{};
  QColor colour{};                   // of the text; invalid: the window's
  const char* hint = nullptr;        // the tooltip, which a screen reader says as the description
  const char* said = nullptr;        // what a screen reader names it by where its text does not say
                                     // it; a value label is said as this caption and its text
  bool hidden = false;               // never shown
  QStringList (*items)() = nullptr;  // a list's or a radio group's items
  int selected = -1;                 // a radio group's initially selected item
  int itemHeight = 0;                // a list's rows, in pixels
  int typingLimit = 0;               // the characters that can be typed into the name box
  bool scrollBar = false;            // a memo's vertical scroll bar, always shown
  int documentMargin = -1;           // a memo's margin around its text; -1: the toolkit's
  int result = 0;                    // the modal result of a dialog's button
};

struct WindowLayout {
  const char* name;
  const char* title;
  QSize client;
  std::optional<QPoint> position;  // the outer top-left corner on the screen; none: centred
  FontSpec font;
  std::span<const Control> controls;

  const Control& operator[](const char* control) const;  // the row of that name; it exists
  QString tr(const char* text) const;                    // one of its texts as shown; none: empty
};

extern const WindowLayout Form1Layout;
extern const WindowLayout basicsLayout;
extern const WindowLayout Form3Layout;
extern const WindowLayout Form4Layout;
extern const WindowLayout Form5Layout;

// The controls of a layout as they were built, in the order of its rows.
class BuiltControls {
 public:
  template <typename W>
  W* get(const char* name) const {
    W* w = qobject_cast<W*>(find(name));
    if (w == nullptr) qFatal("%s is no %s", name, W::staticMetaObject.className());
    return w;
  }

 private:
  friend BuiltControls build(QWidget* parent, const WindowLayout& layout);
  QWidget* find(const char* name) const;  // the control of that name, or nothing

  const WindowLayout* layout_ = nullptr;
  std::vector<QWidget*> widgets_;
};

// Creates every control of the layout in `parent`, which is the client area; a dialog's buttons
// end `parent` itself, which is then the dialog.
BuiltControls build(QWidget* parent, const WindowLayout& layout);

}  // namespace kex::ui
