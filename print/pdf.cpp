#include "print/pdf.h"

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <cerrno>

#include "files/system_file.h"

namespace kex::print {

std::optional<std::string> pdfDocument(std::span<const TPostava> postavy, Layout layout) {
  QByteArray bajty;
  {
    QBuffer buffer(&bajty);
    if (!buffer.open(QIODevice::WriteOnly)) return std::nullopt;
    QPdfWriter pdf(&buffer);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    pdf.setTitle(QString::fromStdString(cardTitle()));
    pdf.setCreator(QStringLiteral("Kex Generátor postav"));
    if (!paintCards(pdf, postavy, {.layout = layout})) return std::nullopt;
  }
  return bajty.toStdString();
}

IoKod ExportujPdf(std::span<const TPostava> postavy, Layout layout, const std::filesystem::path& cesta) {
  const auto dokument = pdfDocument(postavy, layout);
  if (!dokument) return KodChybySystemu(EIO);
  return replaceFile(cesta, *dokument);
}

}  // namespace kex::print
