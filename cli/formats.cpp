#include "cli/formats.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

#include "engine/list_postavy.h"
#include "files/export.h"
#include "model/cp1250.h"
#include "model/konst.h"

namespace kex::cli {

namespace {

void appendNumber(std::string& out, std::int64_t n) {
  constexpr std::size_t Nejvic = 20;  // the digits and sign of any 64-bit number
  const std::size_t start = out.size();
  out.resize(start + Nejvic);
  const auto r = std::to_chars(out.data() + start, out.data() + out.size(), n);
  out.resize(static_cast<std::size_t>(r.ptr - out.data()));
}

std::string_view recordBytes(const TPostava& p) { return {reinterpret_cast<const char*>(&p), sizeof p}; }

// One kind of the sheet's names for every code a byte can hold, in UTF-8 and as a JSON string
// (quotes included); "?" for the codes the tables give no name.
class NameColumn {
 public:
  explicit NameColumn(std::string_view (*nazev)(std::uint8_t)) {
    appendJsonString(jsonNeznamy_, NeznamyNazev);
    for (int c = 0; c < 256; ++c) {
      const std::string_view bajty = nazev(static_cast<std::uint8_t>(c));
      if (bajty == NeznamyNazev) continue;  // decoded only where there is a name: the start stays short
      utf8_[c] = cp1250::decode(bajty);
      appendJsonString(json_[c], utf8_[c]);
    }
  }
  const std::string& operator[](std::uint8_t c) const {
    if (utf8_[c].empty()) return neznamy_;
    return utf8_[c];
  }
  const std::string& json(std::uint8_t c) const {
    if (json_[c].empty()) return jsonNeznamy_;
    return json_[c];
  }

 private:
  std::array<std::string, 256> utf8_;
  std::array<std::string, 256> json_;
  std::string neznamy_{NeznamyNazev};
  std::string jsonNeznamy_;
};

std::string_view zkratkaPresvedceni(std::uint8_t p) {
  return JePresvedceni(p) ? ZkratkyPresvedceni[p - 1] : NeznamyNazev;
}

struct ShownNames {
  NameColumn rasa{NazevRasy};
  NameColumn povolani{NazevPovolani};
  NameColumn presvedceni{NazevPresvedceni};
  NameColumn zkratka{zkratkaPresvedceni};
  NameColumn pohlavi{NazevPohlavi};
};

const ShownNames& shownNames() {
  static const ShownNames names;
  return names;
}

// The texts the sheet shows for magic points that are no number, in UTF-8.
const std::string& magicText(MagickeBody::Druh druh) {
  static const std::array<std::string, 4> texty = {"", cp1250::decode(TextMagu({MagickeBody::Druh::Nema})),
                                                   cp1250::decode(TextMagu({MagickeBody::Druh::Ruzne})),
                                                   cp1250::decode(TextMagu({MagickeBody::Druh::Neznamo}))};
  return texty[static_cast<std::size_t>(druh)];
}

// The characters' names in UTF-8. A batch repeats its names, or changes only their number, so
// the last one is kept.
class NameCache {
 public:
  const std::string& utf8(const TPostava& p) {
    if (p.jmeno.text() != bajty_) {
      bajty_ = p.jmeno.text();
      utf8_ = cp1250::decode(bajty_);
    }
    return utf8_;
  }

 private:
  std::string bajty_ = std::string(1, '\0');  // no name is this one byte long
  std::string utf8_;
};

class TxtWriter final : public Writer {
 public:
  explicit TxtWriter(Encoding encoding) : encoding_(encoding) {}

  void character(std::string& out, const TPostava& p) override {
    const std::string list = TextExportu(p);
    if (encoding_ == Encoding::Export) {
      if (count_++ != 0) out += "\r\n";
      out += list;
      return;
    }
    if (count_++ != 0) out += '\n';
    for (const char c : cp1250::decode(list))
      if (c != '\r') out += c;
  }
  std::string_view extension() const override { return ".txt"; }

 private:
  Encoding encoding_;
  std::size_t count_ = 0;
};

// RFC 4180 with CR LF; a name a spreadsheet would read as a formula starts with an apostrophe.
class CsvWriter final : public Writer {
 public:
  void begin(std::string& out) override {
    out +=
        "name,race,class,level,experience,hit_points,magic,"
        "strength,dexterity,constitution,intelligence,charisma,"
        "strength_bonus,dexterity_bonus,constitution_bonus,intelligence_bonus,charisma_bonus,"
        "alignment,sex,vx,vx_percent\r\n";
  }

