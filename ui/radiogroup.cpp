#include "ui/radiogroup.h"

#include <QButtonGroup>
#include <QEvent>
#include <QPixmap>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QVBoxLayout>
#include <optional>

namespace kex::ui {

namespace {

// A radio button that keeps its last picture: a dialog is painted whole each time it is shown,
// and the items mostly look as they did the time before.
class Item : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStyleOptionButton o;
    initStyleOption(&o);
    if (!picture_ || o.state != state_ || picture_->size() != size() * devicePixelRatio()) {
      QPixmap picture(size() * devicePixelRatio());
      picture.setDevicePixelRatio(devicePixelRatio());
      picture.fill(Qt::transparent);
      QPainter p(&picture);
      p.setFont(font());
      style()->drawControl(QStyle::CE_RadioButton, &o, &p, this);
      picture_ = picture;
      state_ = o.state;
    }
    QPainter(this).drawPixmap(0, 0, *picture_);
  }

  void changeEvent(QEvent* e) override {
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
      picture_.reset();
    QRadioButton::changeEvent(e);
  }

 private:
  std::optional<QPixmap> picture_;
  QStyle::State state_{};
};

}  // namespace

RadioGroup::RadioGroup(QWidget* parent, const char* name, const QString& title, const QStringList& items)
    : QGroupBox(title, parent), group_(new QButtonGroup(this)) {
  setObjectName(QString::fromLatin1(name));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(8, 2, 4, 4);
  column->setSpacing(0);
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new Item(items[i], this);
    // A white indicator with a dark dot, whatever the colours of the window.
    QPalette p = b->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    b->setPalette(p);
    group_->addButton(b, i);
    column->addWidget(b);
  }
  connect(group_, &QButtonGroup::idToggled, this, &RadioGroup::offerCheckedItem);
  connect(group_, &QButtonGroup::idToggled, this, &RadioGroup::sayChoice);
  offerCheckedItem();
  sayChoice();
}

void RadioGroup::sayChoice() {
  QString caption = title();
  if (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
  const QAbstractButton* chosen = group_->checkedButton();
  setAccessibleName(chosen == nullptr ? caption : caption + QStringLiteral(": ") + chosen->text());
}

void RadioGroup::offerCheckedItem() {
  for (QAbstractButton* b : group_->buttons())
    b->setFocusPolicy(b->isChecked() || group_->checkedId() < 0 ? Qt::StrongFocus : Qt::ClickFocus);
}

void RadioGroup::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionGroupBox o;
  initStyleOption(&o);
  o.subControls = QStyle::SC_GroupBoxLabel;
  p.drawComplexControl(QStyle::CC_GroupBox, o);
  // The frame is one plain line where the style would scale a picture of it: two pixels around
  // the contents, in the style's faint grey over the window colour. The grey is mixed here: a
  // translucent line would be blended row by row, on the toolkit's worker threads.
  const QColor window = palette().color(QPalette::Window);
  const auto mix = [](int grey, int background) { return (grey * 0x32 + background * (0xFF - 0x32)) / 0xFF; };
  p.setPen(QPen(QColor(mix(0x75, window.red()), mix(0x75, window.green()), mix(0x75, window.blue())), 0));
  p.drawRect(contentsRect().adjusted(-2, -2, 2, 2));
}

int RadioGroup::itemIndex() const { return group_->checkedId(); }

void RadioGroup::setItemIndex(int i) { group_->button(i)->setChecked(true); }

}  // namespace kex::ui
