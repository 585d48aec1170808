/*
 * Turns codes and stored names into text once and then hands out references to it. The code names
 * and magic texts are statics, filled at the first call and constant afterwards. A NameCache holds
 * a single name, and refresh overwrites it when the stored bytes differ, so a reference taken
 * earlier then shows the new name.
 */
#include "formats/shown_names.h"

#include <utility>

#include "engine/nazvy.h"
#include "formats/json_string.h"
#include "formats/visible_controls.h"
#include "model/konst.h"

namespace kex::formats {

namespace {

// Valid codes start at 1 and the table at 0; the check also keeps 0 from indexing before the
// table.
std::string_view zkratkaPresvedceni(std::uint8_t p) {
  return JePresvedceni(p) ? ZkratkyPresvedceni[p - 1] : NeznamyNazev;
}

}  // namespace

NameColumn::NameColumn(std::string_view (*nazev)(std::uint8_t)) {
  appendJsonString(jsonNeznamy_, NeznamyNazev);
  // An int, since a std::uint8_t would wrap from 255 to 0 and never end the loop.
  for (int c = 0; c < 256; ++c) {
    const std::string_view text = nazev(static_cast<std::uint8_t>(c));
    if (text == NeznamyNazev) continue;  // stored only where there is a name: the start stays short
    utf8_[c] = std::string(text);
    appendJsonString(json_[c], utf8_[c]);
  }
}

const ShownNames& shownNames() {
  static const ShownNames names{NameColumn(utf8::NazevRasy), NameColumn(utf8::NazevPovolani),
                                NameColumn(utf8::NazevPresvedceni), NameColumn(zkratkaPresvedceni),
                                NameColumn(utf8::NazevPohlavi)};
  return names;
}

const std::string& magicText(MagickeBody::Druh druh) {
  static const std::array<std::string, 4> texty = {"", utf8::TextMagu({MagickeBody::Druh::Nema}),
                                                   utf8::TextMagu({MagickeBody::Druh::Ruzne}),
                                                   utf8::TextMagu({MagickeBody::Druh::Neznamo})};
  return texty[static_cast<std::size_t>(druh)];
}

void NameCache::refresh(const TPostava& p) {
  bajty_ = p.jmeno.text();
  std::string text = utf8::JmenoPostavy(p);
  json_.clear();
  // Must come before the next line, which may move text away.
  appendJsonString(json_, text, controls_);
  utf8_ = controls_ == Controls::Visible ? visibleControls(text) : std::move(text);
}

}  // namespace kex::formats