  void character(std::string& out, const TPostava& p) override {
    const ShownNames& n = shownNames();
    text(out, jmena_.utf8(p));
    out += ',';
    text(out, n.rasa[p.rasa]);
    out += ',';
    text(out, n.povolani[p.povolani]);
    out += ',';
    appendNumber(out, p.uroven);
    out += ',';
    appendNumber(out, p.zkusenost);
    out += ',';
    appendNumber(out, p.zivoty);
    out += ',';
    const MagickeBody magie = MagiePostavy(p);
    if (magie.druh == MagickeBody::Druh::Body)
      appendNumber(out, magie.body);
    else
      text(out, magicText(magie.druh));
    for (const auto& v : p.vlastnosti) {
      out += ',';
      appendNumber(out, v.hodnota);
    }
    for (const auto& v : p.vlastnosti) {
      out += ',';
      appendNumber(out, v.bonus);
    }
    out += ',';
    text(out, n.presvedceni[p.presvedceni]);
    out += ',';
    text(out, n.pohlavi[p.pohlavi]);
    out += ',';
    optionalNumber(out, IndexVX(p));
    out += ',';
    optionalNumber(out, ProcentoVX(p));
    out += "\r\n";
  }
  std::string_view extension() const override { return ".csv"; }

 private:
  NameCache jmena_;

  static void optionalNumber(std::string& out, const std::optional<std::int64_t>& n) {
    if (n)
      appendNumber(out, *n);
    else
      out += NeznamyNazev;
  }

  static void text(std::string& out, std::string_view t) {
    const auto prvni = t.empty() ? '\0' : t.front();
    const bool vzorec = prvni == '=' || prvni == '+' || prvni == '-' || prvni == '@' || prvni == '\t' || prvni == '\r';
    if (!vzorec &&
        std::none_of(t.begin(), t.end(), [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; })) {
      out += t;
      return;
    }
    out += '"';
    if (vzorec) out += '\'';
    for (const char c : t) {
      if (c == '"') out += '"';
      out += c;
    }
    out += '"';
  }
};

// The record in base64. The characters of a batch share most of their bytes (the ten traits
// above all), so only the blocks that differ from the last record are encoded again.
class RecordBase64 {
 public:
  std::string_view of(const TPostava& p) {
    const std::string_view bajty = recordBytes(p);
    if (base64_.empty()) {
      appendBase64(base64_, bajty);
      bajty_.assign(bajty);
      return base64_;
    }
    for (std::size_t od = 0; od < bajty.size(); od += Blok) {
      const std::size_t n = std::min(Blok, bajty.size() - od);
      if (bajty.compare(od, n, bajty_, od, n) == 0) continue;
      std::string kus;
      appendBase64(kus, bajty.substr(od, n));
      base64_.replace(od / 3 * 4, kus.size(), kus);
    }
    bajty_.assign(bajty);
    return base64_;
  }

