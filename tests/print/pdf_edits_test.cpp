// The edits of the toolkit's PDF on its way out: a small document of the toolkit's shape, fed in
// pieces of every size, comes out with its date, its subsets' tags and a cross reference table
// that still points at every object.
#include "print/pdf_edits.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace kex::print {
namespace {

// A document of these objects, numbered from 1, with its cross reference table.
std::string document(const std::vector<std::string>& objects) {
  std::string pdf = "%PDF-1.4\n";
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    offsets.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const std::size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (const std::size_t o : offsets) {
    char entry[32];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", o);
    pdf += entry;
  }
  return pdf + "trailer\n<<\n/Size " + std::to_string(objects.size() + 1) + "\n/Info 1 0 R\n>>\nstartxref\n" +
         std::to_string(xref) + " \n%%EOF\n";
}

const std::vector<std::string> Objects = {
    "<<\n/Title (x)\n/CreationDate (D:20261225190055+01'00')\n>>",
    "<<\n/Length 5000\n>>\nstream\n" + std::string(5000, 'x') + "\nendstream",  // longer than a line is held
    "<<\n/Type /FontDescriptor\n/FontName /QSAAAA+LiberationSans-Bold\n>>",
    "<<\n/Type /Font\n/Subtype /Type0\n/BaseFont /LiberationSans-Bold\n>>",
    "<<\n/Type /Font\n/Subtype /Type1\n/BaseFont /Helvetica\n>>",             // not embedded: no tag
    "<<\n/Length 30\n>>\nstream\n/BaseFont /LiberationSans-Bold\nendstream",  // data, not a font's name
};

std::string edited(const std::string& pdf, std::size_t piece) {
  std::string out;
  PdfEdits edits(pdfDate(946684800), [&](std::string_view bytes) { out += bytes; });
  for (std::size_t i = 0; i < pdf.size(); i += piece) edits.write(std::string_view(pdf).substr(i, piece));
  edits.finish();
  return out;
}

TEST(PdfEdits, DatesTagsAndKeepsEveryOffset) {
  const std::string pdf = document(Objects);
  const std::string whole = edited(pdf, pdf.size());
  for (const std::size_t piece : {1, 3, 4097}) EXPECT_EQ(edited(pdf, piece), whole) << "in pieces of " << piece;

  EXPECT_NE(whole.find("\n/CreationDate (D:20000101000000Z)\n"), std::string::npos);
  const std::size_t name = whole.find("/FontName /");
  ASSERT_NE(name, std::string::npos);
  const std::string tag = whole.substr(name + 11, 7);
  EXPECT_NE(tag, "QSAAAA+") << "the tag is the font's, not the object number's";
  EXPECT_NE(whole.find("\n/BaseFont /" + tag + "LiberationSans-Bold\n"), std::string::npos) << tag;
  EXPECT_NE(whole.find("\n/BaseFont /Helvetica\n"), std::string::npos);
  EXPECT_NE(whole.find("stream\n/BaseFont /LiberationSans-Bold\nendstream"), std::string::npos);

  const std::size_t start = whole.rfind("startxref\n");
  ASSERT_NE(start, std::string::npos);
  const std::size_t xref = std::stoul(whole.substr(start + 10));
  ASSERT_EQ(whole.substr(xref, 5), "xref\n");
  for (std::size_t i = 1; i <= Objects.size(); ++i) {
    const std::size_t offset = std::stoul(whole.substr(xref + 9 + 20 * i, 10));
    const std::string object = std::to_string(i) + " 0 obj\n";
    EXPECT_EQ(whole.substr(offset, object.size()), object) << "object " << i;
  }
}

TEST(PdfEdits, WritesDatesInUniversalTime) {
  const struct {
    std::int64_t seconds;
    const char* date;
  } cases[] = {{0, "D:19700101000000Z"}, {1700000000, "D:20231114221320Z"}, {253402300799, "D:99991231235959Z"}};
  for (const auto& c : cases) EXPECT_EQ(pdfDate(c.seconds), c.date);
}

}  // namespace
}  // namespace kex::print
