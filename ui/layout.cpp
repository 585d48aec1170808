/*
 * Builds the widgets of a window from a table of control descriptions. build() goes through the
 * table in order, has control() pick the maker for each kind, and then applies what the kinds
 * share: hint, spoken name and hidden state. The widgets are kept in the table's order, and find()
 * relies on that to get from a name to a widget by position. BuiltControls keeps only a pointer to
 * the layout, which must therefore live as long as find() is used.
 */
#include "ui/layout.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstring>

#include "ui/droplist.h"
#include "ui/look.h"
#include "ui/namebox.h"
#include "ui/radiogroup.h"

namespace kex::ui {

namespace {

// Only the top left corner of the rectangle is used here. A font size of 0 or an invalid colour
// keeps what newLabel() set.
QWidget* label(QWidget* parent, const Control& c, const QString& text) {
  QLabel* l = newLabel(parent, c.name, c.rect.left(), c.rect.top(), text);
  if (c.font.px) l->setFont(c.font.toFont());
  if (c.colour.isValid()) setTextColour(l, c.colour);
  return l;
}

QWidget* nameBox(QWidget* parent, const Control& c, const QString& text) {
  auto* e = new NameBox(parent, c.name, c.typingLimit);
  e->setGeometry(c.rect);
  // Unlike label(), this sets the font without checking px, so the entry has to give a size;
  // dropList() does the same.
  e->setFont(c.font.toFont());
  setBoxColours(e, c.colour);
  e->setText(text);
  return e;
}

QWidget* dropList(QWidget* parent, const Control& c) {
  auto* l = new DropList(parent, c.name, c.items(), c.itemHeight);
  l->setGeometry(c.rect);
  l->setFont(c.font.toFont());
  setBoxColours(l, c.colour);
  return l;
}

QWidget* button(QWidget* parent, const Control& c, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(c.name));
  b->setGeometry(c.rect);
  // A button with a result closes its dialog with that result, so its parent must be a QDialog. A
  // result of 0, the value of QDialog::Rejected, counts as none, and such a button closes nothing
  // by itself.
  if (c.result) {
    auto* dialog = qobject_cast<QDialog*>(parent);
    // Push buttons in a dialog are auto-default, so without this Enter could press one that merely
    // has the focus.
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, dialog, [dialog, r = c.result] { dialog->done(r); });
  }
  if (c.font.px) b->setFont(c.font.toFont());
  if (c.colour.isValid()) setTextColour(b, c.colour);
  return b;
}

QWidget* memo(QWidget* parent, const Control& c, const QString& text) {
  auto* m = new QPlainTextEdit(parent);
  m->setObjectName(QString::fromLatin1(c.name));
  m->setGeometry(c.rect);
  if (c.font.px) m->setFont(c.font.toFont());
  if (c.colour.isValid()) setColours(m, c.colour);
  m->setFrameShape(QFrame::NoFrame);
  m->setVerticalScrollBarPolicy(c.scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A negative margin keeps Qt's default, while 0 is a real setting that removes the margin.
  if (c.documentMargin >= 0) m->document()->setDocumentMargin(c.documentMargin);
  // Otherwise Tab would type a tab into the text, and the keyboard could not leave the box with
  // it.
  m->setTabChangesFocus(true);
  if (!text.isEmpty()) m->setPlainText(text);
  return m;
}

QWidget* radioGroup(QWidget* parent, const Control& c, const QString& text) {
  auto* g = new RadioGroup(parent, c.name, text, c.items());
  g->setGeometry(c.rect);
  g->setItemIndex(c.selected);
  return g;
}

QWidget* control(QWidget* parent, const Control& c, const QString& text) {
  switch (c.kind) {
    case Kind::Label: return label(parent, c, text);
    // A value starts out showing its own control name, and the text from the table is not used.
    case Kind::Value: return label(parent, c, QString::fromLatin1(c.name));
    case Kind::NameBox: return nameBox(parent, c, text);
    case Kind::DropList: return dropList(parent, c);
    case Kind::Button: return button(parent, c, text);
    case Kind::Memo: return memo(parent, c, text);
    case Kind::RadioGroup: return radioGroup(parent, c, text);
  }
  // build() uses the widget without a null check, so a new kind needs its case above.
  return nullptr;
}

}  // namespace

const Control& WindowLayout::operator[](const char* control) const {
  for (const Control& c : controls)
    if (std::strcmp(c.name, control) == 0) return c;
  // A wrong name is a mistake in the program: qFatal() ends it, so no return is needed.
  // BuiltControls::find() returns null instead.
  qFatal("%s has no control %s", name, control);
}

QString WindowLayout::tr(const char* text) const {
  if (text == nullptr) return {};
  // The layout's name completes the translation context: a layout named "Foo" looks its texts up
  // under "kex::ui::Foo". The joined bytes live until the call has returned.
  return QCoreApplication::translate((QByteArrayLiteral("kex::ui::") + name).constData(), text);
}

QFont FontSpec::toFont() const { return arial(px, style); }

QWidget* BuiltControls::find(const char* name) const {
  for (std::size_t i = 0; i < widgets_.size(); ++i)
    if (std::strcmp(layout_->controls[i].name, name) == 0) return widgets_[i];
  return nullptr;
}

BuiltControls build(QWidget* parent, const WindowLayout& layout) {
  BuiltControls built;
  built.layout_ = &layout;
  built.widgets_.reserve(layout.controls.size());
  for (const Control& c : layout.controls) {
    QWidget* w = control(parent, c, layout.tr(c.text));
    if (c.hint != nullptr) {
      w->setToolTip(layout.tr(c.hint));
      w->setAccessibleDescription(layout.tr(c.hint));
    }
    // The cast holds because control() makes a QLabel for every Value. A Value gets a caption even
    // without a said text, as tr() turns null into an empty string.
    if (c.kind == Kind::Value)
      setCaption(static_cast<QLabel*>(w), layout.tr(c.said));
    else if (c.said != nullptr)
      w->setAccessibleName(layout.tr(c.said));
    // An explicit hide() keeps the control hidden when its parent is shown later.
    if (c.hidden) w->hide();
    built.widgets_.push_back(w);
  }
  return built;
}

}  // namespace kex::ui
