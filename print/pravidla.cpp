/*
 * Turns rules values into display text, translating anew at each call, so nothing here holds on to
 * a language.
 */
#include "print/pravidla.h"

#include <QCoreApplication>
#include <string>

#include "engine/nazvy.h"

namespace kex::print {

QString rulesName(std::string_view czech) {
  // `translate` needs a terminated string, which a view does not promise.
  const std::string source(czech);
  return QCoreApplication::translate(RulesContext, source.c_str());
}

QString magicText(const MagickeBody& magie) {
  if (magie.druh == MagickeBody::Druh::Body) return QString::number(magie.body);
  return rulesName(utf8::TextMagu(magie));
}

QString vxRangeText(const HodnotyPostavy& h) {
  // Chooses the bound by member pointer; without a range both become "?".
  const auto mez = [&](std::int32_t Rozsah::*m) {
    return h.rozsahVX ? QString::number((*h.rozsahVX).*m) : QStringLiteral("?");
  };
  return QCoreApplication::translate("kex::print::Karta", "Rozsah pro toto povolání: %1(0%) až %2(100%)")
      .arg(mez(&Rozsah::min), mez(&Rozsah::max));
}

}  // namespace kex::print
