// The main window's menu bar.
#include "ui/menu.h"

namespace kex::ui {

namespace {

// clang-format off
constexpr MenuItem Program1Items[] = {
    {.name = "Konec1", .text = u"Konec", .keys = {Qt::CTRL | Qt::Key_X}},
};

// The commands of the three large buttons come first. None of the keys means anything to the
// name box or the note. The history's keys work in its own window too, but not while a modal
// window is open.
constexpr MenuItem Postava1Items[] = {
    {.name = "NewChar1", .text = u"Nová postava", .keys = {Qt::CTRL | Qt::Key_N}, .enabled = Enabled::WithButton,
     .button = "Button2"},
    {.name = "Reroll1", .text = u"Opakuj hod", .keys = {Qt::CTRL | Qt::Key_R}, .enabled = Enabled::WithButton,
     .button = "BitBtn1"},
    {.name = "Levelup1", .text = u"Zvyš úroveň", .keys = {Qt::CTRL | Qt::Key_L}, .enabled = Enabled::WithButton,
     .button = "BitBtn2"},
    {},
    {.name = "SaveChar1", .text = u"Uložit postavu", .keys = {Qt::Key_F2},
     .enabled = Enabled::WithCharacter},
    {.name = "LoadChar1", .text = u"Načíst postavu", .keys = {Qt::Key_F3}},
    {},
    {.name = "Zpet1", .text = u"Zpět", .keys = {Qt::CTRL | Qt::Key_Z}, .everywhere = true,
     .enabled = Enabled::WithUndo},
    {.name = "Znovu1", .text = u"Znovu", .keys = {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
     .everywhere = true, .enabled = Enabled::WithRedo},
    {.name = "Historie1", .text = u"Historie", .keys = {Qt::CTRL | Qt::SHIFT | Qt::Key_H}},
};

constexpr MenuItem Akce1Items[] = {
    {.name = "Export1", .text = u"Export do TXT", .keys = {Qt::Key_F4},
     .enabled = Enabled::WithCharacter},
    {.name = "Tisk1", .text = u"Tisk...", .keys = {Qt::CTRL | Qt::Key_P}, .enabled = Enabled::WithCharacter},
    {.name = "ExportPdf1", .text = u"Export do PDF...", .keys = {Qt::CTRL | Qt::SHIFT | Qt::Key_E},
     .enabled = Enabled::WithCharacter},
    {.name = "TiskSouboru1", .text = u"Tisk souborů...", .keys = {Qt::CTRL | Qt::SHIFT | Qt::Key_P}},
};

constexpr MenuItem Help2Items[] = {
    {.name = "Help1", .text = u"Stručný průvodce", .keys = {Qt::Key_F1}},
    {.name = "Oprogramu1", .text = u"O programu"},
};

constexpr Menu Form1MenuRows[] = {
    {.name = "Program1", .text = u"Program", .items = Program1Items},
    {.name = "Postava1", .text = u"Postava", .items = Postava1Items},
    {.name = "Akce1", .text = u"Akce", .items = Akce1Items},
    {.name = "Help2", .text = u"Nápověda", .items = Help2Items},
};
// clang-format on

}  // namespace

const MenuBarLayout Form1Menus{.name = "MainMenu1", .menus = Form1MenuRows};

}  // namespace kex::ui
