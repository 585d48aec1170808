// The print preview and the system's print dialog live in a module beside the program, which the
// window loads when it first prints: a run that never prints pays nothing for the toolkit's print
// support (its library, its plugins, its dialogs).
#pragma once

#include <functional>
#include <string_view>

#include "print/karta.h"

class QPagedPaintDevice;
class QPrintPreviewDialog;
class QWidget;

namespace kex::ui {

// What the window hands the module for one preview.
struct PrintJob {
  // Paints the characters' cards on the printer's pages in the layout and with the cut lines picked
  // in the preview.
  std::function<bool(QPagedPaintDevice&, const print::CardOptions&)> paint;
  // When set, a test takes the preview here in place of the user.
  std::function<void(QPrintPreviewDialog&)> test;
};

// The module (formats/module.h), and what it exports beside its version, as a C function:
//   extern "C" void kex_show_print_preview(QWidget* parent, const kex::ui::PrintJob& job);
// which shows the preview modally.
inline constexpr std::string_view PrintModule = "kex-tisk";
inline constexpr const char* PrintPreviewSymbol = "kex_show_print_preview";
using ShowPrintPreview = void (*)(QWidget* parent, const PrintJob& job);

}  // namespace kex::ui
