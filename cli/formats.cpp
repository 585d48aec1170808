#include "cli/formats.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/list_postavy.h"
#include "files/export.h"
#include "model/cp1250.h"
#include "model/konst.h"

namespace kex::cli {

namespace {

using namespace std::string_view_literals;

constexpr std::string_view Abeceda = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The two letters of every 12 bits, so that a group of three bytes takes two looks.
struct Base64Pairs {
  std::array<std::array<char, 2>, 4096> dvojice{};
  constexpr Base64Pairs() {
    for (std::size_t i = 0; i < dvojice.size(); ++i) dvojice[i] = {Abeceda[i >> 6U], Abeceda[i & 63U]};
  }
};
constexpr Base64Pairs Pairs;

// Standard base64 with padding of n bytes at `o`, which has room for (n + 2) / 3 * 4 letters.
void encodeBase64(char* o, const unsigned char* b, std::size_t n) {
  std::size_t i = 0;
  for (; i + 3 <= n; i += 3, o += 4) {
    const std::uint32_t v = (std::uint32_t{b[i]} << 16U) | (std::uint32_t{b[i + 1]} << 8U) | b[i + 2];
    std::memcpy(o, Pairs.dvojice[v >> 12U].data(), 2);
    std::memcpy(o + 2, Pairs.dvojice[v & 0xFFFU].data(), 2);
  }
  if (i < n) {
    const std::uint32_t v = (std::uint32_t{b[i]} << 16U) | (i + 1 < n ? std::uint32_t{b[i + 1]} << 8U : 0U);
    o[0] = Abeceda[v >> 18U];
    o[1] = Abeceda[(v >> 12U) & 63U];
    o[2] = i + 1 < n ? Abeceda[(v >> 6U) & 63U] : '=';
    o[3] = '=';
  }
}

constexpr std::size_t MaxDigits = 20;  // the digits and sign of any 64-bit number

void appendNumber(std::string& out, std::int64_t n) {
  const std::size_t start = out.size();
  out.resize(start + MaxDigits);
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
  explicit NameCache(Controls controls) : controls_(controls) {}
  // The name as text shows it, its control characters escaped for a terminal.
  const std::string& utf8(const TPostava& p) {
    refresh(p);
    return utf8_;
  }
  // The same name as a JSON string, quotes included.
  const std::string& json(const TPostava& p) {
    refresh(p);
    return json_;
  }

 private:
  void refresh(const TPostava& p) {
    if (p.jmeno.text() == bajty_) return;
    bajty_ = p.jmeno.text();
    std::string text = cp1250::decode(bajty_);
    json_.clear();
    appendJsonString(json_, text, controls_);
    utf8_ = controls_ == Controls::Visible ? cp1250::decode(visibleControls(bajty_)) : std::move(text);
  }

  Controls controls_;
  std::string bajty_ = std::string(1, '\0');  // no name is this one byte long
  std::string utf8_;
  std::string json_;
};

class TxtWriter final : public Writer {
 public:
  TxtWriter(Encoding encoding, Controls controls) : encoding_(encoding), controls_(controls) {}

  void character(std::string& out, const TPostava& p) override {
    const std::string list =
        controls_ == Controls::Visible ? TextExportu(p, visibleControls(p.jmeno.text())) : TextExportu(p);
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
  Controls controls_;
  std::size_t count_ = 0;
};

// RFC 4180 with CR LF; a name a spreadsheet would read as a formula starts with an apostrophe.
class CsvWriter final : public Writer {
 public:
  explicit CsvWriter(Controls controls) : jmena_(controls) {}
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

// Text put down at a cursor in a buffer the caller has made long enough.
struct Cursor {
  char* p;
  void put(std::string_view s) {
    std::memcpy(p, s.data(), s.size());
    p += s.size();
  }
  void put(char c) { *p++ = c; }
  void number(std::int64_t n) { p = std::to_chars(p, p + MaxDigits, n).ptr; }
  void optional(const std::optional<std::int64_t>& n) {
    if (n)
      number(*n);
    else
      put("null"sv);
  }
};

// The record in base64. The characters of a batch share many of their bytes (the ten traits
// above all), so only the blocks that differ from the last record are encoded again.
class RecordBase64 {
 public:
  static constexpr std::size_t Size = (sizeof(TPostava) + 2) / 3 * 4;
  std::string_view of(const TPostava& p) {
    const auto* bajty = reinterpret_cast<const unsigned char*>(&p);
    for (std::size_t od = 0; od < bajty_.size(); od += Blok) {
      const std::size_t n = std::min(Blok, bajty_.size() - od);
      if (platny_ && std::memcmp(bajty + od, bajty_.data() + od, n) == 0) continue;
      std::memcpy(bajty_.data() + od, bajty + od, n);
      encodeBase64(base64_.data() + od / 3 * 4, bajty + od, n);
    }
    platny_ = true;
    return {base64_.data(), base64_.size()};
  }

