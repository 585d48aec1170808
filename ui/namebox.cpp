#include "ui/namebox.h"

#include <algorithm>

namespace kex::ui {

NameBox::NameBox(QWidget* parent, const char* name, int typingLimit) : QLineEdit(parent), typingLimit_(typingLimit) {
  setObjectName(QString::fromLatin1(name));
  setMaxLength(typingLimit);
  connect(this, &QLineEdit::textEdited, this, &NameBox::holdLength);
}

// The box's own limit would also cut a text set from here, so it is held at the current
// length while that is longer and shrinks back as the user shortens the text.
void NameBox::setWholeText(const QString& text) {
  // Widened before the text changes: a lower limit would first cut the old text, and the box
  // would report that cut as a change of its own. A line edit holds at most 32767 characters,
  // so the lengths fit an int.
  setMaxLength(static_cast<int>(std::max<qsizetype>(maxLength(), text.size())));
  setText(text);
  setMaxLength(static_cast<int>(std::max<qsizetype>(typingLimit_, text.size())));
  setCursorPosition(0);
}

void NameBox::holdLength() { setMaxLength(static_cast<int>(std::max<qsizetype>(typingLimit_, text().size()))); }

}  // namespace kex::ui
