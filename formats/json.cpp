#include "formats/json.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "engine/nazvy.h"
#include "formats/base64.h"
#include "formats/json_string.h"
#include "formats/percentile.h"
#include "formats/shown_names.h"

namespace kex::formats {

namespace {

using namespace std::string_view_literals;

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
  void tenths(const std::optional<std::uint32_t>& t) {
    if (!t) {
      put("null"sv);
      return;
    }
    number(*t / 10);
    put('.');
    put(static_cast<char>('0' + *t % 10));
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
    const std::optional<std::int64_t> vx = IndexVX(p);
    c.optional(vx);
    c.put(",\"vx_percent\":"sv);
    c.optional(ProcentoVX(p));
    c.put(",\"record\":\""sv);
    c.put(zaznam_.of(p));
    c.put("\",\"vx_percentile\":"sv);
    c.tenths(percentily_.tenths(p, vx));
    c.put('}');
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
  PercentileCache percentily_;
  CodeTexts rasy_{"race", n_.rasa};
  CodeTexts povolani_{"class", n_.povolani};
  CodeTexts presvedceni_{"alignment", n_.presvedceni, &n_.zkratka};
  CodeTexts pohlavi_{"sex", n_.pohlavi};
  std::array<std::string, 4> magie_;
  std::string buffer_;
};

// An array of objects, each on a line of its own, or one object a line with nothing around.
template <class Objects, class Item>
class Lines {
 public:
  Lines(bool array, Objects objects) : array_(array), objects_(std::move(objects)) {}
  void begin(std::string& out) {
    if (array_) out += '[';
  }
  void item(std::string& out, const Item& item) {
    if (array_) out += count_++ != 0 ? ",\n" : "\n";
    objects_.append(out, item);
    if (!array_) out += '\n';
  }
  void end(std::string& out) {
    if (array_) out += count_ != 0 ? "\n]\n" : "]\n";
  }

 private:
  bool array_;
  std::size_t count_ = 0;
  Objects objects_;
};

class JsonWriter final : public Writer {
 public:
  JsonWriter(bool array, Controls controls) : lines_(array, JsonObjects(controls)) {}
  void begin(std::string& out) override { lines_.begin(out); }
  void character(std::string& out, const TPostava& p) override { lines_.item(out, p); }
  void end(std::string& out) override { lines_.end(out); }

 private:
  Lines<JsonObjects, TPostava> lines_;
};

struct ProbeObjects {
  static void append(std::string& out, const ProbeRow& r) {
    out += "{\"race\":{\"code\":" + std::to_string(r.rasa) + ",\"name\":";
    appendJsonString(out, utf8::NazevRasy(r.rasa));
    out += "},\"class\":{\"code\":" + std::to_string(r.povolani) + ",\"name\":";
    appendJsonString(out, utf8::NazevPovolani(r.povolani));
    out += "},\"vx_min\":" + std::to_string(r.meze.min) + ",\"vx_max\":" + std::to_string(r.meze.max) + "}";
  }
};

class JsonProbeWriter final : public ProbeWriter {
 public:
  explicit JsonProbeWriter(bool array) : lines_(array, ProbeObjects()) {}
  void begin(std::string& out, std::size_t rows) override {
    (void)rows;
    lines_.begin(out);
  }
  void row(std::string& out, const ProbeRow& r) override { lines_.item(out, r); }
  void end(std::string& out) override { lines_.end(out); }

 private:
  Lines<ProbeObjects, ProbeRow> lines_;
};

}  // namespace

std::unique_ptr<Writer> jsonWriter(const WriterOptions& options) {
  return std::make_unique<JsonWriter>(true, options.controls);
}
std::unique_ptr<Writer> jsonlWriter(const WriterOptions& options) {
  return std::make_unique<JsonWriter>(false, options.controls);
}
std::unique_ptr<ProbeWriter> jsonProbeWriter() { return std::make_unique<JsonProbeWriter>(true); }
std::unique_ptr<ProbeWriter> jsonlProbeWriter() { return std::make_unique<JsonProbeWriter>(false); }

}  // namespace kex::formats
