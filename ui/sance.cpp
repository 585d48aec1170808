/*
 * Places one character's VX among the rolls possible for it, as a chart and a sentence.
 * OddsWindow::ukaz stores the character and its odds, and obnov combines them with the chosen K
 * into a distribution, a marked value and a text. A new choice in the list runs obnov alone, on
 * the odds already stored. Histogram reduces the counts to small heights when it is given them, so
 * that painting works with plain integers.
 */
#include "ui/sance.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/hodnoty.h"
#include "engine/natural.h"

namespace kex::ui {

namespace {

constexpr int Margin = 8;
constexpr int AxisHeight = 18;  // below the base line: the lowest, the marked and the highest VX

// The choices of K: the list's item and the line of shares, VX %1, below %2 and equal %3.
struct Choice {
  // How many rolls the best is taken from, passed to NejlepsiZ.
  std::uint64_t k;
  const char* item;
  const char* line;
};
// clang-format off
constexpr Choice Choices[] = {
    {1, QT_TRANSLATE_NOOP("kex::ui::OddsWindow", "jeden hod"),
     QT_TRANSLATE_NOOP("kex::ui::OddsWindow", "VX %1: lepší než %2 % hodů, stejné %3 %")},
    {3, QT_TRANSLATE_NOOP("kex::ui::OddsWindow", "nejlepší ze 3 hodů"),
     QT_TRANSLATE_NOOP("kex::ui::OddsWindow", "VX %1: lepší než %2 % nejlepších ze 3 hodů, stejné %3 %")},
    {5, QT_TRANSLATE_NOOP("kex::ui::OddsWindow", "nejlepší z 5 hodů"),
     QT_TRANSLATE_NOOP("kex::ui::OddsWindow", "VX %1: lepší než %2 % nejlepších z 5 hodů, stejné %3 %")},
    {10, QT_TRANSLATE_NOOP("kex::ui::OddsWindow", "nejlepší z 10 hodů"),
     QT_TRANSLATE_NOOP("kex::ui::OddsWindow", "VX %1: lepší než %2 % nejlepších z 10 hodů, stejné %3 %")},
};
// clang-format on

QString percent(const Natural& part, const Natural& whole) {
  // The decimal point comes from the default locale, so the figures follow the language set at
  // start-up.
  return QString::fromStdString(TextProcent(part, whole, QLocale().decimalPoint().toStdString()));
}

// A screen reader meets the histogram as a chart, with its name and its description.
QAccessibleInterface* accessibleHistogram(const QString& className, QObject* object) {
  // Null leaves other classes to the remaining accessibility factories.
  if (className != QLatin1String(Histogram::staticMetaObject.className())) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
}

}  // namespace

Histogram::Histogram(QWidget* parent) : QWidget(parent) {
  // The static initialiser installs the factory once, at the first histogram, however many are
  // made later.
  static const bool accessible = (QAccessible::installFactory(accessibleHistogram), true);
  Q_UNUSED(accessible);
  setMinimumSize(240, 140);
  setFont(arial(11));
}

// Turns the counts into heights against the highest one: counts 1, 4 and 2 become 250, 1000 and
// 500. An empty distribution leaves no heights, and the highest count is not looked for, since
// there would be no element to dereference.
void Histogram::setDistribution(const RozlozeniNejlepsiho& rozlozeni, std::optional<std::int64_t> marked) {
  od_ = rozlozeni.od;
  marked_ = marked;
  heights_.clear();
  if (!rozlozeni.pocty.empty()) {
    const Natural& highest = *std::max_element(rozlozeni.pocty.begin(), rozlozeni.pocty.end());
    for (const Natural& pocet : rozlozeni.pocty) heights_.push_back(roundedShare(pocet, highest, 1000));
  }
  update();
}

QRectF Histogram::plot() const {
  return QRectF(Margin, Margin, width() - 2 * Margin, height() - 2 * Margin - AxisHeight);
}

QRectF Histogram::column(std::int64_t vx) const {
  // With od_ 3 and four heights the values 3 to 6 have a column. When there are no heights every
  // value is turned away here, before the division by their number.
  if (vx < od_ || vx >= od_ + static_cast<std::int64_t>(heights_.size())) return {};
  const QRectF p = plot();
  const double w = p.width() / static_cast<double>(heights_.size());
  // In a widget 240 wide the plot is 224 wide and starts at 8; with eight values a column is 28
  // wide, and the one for od_ + 2 starts at 64.
  return {p.left() + static_cast<double>(vx - od_) * w, p.top(), w, p.height()};
}

void Histogram::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), clBlack);
  if (heights_.empty()) return;
  const QRectF p = plot();
  const std::int64_t last = od_ + static_cast<std::int64_t>(heights_.size()) - 1;
  for (std::int64_t vx = od_; vx <= last; ++vx) {
    const QRectF c = column(vx);
    // At a widget height of 140 the plot is 106 high, so a height of 500 gives a bar of 53,
    // measured up from the base line.
    const double h = p.height() * heights_[static_cast<std::size_t>(vx - od_)] / 1000.0;
    // A gap between bars where they are wide enough for one.
    const double gap = c.width() >= 4 ? 1 : 0;
    // An empty marked_ equals no value, so without a mark all bars keep the ordinary colour.
    painter.fillRect(QRectF(c.left(), c.bottom() - h, c.width() - gap, h), vx == marked_ ? MarkColour : BarColour);
  }
  painter.setPen(BarColour);
  painter.drawLine(QPointF(p.left(), p.bottom()), QPointF(p.right(), p.bottom()));

  const QRectF axis(p.left(), p.bottom() + 2, p.width(), AxisHeight);
  painter.drawText(axis, Qt::AlignLeft | Qt::AlignTop, QString::number(od_));
  painter.drawText(axis, Qt::AlignRight | Qt::AlignTop, QString::number(last));
  if (marked_) {
    const QRectF c = column(*marked_);
    painter.setPen(QPen(MarkColour, 1, Qt::DashLine));
    painter.drawLine(QPointF(c.center().x(), p.top()), QPointF(c.center().x(), p.bottom()));
    painter.setPen(MarkColour);
    // The label's box is 40 wide and centred on the column, whatever the column's own width.
    painter.drawText(QRectF(c.center().x() - 20, axis.top(), 40, AxisHeight), Qt::AlignHCenter | Qt::AlignTop,
                     QString::number(*marked_));
  }
}