 private:
  static constexpr std::size_t Blok = 48;  // whole groups of three bytes, so blocks encode apart
  std::array<unsigned char, sizeof(TPostava)> bajty_{};
  std::array<char, Size> base64_{};
  bool platny_ = false;
};

// The JSON text of one code with its name, `"key":{"code":c,"name":...}`, made the first time
// the code comes; a batch shows only a few codes, each in every character.
class CodeTexts {
 public:
  CodeTexts(std::string_view key, const NameColumn& nazvy, const NameColumn* zkratky = nullptr)
      : key_(key), nazvy_(nazvy), zkratky_(zkratky) {}
  const std::string& operator[](std::uint8_t c) {
    std::string& text = texty_[c];
    if (text.empty()) {
      text = '"' + std::string(key_) + "\":{\"code\":" + std::to_string(c) + ",\"name\":" + nazvy_.json(c);
      if (zkratky_ != nullptr) text += ",\"short\":" + zkratky_->json(c);
      text += '}';
    }
    return text;
  }

 private:
  std::string_view key_;
  const NameColumn& nazvy_;
  const NameColumn* zkratky_;
  std::array<std::string, 256> texty_;
};

// One character as one line of JSON, the keys in the order the README documents. The object is
// put together in a buffer of this writer and appended in one piece.
class JsonObjects {
 public:
  explicit JsonObjects(Controls controls) : jmena_(controls) {}
  void append(std::string& out, const TPostava& p) {
    const std::string& jmeno = jmena_.json(p);
    const std::string& rasa = rasy_[p.rasa];
    const std::string& povolani = povolani_[p.povolani];
    const std::string& presvedceni = presvedceni_[p.presvedceni];
    const std::string& pohlavi = pohlavi_[p.pohlavi];
    const MagickeBody magie = MagiePostavy(p);
    const std::string_view magieText = magic(magie.druh);
    const std::size_t potreba = jmeno.size() + rasa.size() + povolani.size() + presvedceni.size() + pohlavi.size() +
                                magieText.size() + RecordBase64::Size + Fixed;
    if (buffer_.size() < potreba) buffer_.resize(2 * potreba);

    Cursor c{buffer_.data()};
    c.put("{\"name\":"sv);
    c.put(jmeno);
    c.put(',');
    c.put(rasa);
    c.put(',');
    c.put(povolani);
    c.put(",\"level\":"sv);
    c.number(p.uroven);
    c.put(",\"experience\":"sv);
    c.number(p.zkusenost);
    c.put(",\"hit_points\":"sv);
    c.number(p.zivoty);
    if (magie.druh == MagickeBody::Druh::Body) {
      c.put(",\"magic\":{\"points\":"sv);
      c.number(magie.body);
      c.put(",\"text\":\""sv);
      c.number(magie.body);
      c.put("\"}"sv);
    } else {
      c.put(magieText);
    }
    static_assert(PocetVlastnosti == 5, "the attributes' keys below");
    static constexpr std::array<std::string_view, PocetVlastnosti> Vlastnosti = {
        ",\"attributes\":{\"strength\":{\"value\":", "},\"dexterity\":{\"value\":", "},\"constitution\":{\"value\":",
        "},\"intelligence\":{\"value\":", "},\"charisma\":{\"value\":"};
    for (std::size_t a = 0; a < Vlastnosti.size(); ++a) {
      c.put(Vlastnosti[a]);
      c.number(p.vlastnosti[a].hodnota);
      c.put(",\"bonus\":"sv);
      c.number(p.vlastnosti[a].bonus);
    }
    c.put("}},"sv);
    c.put(presvedceni);
    c.put(',');
    c.put(pohlavi);
    c.put(",\"vx\":"sv);
    c.optional(IndexVX(p));
    c.put(",\"vx_percent\":"sv);
    c.optional(ProcentoVX(p));
    c.put(",\"record\":\""sv);
    c.put(zaznam_.of(p));
    c.put("\"}"sv);
    out.append(buffer_.data(), static_cast<std::size_t>(c.p - buffer_.data()));
  }

