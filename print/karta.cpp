#include "print/karta.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QStringList>

#include "engine/hodnoty.h"
#include "engine/list_postavy.h"
#include "engine/nazvy.h"
#include "formats/percentile.h"
#include "print/pravidla.h"

namespace kex::print {

namespace {

// Sizes in millimetres on the card, type in points; the sheet doubles both.
constexpr double SirkaA4 = 210;
constexpr double VyskaA4 = 297;
constexpr double SirkaKarty = SirkaA4 / 2;  // A6, a quarter of the A4 page
constexpr double VyskaKarty = VyskaA4 / 2;
constexpr int KartNaStranu = 4;
constexpr int BlokuNaStranu = 10;  // two columns of five
constexpr double VyskaBloku = VyskaA4 / 5;
constexpr double Okraj = 8;
constexpr double SloupecHodnot = 36;  // where the values start, from the card's left edge
constexpr double Radek = 5.6;
constexpr double DelkaZnacky = 6;  // cut marks at the paper's edges, and half the centre cross
constexpr double TloustkaZnacky = 0.2;
constexpr double TloustkaCary = 0.3;

constexpr double PismoTitulku = 9;
constexpr double PismoJmena = 16;
constexpr double PismoRadku = 10;
constexpr double PismoVX = 13;
constexpr double PismoRozsahu = 8;
constexpr double PismoPaticky = 7;

const QColor Cerna(0, 0, 0);
const QColor SedaZnacek(170, 170, 170);

// A text of the card as shown, from its Czech source marked in the context kex::print::Karta.
std::string text(const char* cesky) { return QCoreApplication::translate("kex::print::Karta", cesky).toStdString(); }

QString q(const std::string& text) { return QString::fromStdString(text); }

// The window's fonts: Arial, or its metric clone where Arial is not installed.
QFont pismo(double body, bool tucne) {
  QFont f;
  f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  f.setPointSizeF(body);
  f.setBold(tucne);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

// Draws on one card of a page: millimetres of the card to the device's pixels.
class Karta {
 public:
  Karta(QPainter& p, double dotsPerMm, QPointF roh, double meritko)
      : p_(p), dotsPerMm_(dotsPerMm), roh_(roh), meritko_(meritko) {}

  // Text with its baseline at (x, y); shrunk to `sirka` millimetres when it is wider.
  void text(double x, double y, const std::string& text, double body, bool tucne, double sirka) {
    QFont f = pismo(body * meritko_, tucne);
    const QString t = q(text);
    const double smi = mm(sirka);
    const double siroky = QFontMetricsF(f, p_.device()).horizontalAdvance(t);
    if (siroky > smi) f.setPointSizeF(f.pointSizeF() * smi / siroky);
    p_.setFont(f);
    p_.setPen(Cerna);
    p_.drawText(bod(x, y), t);
  }

  void cara(double x1, double y1, double x2, double y2, double tloustka) {
    p_.setPen(QPen(Cerna, mm(tloustka)));
    p_.drawLine(bod(x1, y1), bod(x2, y2));
  }

 private:
  double mm(double delka) const { return delka * meritko_ * dotsPerMm_; }
  QPointF bod(double x, double y) const { return roh_ + QPointF(mm(x), mm(y)); }

  QPainter& p_;
  double dotsPerMm_;
  QPointF roh_;
  double meritko_;
};

void kresliKartu(Karta& k, const CardText& karta) {
  constexpr double sirkaTextu = SirkaKarty - 2 * Okraj;
  constexpr double sirkaHodnoty = SirkaKarty - Okraj - SloupecHodnot;
  k.text(Okraj, 12, cardTitle(), PismoTitulku, true, sirkaTextu);
  k.cara(Okraj, 14, SirkaKarty - Okraj, 14, TloustkaCary);
  k.text(Okraj, 23, karta.name, PismoJmena, true, sirkaTextu);

  double y = 32;
  const auto radky = [&](const std::vector<CardLine>& radky) {
    for (const auto& r : radky) {
      k.text(Okraj, y, r.label, PismoRadku, false, SloupecHodnot - Okraj - 1);
      k.text(SloupecHodnot, y, r.value, PismoRadku, true, sirkaHodnoty);
      y += Radek;
    }
  };
  radky(karta.lines);
  y += Radek / 2;
  k.text(Okraj, y, text(QT_TRANSLATE_NOOP("kex::print::Karta", "Vlastnosti:")), PismoRadku, true, sirkaTextu);
  y += Radek;
  radky(karta.attributes);
  y += Radek / 2;
  radky(karta.traits);

  y += 1;
  k.cara(Okraj, y, SirkaKarty - Okraj, y, TloustkaCary);
  k.text(Okraj, y + 8, karta.vx, PismoVX, true, sirkaTextu);
  k.text(Okraj, y + 13.5, karta.vxRange, PismoRozsahu, false, sirkaTextu);
  k.text(Okraj, y + 18, karta.vxPercentile, PismoPaticky, false, sirkaTextu);
}

// A stat block: the name, the race and class with the level, the hit points and the bonuses.
void kresliBlok(Karta& k, const CardText& karta, const std::string& paticka) {
  constexpr double sirkaTextu = SirkaKarty - 2 * Okraj;
  k.text(Okraj, 12, karta.name, PismoRadku + 2, true, sirkaTextu);
  std::string trida;
  for (std::size_t i = 0; i < 3; ++i) trida += (i > 0 ? ", " : "") + karta.lines[i].value;
  k.text(Okraj, 18, trida, PismoRadku, false, sirkaTextu);
  k.text(Okraj, 24, karta.lines[4].label + " " + karta.lines[4].value, PismoRadku, true, sirkaTextu);
  std::string bonusy;
  for (const auto& v : karta.attributes) bonusy += (bonusy.empty() ? "" : "  ") + v.label + " " + v.value;
  k.text(Okraj, 30, bonusy, PismoRozsahu, false, sirkaTextu);
  k.text(Okraj, VyskaBloku - 4, paticka, PismoPaticky, false, sirkaTextu);
}

// Light marks where the A4 page is cut into its four cards.
void kresliZnacky(QPainter& p, double dotsPerMm) {
  p.setPen(QPen(SedaZnacek, TloustkaZnacky * dotsPerMm));
  const auto cara = [&](double x1, double y1, double x2, double y2) {
    p.drawLine(QPointF(x1, y1) * dotsPerMm, QPointF(x2, y2) * dotsPerMm);
  };
  constexpr double x = SirkaKarty;
  constexpr double y = VyskaKarty;
  cara(x, 0, x, DelkaZnacky);
  cara(x, VyskaA4 - DelkaZnacky, x, VyskaA4);
  cara(0, y, DelkaZnacky, y);
  cara(SirkaA4 - DelkaZnacky, y, SirkaA4, y);
  cara(x - DelkaZnacky, y, x + DelkaZnacky, y);
  cara(x, y - DelkaZnacky, x, y + DelkaZnacky);
}

// Where the VX stands among every roll of the race and class; a record no roll gives gets no
// made-up share.
std::string textPercentilu(const TPostava& postava, const std::optional<std::int64_t>& vx,
                           formats::PercentileCache& podily) {
  if (!vx) return "";
  const auto desetiny = podily.tenths(postava, vx);
  if (!desetiny) return text(QT_TRANSLATE_NOOP("kex::print::Karta", "tyto hodnoty hod nedá"));
  return QCoreApplication::translate("kex::print::Karta", "lepší než %1,%2 % hodů")
      .arg(*desetiny / 10)
      .arg(*desetiny % 10)
      .toStdString();
}

}  // namespace

std::string cardTitle() { return text(QT_TRANSLATE_NOOP("kex::print::Karta", "Karta postavy")); }

std::string cardFooter(const CardMeta& meta) {
  std::string paticka;
  if (meta.number > 0)
    paticka += QCoreApplication::translate("kex::print::Karta", "č. %1").arg(meta.number).toStdString() + " · ";
  if (meta.seed)
    paticka += QCoreApplication::translate("kex::print::Karta", "semínko %1").arg(*meta.seed).toStdString() + " · ";
  return paticka + text(QT_TRANSLATE_NOOP("kex::print::Karta", "Kex Generátor postav")) + " " KEX_VERSION;
}

namespace {

CardText textKarty(const TPostava& postava, formats::PercentileCache& podily) {
  const HodnotyPostavy h = VyhodnotPostavu(postava);
  CardText k;
  k.name = h.jmeno;
  // clang-format off
  k.lines = {
      {text(QT_TRANSLATE_NOOP("kex::print::Karta", "Rasa:")), rulesName(utf8::NazevRasy(h.rasa)).toStdString()},
      {text(QT_TRANSLATE_NOOP("kex::print::Karta", "Povolání:")), rulesName(utf8::NazevPovolani(h.povolani)).toStdString()},
      {text(QT_TRANSLATE_NOOP("kex::print::Karta", "Úroveň:")), std::to_string(h.uroven)},
      {text(QT_TRANSLATE_NOOP("kex::print::Karta", "Zkušenost:")), std::to_string(h.zkusenost)},
      {text(QT_TRANSLATE_NOOP("kex::print::Karta", "Životy:")), std::to_string(h.zivoty)},
      {text(QT_TRANSLATE_NOOP("kex::print::Karta", "Magy:")), magicText(h.magie).toStdString()},
  };
  const auto vlastnost = [&](Vlastnost v) { return TextVlastnosti(h.vlastnost(v)); };
  k.attributes = {
      {text(QT_TRANSLATE_NOOP("kex::print::Karta", "Síla:")), vlastnost(Sila)},
      {text(QT_TRANSLATE_NOOP("kex::print::Karta", "Obratnost:")), vlastnost(Obratnost)},
      {text(QT_TRANSLATE_NOOP("kex::print::Karta", "Odolnost:")), vlastnost(Odolnost)},
      {text(QT_TRANSLATE_NOOP("kex::print::Karta", "Inteligence:")), vlastnost(Inteligence)},
      {text(QT_TRANSLATE_NOOP("kex::print::Karta", "Charisma:")), vlastnost(Charisma)},
  };
  // clang-format on
  // On paper the alignment is written out; the window's list shows its abbreviation.
  k.traits = {
      {text(QT_TRANSLATE_NOOP("kex::print::Karta", "Přesvědčení:")),
       rulesName(utf8::NazevPresvedceni(h.presvedceni)).toStdString()},
      {text(QT_TRANSLATE_NOOP("kex::print::Karta", "Pohlaví:")),
       rulesName(utf8::NazevPohlavi(h.pohlavi)).toStdString()},
  };
  k.vx = TextVX(h);
  k.vxRange = vxRangeText(h).toStdString();
  k.vxPercentile = textPercentilu(postava, h.vx, podily);
  return k;
}

}  // namespace

CardText cardText(const TPostava& postava) {
  formats::PercentileCache podily;
  return textKarty(postava, podily);
}

int pageCount(std::size_t count, Layout layout) {
  const std::size_t naStranu = layout == Layout::Card ? KartNaStranu : layout == Layout::Block ? BlokuNaStranu : 1;
  return static_cast<int>((count + naStranu - 1) / naStranu);
}

struct CardPainter::State {
  State(QPagedPaintDevice& d, const CardOptions& o) : device(d), options(o) {}
  QPagedPaintDevice& device;
  CardOptions options;
  QPainter p;
  bool ok = true;
  std::size_t painted = 0;
  formats::PercentileCache percentiles;  // a batch shows a few races and classes
};

CardPainter::CardPainter(QPagedPaintDevice& device, const CardOptions& options)
    : state_(std::make_unique<State>(device, options)) {}

CardPainter::~CardPainter() {
  if (state_->p.isActive()) state_->p.end();
}

bool CardPainter::add(const TPostava& postava, const CardMeta& meta) {
  State& s = *state_;
  if (!s.ok) return false;
  const Layout layout = s.options.layout;
  const std::size_t naStranu = layout == Layout::Card ? KartNaStranu : layout == Layout::Block ? BlokuNaStranu : 1;
  const std::size_t naStrane = s.painted % naStranu;
  if (s.painted == 0) {
    s.ok = s.p.begin(&s.device);
    if (!s.ok) return false;
    s.p.setRenderHint(QPainter::Antialiasing);
  } else if (naStrane == 0 && !s.device.newPage()) {
    return s.ok = false;
  }
  const double dotsPerMm = s.device.logicalDpiX() / 25.4;
  if (naStrane == 0 && layout == Layout::Card) kresliZnacky(s.p, dotsPerMm);
  const std::size_t sloupec = naStrane % 2;
  const std::size_t radek = naStrane / 2;  // cards fill a page row by row
  const double vyska = layout == Layout::Block ? VyskaBloku : VyskaKarty;
  const QPointF roh(static_cast<double>(sloupec) * SirkaKarty * dotsPerMm,
                    static_cast<double>(radek) * vyska * dotsPerMm);
  Karta k(s.p, dotsPerMm, roh, layout == Layout::Sheet ? 2.0 : 1.0);
  const CardText karta = textKarty(postava, s.percentiles);
  if (layout == Layout::Block) {
    kresliBlok(k, karta, cardFooter(meta));
  } else {
    kresliKartu(k, karta);
    k.text(Okraj, VyskaKarty - Okraj, cardFooter(meta), PismoPaticky, false, SirkaKarty - 2 * Okraj);
  }
  ++s.painted;
  return true;
}

bool CardPainter::finish() {
  State& s = *state_;
  if (s.painted == 0) return false;
  const bool ended = s.p.end();
  return s.ok && ended;
}

bool paintCards(QPagedPaintDevice& device, std::span<const TPostava> postavy, const CardOptions& options) {
  CardPainter malir(device, options);
  for (std::size_t i = 0; i < postavy.size(); ++i)
    if (!malir.add(postavy[i], {.number = i + 1, .seed = std::nullopt})) return false;
  return malir.finish();
}

}  // namespace kex::print
