// kexgen's PDF format: a module that kexgen loads only when PDF is asked for, so that its
// other formats never load the toolkit. Every character becomes a card of one document, written
// out page by page as the cards come.
#include <QCoreApplication>
#include <QGuiApplication>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "formats/module.h"
#include "formats/writer.h"
#include "formats/writer_module.h"
#include "print/pdf.h"

namespace kex::print {
namespace {

// Qt's own remarks (a missing runtime folder and the like) are not the user's business here.
void mlcky(QtMsgType, const QMessageLogContext&, const QString&) {}

class PdfWriter final : public formats::Writer {
 public:
  PdfWriter(PdfOptions options, std::optional<std::uint64_t> seed) : options_(std::move(options)), seed_(seed) {}
  PdfWriter(const PdfWriter&) = delete;
  PdfWriter& operator=(const PdfWriter&) = delete;
  ~PdfWriter() override {
    document_.reset();
    aplikace_.reset();
    if (predchozi_) qInstallMessageHandler(*predchozi_);
  }

  void begin(std::string& out) override {
    (void)out;  // the document begins with its first card
    // The fonts come from a GUI application; offscreen, as no window is shown.
    predchozi_ = qInstallMessageHandler(mlcky);
    if (QCoreApplication::instance() == nullptr) aplikace_ = std::make_unique<QGuiApplication>(argc_, argv_.data());
    // A piece of the document goes to the output of the call that made it; none after the run.
    document_.emplace(options_, [this](std::string_view piece) {
      if (out_ != nullptr) out_->append(piece);
    });
  }

  void character(std::string& out, const TPostava& postava) override { numberedCharacter(out, postava, 0); }

  void numberedCharacter(std::string& out, const TPostava& postava, std::uint64_t number) override {
    out_ = &out;
    if (!document_->add(postava, {.number = number, .seed = seed_})) good_ = false;
    out_ = nullptr;
  }

  void end(std::string& out) override {
    out_ = &out;
    if (!document_->finish()) good_ = false;
    out_ = nullptr;
  }

  bool good() const override { return good_; }

 private:
  PdfOptions options_;
  std::optional<std::uint64_t> seed_;
  std::optional<QtMessageHandler> predchozi_;
  std::unique_ptr<QGuiApplication> aplikace_;
  std::optional<PdfDocument> document_;
  std::string* out_ = nullptr;
  bool good_ = true;
  int argc_ = 3;
  std::array<char*, 4> argv_ = {const_cast<char*>("kexgen"), const_cast<char*>("-platform"),
                                const_cast<char*>("offscreen"), nullptr};
};

std::optional<Layout> layoutNamed(std::string_view name) {
  if (name.empty() || name == "card") return Layout::Card;
  if (name == "sheet") return Layout::Sheet;
  if (name == "block") return Layout::Block;
  return std::nullopt;
}

}  // namespace
}  // namespace kex::print

KEX_MODULE_EXPORT int kex_module_interface() { return kex::formats::ModuleInterfaceVersion; }

KEX_MODULE_EXPORT kex::formats::Writer* kexgen_create_writer(const kex::formats::DocumentSettings* settings) {
  using namespace kex::print;
  const auto layout = layoutNamed(settings->layout);
  if (!layout) return nullptr;
  return new PdfWriter({.cards = {.layout = *layout, .cutLines = settings->cutLines},
                        .title = settings->title,
                        .repeatable = settings->seedGiven},
                       settings->seed);
}
