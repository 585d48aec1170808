#include "ui/look.h"

#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

#include "ui/icons/kex-16.xpm"
#include "ui/icons/kex-32.xpm"

namespace kex::ui {

QIcon smallIcon() { return QIcon(QPixmap::fromImage(QImage(kex_16))); }

QIcon applicationIcon() { return QIcon(QPixmap::fromImage(QImage(kex_32))); }

namespace {

// Arial, or where it is not installed its metric-compatible clone by name: asking for a family
// the system lacks costs a search of every font for a substitute.
const QString& arialFamily() {
  static const QString family = QFontDatabase::families().contains(QStringLiteral("Arial"))
                                    ? QStringLiteral("Arial")
                                    : QStringLiteral("Liberation Sans");
  return family;
}

}  // namespace

QFont arial(int px, int style) {
  QFont f(arialFamily());
  f.setPixelSize(px);
  // Unhinted glyphs look the same at these sizes as with the desktop's default light hinting,
  // and cost less to draw.
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setBold(style & Bold);
  f.setUnderline(style & Underlined);
  return f;
}

void setColours(QWidget* w, const QColor& text, const QColor& background) {
  QPalette p = w->palette();
  for (auto role : {QPalette::Window, QPalette::Base}) p.setColor(role, background);
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    for (auto role : {QPalette::WindowText, QPalette::Text}) p.setColor(group, role, text);
    p.setColor(group, QPalette::ButtonText, clBlack);
  }
  p.setColor(QPalette::Button, QColor(0xF0, 0xF0, 0xF0));
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
  p.setColor(QPalette::PlaceholderText, text);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

void setBoxColours(QWidget* w, const QColor& text, const QColor& background) {
  QPalette p = w->palette();
  // The style draws the frame of a box from the window colour: black would hide it.
  p.setColor(QPalette::Window, QColor(0xA0, 0xA0, 0xA0));
  for (auto role : {QPalette::Button, QPalette::Base}) p.setColor(role, background);
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    for (auto role : {QPalette::ButtonText, QPalette::Text}) p.setColor(group, role, text);
  }
  w->setPalette(p);
}

void setTextColour(QWidget* w, const QColor& text) {
  QPalette p = w->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, QPalette::WindowText, text);
    p.setColor(group, QPalette::ButtonText, text);
  }
  w->setPalette(p);
}

namespace {

// Sizes a label to its text while it is shown. A hidden or empty label is not measured: nothing
// shows its size, and measuring would load its font.
void fitToText(QLabel* l) {
  if (l->isVisible() && !l->text().isEmpty()) l->adjustSize();
}

// A label of the windows: it is measured as it is shown (a dialog's each time the dialog is)
// and whenever its text changes while it is shown.
class SelfSizingLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void showEvent(QShowEvent* e) override {
    QLabel::showEvent(e);
    fitToText(this);
  }
};

}  // namespace

QLabel* newLabel(QWidget* parent, const char* name, int left, int top, const QString& text) {
  auto* l = new SelfSizingLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setGeometry(left, top, 0, 0);
  return l;
}

QLabel* newLabel(QWidget* parent, const char* name, int left, int top, const QString& text, const QFont& font) {
  QLabel* l = newLabel(parent, name, left, top, text);
  l->setFont(font);
  return l;
}

namespace {

constexpr const char* CaptionProperty = "kexCaption";

void sayCaptionAndText(QLabel* l) {
  const QString caption = l->property(CaptionProperty).toString();
  if (caption.isEmpty()) return;
  l->setAccessibleName(l->text().isEmpty() ? caption : caption + QStringLiteral(": ") + l->text());
}

}  // namespace

void setLabelText(QLabel* l, const QString& text) {
  l->setText(text);
  fitToText(l);
  sayCaptionAndText(l);
}

void setCaption(QLabel* l, const QString& caption) {
  l->setProperty(CaptionProperty, caption);
  sayCaptionAndText(l);
}

}  // namespace kex::ui