 private:
  static constexpr std::size_t Blok = 48;  // whole groups of three bytes, so blocks encode apart
  std::string bajty_;
  std::string base64_;
};

// `"key":{"code":c,"name":...}` with the name already a JSON string.
void appendCode(std::string& out, std::string_view key, std::uint8_t code, const std::string& jsonName) {
  out += '"';
  out += key;
  out += "\":{\"code\":";
  appendNumber(out, code);
  out += ",\"name\":";
  out += jsonName;
  out += '}';
}

void appendOptional(std::string& out, const std::optional<std::int64_t>& n) {
  if (n)
    appendNumber(out, *n);
  else
    out += "null";
}

// One character as one line of JSON; the keys in the order the README documents.
struct JsonCaches {
  NameCache jmena;
  RecordBase64 zaznam;
};

void appendJsonObject(std::string& out, const TPostava& p, JsonCaches& cache) {
  static constexpr std::array<std::string_view, PocetVlastnosti> Vlastnosti = {"strength", "dexterity", "constitution",
                                                                               "intelligence", "charisma"};
  const ShownNames& n = shownNames();
  const MagickeBody magie = MagiePostavy(p);
  const bool body = magie.druh == MagickeBody::Druh::Body;
  out += "{\"name\":";
  appendJsonString(out, cache.jmena.utf8(p));
  out += ',';
  appendCode(out, "race", p.rasa, n.rasa.json(p.rasa));
  out += ',';
  appendCode(out, "class", p.povolani, n.povolani.json(p.povolani));
  out += ",\"level\":";
  appendNumber(out, p.uroven);
  out += ",\"experience\":";
  appendNumber(out, p.zkusenost);
  out += ",\"hit_points\":";
  appendNumber(out, p.zivoty);
  out += ",\"magic\":{\"points\":";
  if (body) {
    appendNumber(out, magie.body);
    out += ",\"text\":\"";
    appendNumber(out, magie.body);
    out += '"';
  } else {
    out += "null,\"text\":";
    appendJsonString(out, magicText(magie.druh));
  }
  out += "},\"attributes\":{";
  for (std::size_t a = 0; a < Vlastnosti.size(); ++a) {
    if (a != 0) out += ',';
    out += '"';
    out += Vlastnosti[a];
    out += "\":{\"value\":";
    appendNumber(out, p.vlastnosti[a].hodnota);
    out += ",\"bonus\":";
    appendNumber(out, p.vlastnosti[a].bonus);
    out += '}';
  }
  out += "},\"alignment\":{\"code\":";
  appendNumber(out, p.presvedceni);
  out += ",\"name\":";
  out += n.presvedceni.json(p.presvedceni);
  out += ",\"short\":";
  out += n.zkratka.json(p.presvedceni);
  out += "},";
  appendCode(out, "sex", p.pohlavi, n.pohlavi.json(p.pohlavi));
  out += ",\"vx\":";
  appendOptional(out, IndexVX(p));
  out += ",\"vx_percent\":";
  appendOptional(out, ProcentoVX(p));
  out += ",\"record\":\"";
  out += cache.zaznam.of(p);
  out += "\"}";
}

class JsonWriter final : public Writer {
 public:
  void begin(std::string& out) override { out += '['; }
  void character(std::string& out, const TPostava& p) override {
    out += count_++ != 0 ? ",\n" : "\n";
    appendJsonObject(out, p, cache_);
  }
  void end(std::string& out) override { out += count_ != 0 ? "\n]\n" : "]\n"; }
  std::string_view extension() const override { return ".json"; }

 private:
  std::size_t count_ = 0;
  JsonCaches cache_;
};

class JsonlWriter final : public Writer {
 public:
  void character(std::string& out, const TPostava& p) override {
    appendJsonObject(out, p, cache_);
    out += '\n';
  }
  std::string_view extension() const override { return ".jsonl"; }

 private:
  JsonCaches cache_;
};

class KexWriter final : public Writer {
 public:
  void character(std::string& out, const TPostava& p) override { out += recordBytes(p); }
  std::string_view extension() const override { return ".kex"; }
  bool binary() const override { return true; }
};

}  // namespace

std::unique_ptr<Writer> builtInWriter(std::string_view format, Encoding encoding) {
  if (format == "txt") return std::make_unique<TxtWriter>(encoding);
  if (format == "csv") return std::make_unique<CsvWriter>();
  if (format == "json") return std::make_unique<JsonWriter>();
  if (format == "jsonl") return std::make_unique<JsonlWriter>();
  if (format == "kex") return std::make_unique<KexWriter>();
  return nullptr;
}

void appendBase64(std::string& out, std::string_view bytes) {
  constexpr std::string_view Abeceda = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  const std::size_t start = out.size();
  out.resize(start + (n + 2) / 3 * 4);
  char* o = out.data() + start;
  std::size_t i = 0;
  for (; i + 3 <= n; i += 3) {
    const std::uint32_t v = (std::uint32_t{b[i]} << 16U) | (std::uint32_t{b[i + 1]} << 8U) | b[i + 2];
    *o++ = Abeceda[v >> 18U];
    *o++ = Abeceda[(v >> 12U) & 63U];
    *o++ = Abeceda[(v >> 6U) & 63U];
    *o++ = Abeceda[v & 63U];
  }
  if (i < n) {
    const std::uint32_t v = (std::uint32_t{b[i]} << 16U) | (i + 1 < n ? std::uint32_t{b[i + 1]} << 8U : 0U);
    *o++ = Abeceda[v >> 18U];
    *o++ = Abeceda[(v >> 12U) & 63U];
    *o++ = i + 1 < n ? Abeceda[(v >> 6U) & 63U] : '=';
    *o++ = '=';
  }
}

void appendJsonString(std::string& out, std::string_view utf8) {
  constexpr std::string_view Hex = "0123456789abcdef";
  out += '"';
  for (const char c : utf8) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (b < 0x20) {
      out += "\\u00";
      out += Hex[b >> 4U];
      out += Hex[b & 15U];
    } else {
      out += c;
    }
  }
  out += '"';
}

}  // namespace kex::cli