 private:
  // The keys, punctuation and numbers of an object, with room to spare.
  static constexpr std::size_t Fixed = 1024;

  // The magic points that are no number, their whole member.
  std::string_view magic(MagickeBody::Druh druh) {
    std::string& text = magie_[static_cast<std::size_t>(druh)];
    if (text.empty() && druh != MagickeBody::Druh::Body) {
      text = ",\"magic\":{\"points\":null,\"text\":";
      appendJsonString(text, magicText(druh));
      text += '}';
    }
    return text;
  }

  const ShownNames& n_ = shownNames();
  NameCache jmena_;
  RecordBase64 zaznam_;
  CodeTexts rasy_{"race", n_.rasa};
  CodeTexts povolani_{"class", n_.povolani};
  CodeTexts presvedceni_{"alignment", n_.presvedceni, &n_.zkratka};
  CodeTexts pohlavi_{"sex", n_.pohlavi};
  std::array<std::string, 4> magie_;
  std::string buffer_;
};

class JsonWriter final : public Writer {
 public:
  explicit JsonWriter(Controls controls) : objekty_(controls) {}
  void begin(std::string& out) override { out += '['; }
  void character(std::string& out, const TPostava& p) override {
    out += count_++ != 0 ? ",\n" : "\n";
    objekty_.append(out, p);
  }
  void end(std::string& out) override { out += count_ != 0 ? "\n]\n" : "]\n"; }
  std::string_view extension() const override { return ".json"; }

 private:
  std::size_t count_ = 0;
  JsonObjects objekty_;
};

class JsonlWriter final : public Writer {
 public:
  explicit JsonlWriter(Controls controls) : objekty_(controls) {}
  void character(std::string& out, const TPostava& p) override {
    objekty_.append(out, p);
    out += '\n';
  }
  std::string_view extension() const override { return ".jsonl"; }

 private:
  JsonObjects objekty_;
};

class KexWriter final : public Writer {
 public:
  void character(std::string& out, const TPostava& p) override { out += recordBytes(p); }
  std::string_view extension() const override { return ".kex"; }
  bool binary() const override { return true; }
};

}  // namespace

std::unique_ptr<Writer> builtInWriter(std::string_view format, Encoding encoding, Controls controls) {
  if (format == "txt") return std::make_unique<TxtWriter>(encoding, controls);
  if (format == "csv") return std::make_unique<CsvWriter>(controls);
  if (format == "json") return std::make_unique<JsonWriter>(controls);
  if (format == "jsonl") return std::make_unique<JsonlWriter>(controls);
  if (format == "kex") return std::make_unique<KexWriter>();
  return nullptr;
}

void appendBase64(std::string& out, std::string_view bytes) {
  const std::size_t start = out.size();
  out.resize(start + (bytes.size() + 2) / 3 * 4);
  encodeBase64(out.data() + start, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::string visibleControls(std::string_view bajty) {
  std::string out;
  out.reserve(bajty.size());
  for (const char c : bajty) {
    const auto b = static_cast<unsigned char>(c);
    const bool ridici = b < 0x20 || b == 0x7F || (b >= 0x80 && cp1250::HorniPolovina[b - 0x80] < 0xA0);
    if (c == '\\') {
      out += "\\\\";
    } else if (!ridici) {
      out += c;
    } else if (b >= 0x07 && b <= 0x0D) {
      out += '\\';
      out += "abtnvfr"[b - 0x07];
    } else {
      out += '\\';
      for (const unsigned posun : {6U, 3U, 0U}) out += static_cast<char>('0' + ((b >> posun) & 7U));
    }
  }
  return out;
}

void appendJsonString(std::string& out, std::string_view utf8, Controls controls) {
  constexpr std::string_view Hex = "0123456789abcdef";
  const auto escaped = [&](unsigned b) {
    out += "\\u00";
    out += Hex[b >> 4U];
    out += Hex[b & 15U];
  };
  const bool vse = controls == Controls::Visible;
  out += '"';
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    const auto b = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (b < 0x20 || (vse && b == 0x7F)) {
      escaped(b);
    } else if (vse && b == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(utf8[i + 1]) < 0xA0) {
      escaped(static_cast<unsigned char>(utf8[++i]));  // U+0080..U+009F, the C1 controls
    } else {
      out += c;
    }
  }
  out += '"';
}

}  // namespace kex::cli
