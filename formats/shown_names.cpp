#include "formats/shown_names.h"

#include <utility>

#include "formats/json_string.h"
#include "formats/visible_controls.h"
#include "model/cp1250.h"
#include "model/konst.h"

namespace kex::formats {

namespace {

std::string_view zkratkaPresvedceni(std::uint8_t p) {
  return JePresvedceni(p) ? ZkratkyPresvedceni[p - 1] : NeznamyNazev;
}

}  // namespace

NameColumn::NameColumn(std::string_view (*nazev)(std::uint8_t)) {
  appendJsonString(jsonNeznamy_, NeznamyNazev);
  for (int c = 0; c < 256; ++c) {
    const std::string_view bajty = nazev(static_cast<std::uint8_t>(c));
    if (bajty == NeznamyNazev) continue;  // decoded only where there is a name: the start stays short
    utf8_[c] = cp1250::decode(bajty);
    appendJsonString(json_[c], utf8_[c]);
  }
}

const ShownNames& shownNames() {
  static const ShownNames names{NameColumn(NazevRasy), NameColumn(NazevPovolani), NameColumn(NazevPresvedceni),
                                NameColumn(zkratkaPresvedceni), NameColumn(NazevPohlavi)};
  return names;
}

const std::string& magicText(MagickeBody::Druh druh) {
  static const std::array<std::string, 4> texty = {"", cp1250::decode(TextMagu({MagickeBody::Druh::Nema})),
                                                   cp1250::decode(TextMagu({MagickeBody::Druh::Ruzne})),
                                                   cp1250::decode(TextMagu({MagickeBody::Druh::Neznamo}))};
  return texty[static_cast<std::size_t>(druh)];
}

void NameCache::refresh(const TPostava& p) {
  bajty_ = p.jmeno.text();
  std::string text = cp1250::decode(bajty_);
  json_.clear();
  appendJsonString(json_, text, controls_);
  utf8_ = controls_ == Controls::Visible ? cp1250::decode(visibleControls(bajty_)) : std::move(text);
}

}  // namespace kex::formats
