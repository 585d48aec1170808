// The main window's menu bar.
#include "ui/menu.h"

#include <QtGlobal>

namespace kex::ui {

namespace {

// clang-format off
constexpr MenuItem Program1Items[] = {
    {.name = "Konec1", .text = QT_TRANSLATE_NOOP("kex::ui::TForm1", "Konec"), .keys = {Qt::CTRL | Qt::Key_X}},
};

// The commands of the three large buttons come first. None of the keys means anything to the
// name box or the note. The history's keys work in its own window too, but not while a modal
// window is open.
constexpr MenuItem Postava1Items[] = {
    {.name = "NewChar1", .text = QT_TRANSLATE_NOOP("kex::ui::TForm1", "Nová postava"), .keys = {Qt::CTRL | Qt::Key_N}, .enabled = Enabled::WithButton,
     .button = "Button2"},
    {.name = "Reroll1", .text = QT_TRANSLATE_NOOP("kex::ui::TForm1", "Opakuj hod"), .keys = {Qt::CTRL | Qt::Key_R}, .enabled = Enabled::WithButton,
     .button = "BitBtn1"},
    {.name = "Levelup1", .text = QT_TRANSLATE_NOOP("kex::ui::TForm1", "Zvyš úroveň"), .keys = {Qt::CTRL | Qt::Key_L}, .enabled = Enabled::WithButton,
     .button = "BitBtn2"},
    {},
    {.name = "SaveChar1", .text = QT_TRANSLATE_NOOP("kex::ui::TForm1", "Uložit postavu"), .keys = {Qt::Key_F2},
     .enabled = Enabled::WithCharacter},
    {.name = "LoadChar1", .text = QT_TRANSLATE_NOOP("kex::ui::TForm1", "Načíst postavu"), .keys = {Qt::Key_F3}},
    {},
    {.name = "Zpet1", .text = QT_TRANSLATE_NOOP("kex::ui::TForm1", "Zpět"), .keys = {Qt::CTRL | Qt::Key_Z}, .everywhere = true,
     .enabled = Enabled::WithUndo},
    {.name = "Znovu1", .text = QT_TRANSLATE_NOOP("kex::ui::TForm1", "Znovu"), .keys = {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
     .everywhere = true, .enabled = Enabled::WithRedo},
    {.name = "Historie1", .text = QT_TRANSLATE_NOOP("kex::ui::TForm1", "Historie"), .keys = {Qt::CTRL | Qt::SHIFT | Qt::Key_H}},
    {.name = "Sance1", .text = QT_TRANSLATE_NOOP("kex::ui::TForm1", "Šance hodu"), .keys = {Qt::CTRL | Qt::SHIFT | Qt::Key_O}},
};

// Three of these rows need a character, so build() creates them disabled and they stay so until
// code that asks for enabled(Enabled::WithCharacter) switches them on. TiskSouboru1 keeps the
// default state and can be used from the start. No row sets everywhere, so the keys keep Qt's
// default context and work only while their own window is active. A new key has to differ from
// those in the other tables as well: Qt treats one sequence on two enabled actions of a window as
// ambiguous and triggers neither.
constexpr MenuItem Akce1Items[] = {
    {.name = "Export1", .text = QT_TRANSLATE_NOOP("kex::ui::TForm1", "Export do TXT"), .keys = {Qt::Key_F4},
     .enabled = Enabled::WithCharacter},
    {.name = "Tisk1", .text = QT_TRANSLATE_NOOP("kex::ui::TForm1", "Tisk..."), .keys = {Qt::CTRL | Qt::Key_P}, .enabled = Enabled::WithCharacter},
    {.name = "ExportPdf1", .text = QT_TRANSLATE_NOOP("kex::ui::TForm1", "Export do PDF..."), .keys = {Qt::CTRL | Qt::SHIFT | Qt::Key_E},
     .enabled = Enabled::WithCharacter},
    {.name = "TiskSouboru1", .text = QT_TRANSLATE_NOOP("kex::ui::TForm1", "Tisk souborů..."), .keys = {Qt::CTRL | Qt::SHIFT | Qt::Key_P}},
};

// Oprogramu1 has no keys: both slots of its array keep the default, Qt::Key_unknown, which build()
// skips, so the action gets an empty list of shortcuts. Help1 fills one slot and the other is
// skipped in the same way.
constexpr MenuItem Help2Items[] = {
    {.name = "Help1", .text = QT_TRANSLATE_NOOP("kex::ui::TForm1", "Stručný průvodce"), .keys = {Qt::Key_F1}},
    {.name = "Oprogramu1", .text = QT_TRANSLATE_NOOP("kex::ui::TForm1", "O programu")},
};

// The party's commands work from the party window too.
constexpr MenuItem Druzina1Items[] = {
    {.name = "NovaDruzina1", .text = QT_TRANSLATE_NOOP("kex::ui::TForm1", "Nová družina..."), .keys = {Qt::CTRL | Qt::SHIFT | Qt::Key_N},
     .everywhere = true},
    {.name = "PridatPostavu1", .text = QT_TRANSLATE_NOOP("kex::ui::TForm1", "Přidat aktuální postavu"), .keys = {Qt::CTRL | Qt::SHIFT | Qt::Key_A},
     .enabled = Enabled::WithCharacter},
    {.name = "OtevritPostavy1", .text = QT_TRANSLATE_NOOP("kex::ui::TForm1", "Otevřít postavy..."), .keys = {Qt::SHIFT | Qt::Key_F3},
     .everywhere = true},
    {.name = "UlozitDruzinu1", .text = QT_TRANSLATE_NOOP("kex::ui::TForm1", "Uložit družinu..."), .keys = {Qt::SHIFT | Qt::Key_F2},
     .everywhere = true},
    {.name = "ExportDruziny1", .text = QT_TRANSLATE_NOOP("kex::ui::TForm1", "Exportovat družinu..."), .keys = {Qt::SHIFT | Qt::Key_F4},
     .everywhere = true},
    {.name = "TiskDruziny1", .text = QT_TRANSLATE_NOOP("kex::ui::TForm1", "Tisk družiny..."), .keys = {Qt::CTRL | Qt::ALT | Qt::Key_P},
     .everywhere = true},
    {},
    {.name = "OknoDruziny1", .text = QT_TRANSLATE_NOOP("kex::ui::TForm1", "Okno družiny"), .keys = {Qt::CTRL | Qt::SHIFT | Qt::Key_D},
     .everywhere = true},
    {.name = "VlastniPostava1", .text = QT_TRANSLATE_NOOP("kex::ui::TForm1", "Vlastní postava"), .keys = {Qt::CTRL | Qt::SHIFT | Qt::Key_V},
     .everywhere = true},
};

// The rows run in the order the menus appear on the bar. BuiltMenus::get() searches the items of
// all the menus as one list and returns the first match, so an item's name has to be unique across
// the five tables, not just within its own. The menus' own names are not searched: Help1 can be
// found, Help2 cannot.
constexpr Menu Form1MenuRows[] = {
    {.name = "Program1", .text = QT_TRANSLATE_NOOP("kex::ui::TForm1", "Program"), .items = Program1Items},
    {.name = "Postava1", .text = QT_TRANSLATE_NOOP("kex::ui::TForm1", "Postava"), .items = Postava1Items},
    {.name = "Akce1", .text = QT_TRANSLATE_NOOP("kex::ui::TForm1", "Akce"), .items = Akce1Items},
    {.name = "Help2", .text = QT_TRANSLATE_NOOP("kex::ui::TForm1", "Nápověda"), .items = Help2Items},
    {.name = "Druzina1", .text = QT_TRANSLATE_NOOP("kex::ui::TForm1", "Družina"), .items = Druzina1Items},
};
// clang-format on

}  // namespace

// build() translates every menu and item text with this one context, so it has to equal the
// context in each mark above; a text marked under another one would be shown untranslated, in
// Czech. BuiltMenus keeps a pointer to the layout it was built from, so the layout has to outlive
// it, which an object at namespace scope does.
const MenuBarLayout Form1Menus{.name = "MainMenu1", .context = "kex::ui::TForm1", .menus = Form1MenuRows};

}  // namespace kex::ui
