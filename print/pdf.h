// Character cards as a PDF document: the text real and searchable, its font embedded.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "files/chyby.h"
#include "model/typy.h"
#include "print/karta.h"

namespace kex::print {

// The whole document in memory; nullopt for no characters or when painting failed.
// Needs a running QGuiApplication (the fonts come from it).
std::optional<std::string> pdfDocument(std::span<const TPostava> postavy, Layout layout);

// Writes the document. A failure leaves an existing file at the path as it was.
IoKod ExportujPdf(std::span<const TPostava> postavy, Layout layout, const std::filesystem::path& cesta);

}  // namespace kex::print
