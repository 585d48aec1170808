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
class Polozka : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStyleOptionButton o;
    initStyleOption(&o);
    if (!obraz_ || o.state != stav_ || obraz_->size() != size() * devicePixelRatio()) {
      QPixmap obraz(size() * devicePixelRatio());
      obraz.setDevicePixelRatio(devicePixelRatio());
      obraz.fill(Qt::transparent);
      QPainter p(&obraz);
      p.setFont(font());
      style()->drawControl(QStyle::CE_RadioButton, &o, &p, this);
      obraz_ = obraz;
      stav_ = o.state;
    }
    QPainter(this).drawPixmap(0, 0, *obraz_);
  }

  void changeEvent(QEvent* e) override {
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
      obraz_.reset();
    QRadioButton::changeEvent(e);
  }

 private:
  std::optional<QPixmap> obraz_;
  QStyle::State stav_{};
};

}  // namespace

RadioGroup::RadioGroup(QWidget* rodic, const char* jmeno, const QString& titulek, const QStringList& polozky)
    : QGroupBox(titulek, rodic), skupina_(new QButtonGroup(this)) {
  setObjectName(QString::fromLatin1(jmeno));
  auto* sloupec = new QVBoxLayout(this);
  sloupec->setContentsMargins(8, 2, 4, 4);
  sloupec->setSpacing(0);
  for (int i = 0; i < polozky.size(); ++i) {
    auto* b = new Polozka(polozky[i], this);
    // A white indicator with a dark dot, whatever the colours of the window.
    QPalette p = b->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    b->setPalette(p);
    skupina_->addButton(b, i);
    sloupec->addWidget(b);
  }
  connect(skupina_, &QButtonGroup::idToggled, this, &RadioGroup::offerCheckedItem);
  offerCheckedItem();
}

void RadioGroup::offerCheckedItem() {
  for (QAbstractButton* b : skupina_->buttons())
    b->setFocusPolicy(b->isChecked() || skupina_->checkedId() < 0 ? Qt::StrongFocus : Qt::ClickFocus);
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
  const QColor okno = palette().color(QPalette::Window);
  const auto smes = [](int sede, int pozadi) { return (sede * 0x32 + pozadi * (0xFF - 0x32)) / 0xFF; };
  p.setPen(QPen(QColor(smes(0x75, okno.red()), smes(0x75, okno.green()), smes(0x75, okno.blue())), 0));
  p.drawRect(contentsRect().adjusted(-2, -2, 2, 2));
}

int RadioGroup::itemIndex() const { return skupina_->checkedId(); }

void RadioGroup::setItemIndex(int i) { skupina_->button(i)->setChecked(true); }

}  // namespace kex::ui
