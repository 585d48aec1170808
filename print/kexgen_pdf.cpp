// kexgen's PDF format: a module that kexgen loads only when PDF is asked for, so that its
// other formats never load the toolkit. Every character becomes a card of one document.
#include <QCoreApplication>
#include <QGuiApplication>
#include <memory>
#include <string>
#include <vector>

#include "formats/module.h"
#include "formats/writer.h"
#include "print/pdf.h"

namespace kex::print {
namespace {

// Qt's own remarks (a missing runtime folder and the like) are not the user's business here.
void mlcky(QtMsgType, const QMessageLogContext&, const QString&) {}

class PdfWriter final : public formats::Writer {
 public:
  explicit PdfWriter(Layout layout) : layout_(layout) {}

  void character(std::string& out, const TPostava& postava) override {
    (void)out;  // the document is painted at the end, with every card
    postavy_.push_back(postava);
  }

  void end(std::string& out) override {
    // The fonts come from a GUI application; offscreen, as no window is shown.
    std::unique_ptr<QGuiApplication> aplikace;
    const QtMessageHandler predchozi = qInstallMessageHandler(mlcky);
    if (QCoreApplication::instance() == nullptr) aplikace = std::make_unique<QGuiApplication>(argc_, argv_.data());
    if (const auto dokument = pdfDocument(postavy_, layout_)) out += *dokument;
    aplikace.reset();
    qInstallMessageHandler(predchozi);
  }

 private:
  Layout layout_;
  std::vector<TPostava> postavy_;
  int argc_ = 3;
  std::array<char*, 4> argv_ = {const_cast<char*>("kexgen"), const_cast<char*>("-platform"),
                                const_cast<char*>("offscreen"), nullptr};
};

}  // namespace
}  // namespace kex::print

KEX_MODULE_EXPORT int kex_module_interface() { return kex::formats::ModuleInterfaceVersion; }

KEX_MODULE_EXPORT kex::formats::Writer* kexgen_create_writer(const char* layout) {
  const std::string_view l = layout != nullptr ? layout : "card";
  if (l != "card" && l != "sheet") return nullptr;
  return new kex::print::PdfWriter(l == "sheet" ? kex::print::Layout::Sheet : kex::print::Layout::Card);
}
