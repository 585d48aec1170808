#include "formats/txt.h"

#include "engine/hodnoty.h"
#include "engine/nazvy.h"
#include "engine/rozmezi.h"
#include "files/export.h"
#include "formats/visible_controls.h"
#include "model/cp1250.h"
#include "model/konst.h"

namespace kex::formats {

namespace {

class TxtWriter final : public Writer {
 public:
  explicit TxtWriter(const WriterOptions& options) : options_(options) {}

  void character(std::string& out, const TPostava& p) override {
    const bool visible = options_.controls == Controls::Visible;
    if (options_.encoding == Encoding::Export) {
      if (count_++ != 0) out += "\r\n";
      // The export's bytes: the escaped name goes back into the code page of the file.
      out += visible ? TextExportu(p, cp1250::encode(visibleControls(utf8::JmenoPostavy(p)))) : TextExportu(p);
      return;
    }
    HodnotyPostavy h = VyhodnotPostavu(p);
    if (visible) h.jmeno = visibleControls(h.jmeno);
    if (count_++ != 0) out += '\n';
    for (const char c : TextListu(h))
      if (c != '\r') out += c;
  }

 private:
  WriterOptions options_;
  std::size_t count_ = 0;
};

// UTF-8 text padded to a width in characters, at least one space after it.
std::string padded(const std::string& utf8, std::size_t sirka) {
  std::size_t znaku = 0;
  for (const char c : utf8) znaku += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
  return utf8 + std::string(sirka > znaku ? sirka - znaku : 1, ' ');
}

// One range alone is its caption; more are a table of race, class and caption.
class TxtProbeWriter final : public ProbeWriter {
 public:
  void begin(std::string& out, std::size_t rows) override {
    (void)out;
    table_ = rows != 1;
  }
  void row(std::string& out, const ProbeRow& r) override {
    if (table_)
      out +=
          padded(std::string(utf8::NazevRasy(r.rasa)), 10) + padded(std::string(utf8::NazevPovolani(r.povolani)), 12);
    out += TextRozmeziVX(r.meze) + "\n";
  }

 private:
  bool table_ = true;
};

}  // namespace

std::unique_ptr<Writer> txtWriter(const WriterOptions& options) { return std::make_unique<TxtWriter>(options); }
std::unique_ptr<ProbeWriter> txtProbeWriter() { return std::make_unique<TxtProbeWriter>(); }

}  // namespace kex::formats
