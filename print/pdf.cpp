#include "print/pdf.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <optional>

#include "engine/nazvy.h"
#include "files/system_file.h"
#include "formats/writer_module.h"
#include "print/pdf_edits.h"

namespace kex::print {

namespace {

// The day a repeatable document is dated with when SOURCE_DATE_EPOCH is not set: 2000-01-01.
constexpr std::int64_t FixedDay = 946684800;
// The last second of the year 9999, the latest a PDF date can say.
constexpr std::int64_t LatestDate = 253402300799;

std::optional<std::int64_t> sourceDateEpoch() {
  const char* text = std::getenv("SOURCE_DATE_EPOCH");
  if (text == nullptr) return std::nullopt;
  const std::string_view digits(text);
  std::int64_t seconds = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || seconds < 0 ||
      seconds > LatestDate)
    return std::nullopt;
  return seconds;
}

// The toolkit's PDF engine writes the fonts in the order of a hash table, whose seed is drawn
// anew in each process. While a document is painted, new tables get a fixed seed, so that its
// fonts come in the same order in every run.
class FixedHashOrder {
 public:
  FixedHashOrder() { QHashSeed::setDeterministicGlobalSeed(); }
  FixedHashOrder(const FixedHashOrder&) = delete;
  FixedHashOrder& operator=(const FixedHashOrder&) = delete;
  ~FixedHashOrder() { QHashSeed::resetRandomGlobalSeed(); }
};

// The device the toolkit writes the document to: each piece goes on through the edits.
class EditedOutput final : public QIODevice {
 public:
  explicit EditedOutput(PdfEdits& edits) : edits_(edits) { open(QIODevice::WriteOnly); }

 protected:
  qint64 readData(char* data, qint64 size) override {
    (void)data;
    (void)size;
    return -1;
  }
  qint64 writeData(const char* data, qint64 size) override {
    edits_.write(std::string_view(data, static_cast<std::size_t>(size)));
    return size;
  }

 private:
  PdfEdits& edits_;
};

}  // namespace

std::int64_t creationTime(bool repeatable) {
  if (const auto epoch = sourceDateEpoch()) return *epoch;
  if (repeatable) return FixedDay;
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

struct PdfDocument::State {
  State(const PdfOptions& options, const std::string& title, const PdfDocument::Sink& sink)
      : edits(pdfDate(creationTime(options.repeatable)), sink) {
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    writer.setTitle(QString::fromStdString(title));
    writer.setCreator(QStringLiteral("Kex Generátor postav"));
    painter.emplace(writer, options.cards);
  }

  FixedHashOrder order;
  PdfEdits edits;
  EditedOutput output{edits};
  QPdfWriter writer{&output};
  std::optional<CardPainter> painter;
};

PdfDocument::PdfDocument(PdfOptions options, Sink sink) : options_(std::move(options)), sink_(std::move(sink)) {}

PdfDocument::~PdfDocument() = default;

bool PdfDocument::add(const TPostava& postava, const CardMeta& meta) {
  if (failed_) return false;
  // Begun with the first card, whose name is the title of a document of one character.
  if (!state_)
    state_ =
        std::make_unique<State>(options_, options_.title.empty() ? utf8::JmenoPostavy(postava) : options_.title, sink_);
  failed_ = !state_->painter->add(postava, meta);
  return !failed_;
}

bool PdfDocument::finish() {
  if (!state_ || failed_) return false;
  failed_ = !state_->painter->finish();
  state_->edits.finish();
  return !failed_;
}

IoKod ExportujPdf(std::span<const TPostava> postavy, const CardOptions& options, const std::filesystem::path& cesta,
                  std::optional<std::uint64_t> seed) {
  OutputFile file;
  if (const IoKod code = file.open(cesta)) return code;
  IoKod written = ioOk;
  PdfDocument document({.cards = options,
                        .title = postavy.size() == 1 ? "" : std::string(formats::PartyTitle),
                        .repeatable = seed.has_value()},
                       [&](std::string_view piece) {
                         if (!written) written = file.write(piece);
                       });
  bool painted = true;
  for (std::size_t i = 0; i < postavy.size() && painted; ++i)
    painted = document.add(postavy[i], {.number = i + 1, .seed = seed});
  painted = painted && document.finish();
  if (written) return written;
  // Without commit the file at the path stays as it was.
  if (!painted) return KodChybySystemu(EIO);
  return file.commit();
}

}  // namespace kex::print