OddsWindow::OddsWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      // Made in the order a screen reader reads them.
      caption_(new QLabel(this)),
      rolls_(new QComboBox(this)),
      histogram_(new Histogram(this)),
      line_(new QLabel(this)) {
  setObjectName(QStringLiteral("Sance"));
  setWindowTitle(tr("Šance hodu"));
  setWindowIcon(applicationIcon());
  setFont(arial(13));
  resize(320, 260);

  line_->setObjectName(QStringLiteral("SanceRadek"));
  line_->setWordWrap(true);
  histogram_->setObjectName(QStringLiteral("SanceGraf"));
  histogram_->setAccessibleName(tr("Rozložení VX"));
  rolls_->setObjectName(QStringLiteral("SanceHody"));
  // The list is named by its choice, and labelled by its caption.
  for (const Choice& c : Choices) rolls_->addItem(tr(c.item));
  caption_->setText(tr("&Počet hodů:"));
  caption_->setObjectName(QStringLiteral("SanceHodyPopis"));
  caption_->setBuddy(rolls_);
  // Connected after the items are added: the first item added changes the current index, which
  // would already call obnov while the window is still being built.
  connect(rolls_, &QComboBox::currentIndexChanged, this, &OddsWindow::obnov);

  auto* volba = new QHBoxLayout;
  volba->addWidget(caption_);
  volba->addWidget(rolls_, 1);
  auto* sloupec = new QVBoxLayout(this);
  sloupec->addLayout(volba);
  sloupec->addWidget(histogram_, 1);
  sloupec->addWidget(line_);
  setColours(this, clYellow);
  setBoxColours(rolls_, clYellow);
  // Fills the window for the state without a character, so that it has a text before ukaz is first
  // called.
  obnov();
}

void OddsWindow::ukaz(const CharacterDocument& dokument) {
  // Both are cleared first, so a document without a character leaves nothing of the previous one.
  postava_.reset();
  sance_.reset();
  if (dokument.hasCharacter()) {
    postava_ = dokument.postava();
    // The odds do not depend on K, so they are worked out here once for each character shown.
    sance_ = SpoctiSance(postava_->rasa, postava_->povolani);
  }
  obnov();
}

void OddsWindow::obnov() {
  // An index of -1, meaning no choice, is raised to 0 and so counts as a single roll.
  const Choice& choice = Choices[static_cast<std::size_t>(std::max(rolls_->currentIndex(), 0))];
  const RozlozeniNejlepsiho rozlozeni = sance_ ? NejlepsiZ(sance_->vx, choice.k) : RozlozeniNejlepsiho{};
  const std::optional<std::int64_t> vx = postava_ ? IndexVX(*postava_) : std::nullopt;
  std::optional<std::int64_t> marked;
  QString text;
  if (!postava_) {
    text = tr("Zatím tu není žádná postava: vytvořte novou nebo ji načtěte.");
  } else if (!vx) {
    text = tr("Povolání této postavy nemá rozsah VX, šance hodu nejsou.");
  } else if (!HodDa(*postava_)) {
    // A loaded record may hold values no roll gives: no share is made up for it.
    text = tr("VX %1: tyto hodnoty hod nedá.").arg(*vx);
  } else {
    // Set in this branch only: a character whose values no roll gives still gets the chart of its
    // race and class, but without a mark.
    marked = vx;
    const Podily<Natural> podily = PodilyVX(rozlozeni, *vx);
    const QString pod = percent(podily.pod, podily.celkem);
    const QString rovno = percent(podily.rovno, podily.celkem);
    // The number fills %1 first, then the two shares fill %2 and %3 in one pass.
    text = tr(choice.line).arg(*vx).arg(pod, rovno);
  }
  histogram_->setDistribution(rozlozeni, marked);
  line_->setText(text);
  // A screen reader gets the range of the chart followed by the same sentence the window shows.
  histogram_->setAccessibleDescription(
      rozlozeni.pocty.empty() ? text : tr("VX od %1 do %2. ").arg(rozlozeni.min()).arg(rozlozeni.max()) + text);
}

}  // namespace kex::ui
