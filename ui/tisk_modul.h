// The print preview and the system's print dialog live in a module beside the program, which the
// window loads when it first prints: a run that never prints pays nothing for the toolkit's print
// support (its library, its plugins, its dialogs).
#pragma once

#include <functional>

#include "print/karta.h"

class QPagedPaintDevice;
class QPrintPreviewDialog;
class QWidget;

namespace kex::ui {

// What the window hands the module for one preview.
struct ZadaniTisku {
  // Paints the characters' cards on the printer's pages in the layout picked in the preview.
  std::function<bool(QPagedPaintDevice&, print::Layout)> maluj;
  // When set, a test takes the preview here in place of the user.
  std::function<void(QPrintPreviewDialog&)> test;
};

// What the module exports, as a C function:
//   extern "C" bool kex_ukaz_nahled_tisku(int verze, QWidget* rodic, const kex::ui::ZadaniTisku& zadani);
// It shows the preview modally and returns false when it was built for another version of this
// interface.
inline constexpr int VerzeModuluTisku = 1;
inline constexpr const char* FunkceModuluTisku = "kex_ukaz_nahled_tisku";
using UkazNahledTisku = bool (*)(int verze, QWidget* rodic, const ZadaniTisku& zadani);

}  // namespace kex::ui
