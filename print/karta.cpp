/*
 * Turns a character record into the strings of a card and paints cards one after another on a
 * paged device. textKarty makes the strings for both cardText and CardPainter::add, so the two
 * give the same texts for the same record. The first add begins the painter, later ones open a
 * page when the count of painted cards fills the last, and finish ends the painter. The state
 * holds that count and an ok flag that stays false once it is cleared. paintCards runs the whole
 * sequence for a span of records.
 */
#include "print/karta.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>

#include "engine/hodnoty.h"
#include "engine/list_postavy.h"
#include "engine/nazvy.h"
#include "formats/percentile.h"
#include "print/platno.h"
#include "print/pravidla.h"
#include "print/rez.h"
#include "print/rozvrzeni.h"

namespace kex::print {

namespace {

// The context must match the one in the QT_TRANSLATE_NOOP marks below, or the lookup finds no
// translation and gives back the Czech source.
QString text(const char* cesky) { return QCoreApplication::translate("kex::print::Karta", cesky); }

// A bonus as the card prints it: "+3", "0", "−1" with the minus sign U+2212.
std::string znamenko(std::int32_t bonus) {
  if (bonus > 0) return "+" + std::to_string(bonus);
  // std::to_string(-3) gives "-3"; dropping its first character removes the ASCII hyphen. The
  // number itself is not negated, so the lowest int32 cannot overflow.
  if (bonus < 0) return "\u2212" + std::to_string(bonus).substr(1);
  return "0";
}

CardTrack magy(const MagickeBody& magie) {
  const std::string popisek = text(QT_TRANSLATE_NOOP("kex::print::Karta", "Magy")).toStdString();
  switch (magie.druh) {
    case MagickeBody::Druh::Body: return {popisek, std::to_string(magie.body), magie.body};
    // The window keeps the sheet's "???"; a card at the table shows that there is no number.
    case MagickeBody::Druh::Neznamo: return {popisek, "\u2013", 0};
    // These two leave the switch and take their wording from magicText, with no boxes to tick.
    case MagickeBody::Druh::Nema:
    case MagickeBody::Druh::Ruzne: break;
  }
  return {popisek, magicText(magie).toStdString(), 0};
}

// The VX and where it stands among every roll of the race and class; a record no roll gives gets
// no made-up share.
std::string textVX(const TPostava& postava, const HodnotyPostavy& h, formats::PercentileCache& podily) {
  std::string vx = TextVX(h);
  // Without a VX there is nothing to rank, so the percentiles are not consulted.
  if (!h.vx) return vx;
  // The share comes in tenths of a percent: 573 is split into 57 and 3 and printed as "57,3 %",
  // with no floating-point rounding.
  const auto desetiny = podily.tenths(postava, h.vx);
  const QString podil = desetiny ? text(QT_TRANSLATE_NOOP("kex::print::Karta", "lepší než %1,%2 % hodů"))
                                       .arg(*desetiny / 10)
                                       .arg(*desetiny % 10)
                                 : text(QT_TRANSLATE_NOOP("kex::print::Karta", "tyto hodnoty hod nedá"));
  return vx + " · " + podil.toStdString();
}

std::string paticka(const CardMeta& meta) {
  QString p;
  if (meta.number > 0) p += text(QT_TRANSLATE_NOOP("kex::print::Karta", "č. %1")).arg(meta.number) + " · ";
  // The seed is tested for presence, not value, so a seed of 0 is still printed, while a number of
  // 0 is left out above.
  if (meta.seed) p += text(QT_TRANSLATE_NOOP("kex::print::Karta", "semínko %1")).arg(*meta.seed) + " · ";
  return (p + text(QT_TRANSLATE_NOOP("kex::print::Karta", "Kex Generátor postav")) + " " KEX_VERSION).toStdString();
}

// The caller owns the percentile cache and passes it in, so that a batch can reuse it from card to
// card.
CardText textKarty(const TPostava& postava, const CardMeta& meta, formats::PercentileCache& podily) {
  const HodnotyPostavy h = VyhodnotPostavu(postava);
  CardText k;
  k.name = h.jmeno;
  k.race = rulesName(utf8::NazevRasy(h.rasa)).toStdString();
  k.specialisation = rulesName(utf8::NazevPovolani(h.povolani)).toStdString();
  k.level = text(QT_TRANSLATE_NOOP("kex::print::Karta", "úroveň %1")).arg(h.uroven).toStdString();
  k.experience = text(QT_TRANSLATE_NOOP("kex::print::Karta", "zkušenost %1")).arg(h.zkusenost).toStdString();
  k.alignment = rulesName(utf8::NazevPresvedceni(h.presvedceni)).toStdString();
  k.sex = rulesName(utf8::NazevPohlavi(h.pohlavi)).toStdString();
  // The order must follow the indexes of h.vlastnosti, as the loop below pairs name and value by
  // position.
  static constexpr std::array<const char*, PocetVlastnosti> Vlastnosti = {
      QT_TRANSLATE_NOOP("kex::print::Karta", "Síla"), QT_TRANSLATE_NOOP("kex::print::Karta", "Obratnost"),
      QT_TRANSLATE_NOOP("kex::print::Karta", "Odolnost"), QT_TRANSLATE_NOOP("kex::print::Karta", "Inteligence"),
      QT_TRANSLATE_NOOP("kex::print::Karta", "Charisma")};
  for (std::size_t i = 0; i < k.attributes.size(); ++i) {
    const TVlastnost& v = h.vlastnosti[i];
    k.attributes[i] = {text(Vlastnosti[i]).toStdString(), znamenko(v.bonus), std::to_string(v.hodnota)};
  }
  k.hitPoints = {text(QT_TRANSLATE_NOOP("kex::print::Karta", "Životy")).toStdString(), std::to_string(h.zivoty),
                 h.zivoty};
  k.magic = magy(h.magie);
  k.vx = textVX(postava, h, podily);
  k.footer = paticka(meta);
  return k;
}

}  // namespace

CardText cardText(const TPostava& postava, const CardMeta& meta) {
  formats::PercentileCache podily;
  return textKarty(postava, meta, podily);
}

std::string cardTitle() { return text(QT_TRANSLATE_NOOP("kex::print::Karta", "Karta postavy")).toStdString(); }

// Rounds up: 21 characters at ten a page give (21 + 9) / 10 = 3 pages, and none give 0.
int pageCount(std::size_t count, Layout layout) {
  const Mrizka m = rozvrzeni(layout).mrizka;
  return static_cast<int>((count + m.naStranu() - 1) / m.naStranu());
}

// The device is held by reference and must outlive the CardPainter, whose destructor may still end
// the painter on it; the options are copied.
struct CardPainter::State {
  State(QPagedPaintDevice& d, const CardOptions& o) : device(d), options(o), layout(rozvrzeni(o.layout)) {}
  QPagedPaintDevice& device;
  CardOptions options;
  const Rozvrzeni& layout;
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
  const Mrizka m = s.layout.mrizka;
  // The place on the page, from 0. At ten a page the eleventh card has painted == 10 and place 0,
  // which calls for a new page.
  const std::size_t misto = s.painted % m.naStranu();
  // The painter begins with the first card, so a batch without cards leaves the device unpainted.
  if (s.painted == 0) {
    s.ok = s.p.begin(&s.device);
    if (!s.ok) return false;
    s.p.setRenderHint(QPainter::Antialiasing);
  } else if (misto == 0 && !s.device.newPage()) {
    return s.ok = false;
  }
  const double dotsPerMm = s.device.logicalDpiX() / 25.4;
  // Cut marks belong to the page, so they are drawn once, with its first card.
  if (misto == 0 && s.layout.rezat) kresliRez(s.p, dotsPerMm, m, s.options.cutLines);
  // Cards fill a page row by row.
  const auto sloupcu = static_cast<std::size_t>(m.sloupcu);
  // With two columns, place 3 is column 1 of row 1, the lower right card.
  const std::size_t sloupec = misto % sloupcu;
  const std::size_t radek = misto / sloupcu;
  Platno platno(s.p, dotsPerMm,
                QPointF(static_cast<double>(sloupec) * m.sirka(), static_cast<double>(radek) * m.vyska()));
  s.layout.kresli(platno, textKarty(postava, meta, s.percentiles));
  ++s.painted;
  return true;
}

bool CardPainter::finish() {
  State& s = *state_;
  // This also makes a second call return false, since the painter is no longer active.
  if (s.painted == 0 || !s.p.isActive()) return false;
  // The painter is ended even after a failed page, but the result then stays false.
  const bool ended = s.p.end();
  const bool ok = s.ok && ended;
  s.ok = false;  // the document is ended: no card goes after it
  return ok;
}

bool paintCards(QPagedPaintDevice& device, std::span<const TPostava> postavy, const CardOptions& options) {
  CardPainter malir(device, options);
  // Stops at the first failure; the destructor of malir then ends the painter.
  for (std::size_t i = 0; i < postavy.size(); ++i)
    if (!malir.add(postavy[i], {.number = i + 1, .seed = std::nullopt})) return false;
  return malir.finish();
}

}  // namespace kex::print
