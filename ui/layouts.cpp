// The layouts of the main window and of the four dialogs. A label's rectangle gives only its
// Left and Top: it sizes itself to its text.
#include "engine/nazvy.h"
#include "model/konst.h"
#include "print/pravidla.h"
#include "ui/layout.h"
#include "ui/look.h"
#include "ui/modalwindow.h"

namespace kex::ui {

namespace {

// The names of the codes 0 to count - 1 as list items.
QStringList items(std::string_view (*nazev)(std::uint8_t), std::size_t count) {
  // Row i of the list holds the name of code i, so a row number and a code are the same number.
  // The count is exclusive: with 3 the loop asks for codes 0, 1 and 2, and with 0 the list stays
  // empty.
  QStringList l;
  // The cast narrows the counter to the eight bits the name function takes, so count has to stay
  // at 256 or below; index 256 would wrap round and ask for code 0 again.
  for (std::size_t i = 0; i < count; ++i) l << print::rulesName(nazev(static_cast<std::uint8_t>(i)));
  return l;
}

// This list is read straight from the table of abbreviations, so it needs neither a name function
// nor a count. Its rows follow the order of ZkratkyPresvedceni, and an entry added there turns up
// here without a change.
QStringList presvedceni() {
  QStringList l;
  for (const std::string_view zkratka : ZkratkyPresvedceni) l << print::rulesName(zkratka);
  return l;
}
// Control::items is a plain pointer to a function without arguments and cannot carry a name
// function and a count. Each of these wrappers fixes the two for one list. The strings are made
// when the pointer is called, so the tables that name the wrappers can stay constexpr.
QStringList pohlavi() { return items(utf8::NazevPohlavi, PocetPohlavi); }
// basicsControls gives a code, Clovek, as the selected row of this list. That works only while row
// and code agree, so sorting the names or leaving one out here would select a different race.
QStringList rasy() { return items(utf8::NazevRasy, PocetRas); }
// The names come from the same function that takes any profession code, but the list stops after
// PocetZakladnichPovolani of them. The basic professions therefore have to hold the lowest codes,
// without a gap; a code placed among them would appear in the dialog as a basic one.
QStringList zakladniPovolani() { return items(utf8::NazevPovolani, PocetZakladnichPovolani); }

// Each constant is a pixel height followed by a set of FontStyle bits. A row that needs two styles
// joins the bits itself, as Bold | Underlined gives 1 | 2 = 3. They are constexpr because the
// constexpr tables below copy them into their rows.
constexpr FontSpec Bold16{16, Bold};
constexpr FontSpec Bold11{11, Bold};
constexpr FontSpec Bold19{19, Bold};
constexpr FontSpec Bold21{21, Bold};
constexpr FontSpec Bold27{27, Bold};

// clang-format off
// The value labels start with their own names as text; FormCreate clears them. The controls
// that take the focus come last, in their tab order. The window gives the name box the name of
// a new character.
constexpr Control Form1Controls[] = {
    {.name = "Label1", .kind = Kind::Label, .rect = {24, 6, 0, 0},
     .text = QT_TRANSLATE_NOOP("kex::ui::Form1", "Postava: "),
     .font = {27, Bold | Underlined}},
    {.name = "Label2", .kind = Kind::Label, .rect = {24, 42, 0, 0},
     .text = QT_TRANSLATE_NOOP("kex::ui::Form1", "Jméno:")},
    {.name = "Label3", .kind = Kind::Label, .rect = {24, 66, 0, 0},
     .text = QT_TRANSLATE_NOOP("kex::ui::Form1", "Rasa:")},
    {.name = "Label4", .kind = Kind::Label, .rect = {24, 84, 0, 0},
     .text = QT_TRANSLATE_NOOP("kex::ui::Form1", "Povolání:")},
    {.name = "Label5", .kind = Kind::Label, .rect = {24, 102, 0, 0},
     .text = QT_TRANSLATE_NOOP("kex::ui::Form1", "Úroveň:")},
    {.name = "Label6", .kind = Kind::Label, .rect = {24, 120, 0, 0},
     .text = QT_TRANSLATE_NOOP("kex::ui::Form1", "Zkušenost:"), .hidden = true},
    {.name = "Label7", .kind = Kind::Label, .rect = {24, 138, 0, 0},
     .text = QT_TRANSLATE_NOOP("kex::ui::Form1", "Vlastnosti:")},
    {.name = "Label8", .kind = Kind::Label, .rect = {24, 156, 0, 0},
     .text = QT_TRANSLATE_NOOP("kex::ui::Form1", "Síla:")},
    {.name = "Label9", .kind = Kind::Label, .rect = {24, 174, 0, 0},
     .text = QT_TRANSLATE_NOOP("kex::ui::Form1", "Obratnost:")},
    {.name = "Label10", .kind = Kind::Label, .rect = {24, 192, 0, 0},
     .text = QT_TRANSLATE_NOOP("kex::ui::Form1", "Odolnost:")},
    {.name = "Label11", .kind = Kind::Label, .rect = {24, 210, 0, 0},
     .text = QT_TRANSLATE_NOOP("kex::ui::Form1", "Inteligence:")},
    {.name = "Label12", .kind = Kind::Label, .rect = {24, 228, 0, 0},
     .text = QT_TRANSLATE_NOOP("kex::ui::Form1", "Charisma:")},
    {.name = "Label13", .kind = Kind::Label, .rect = {24, 270, 0, 0},
     .text = QT_TRANSLATE_NOOP("kex::ui::Form1", "Přesvědčení:")},
    {.name = "Label15", .kind = Kind::Label, .rect = {24, 294, 0, 0},
     .text = QT_TRANSLATE_NOOP("kex::ui::Form1", "Pohlaví:")},
    {.name = "Label14", .kind = Kind::Label, .rect = {234, 12, 0, 0},
     .text = QT_TRANSLATE_NOOP("kex::ui::Form1", "Životy:"), .font = Bold19},
    {.name = "Label16", .kind = Kind::Label, .rect = {234, 42, 0, 0},
     .text = QT_TRANSLATE_NOOP("kex::ui::Form1", "Magy:"), .font = Bold19},

    {.name = "show_rasa", .kind = Kind::Value, .rect = {108, 66, 0, 0}, .font = Bold16,
     .said = QT_TRANSLATE_NOOP("kex::ui::Form1", "Rasa")},
    {.name = "show_povo", .kind = Kind::Value, .rect = {108, 84, 0, 0}, .font = Bold16,
     .said = QT_TRANSLATE_NOOP("kex::ui::Form1", "Povolání")},
    {.name = "show_urov", .kind = Kind::Value, .rect = {108, 102, 0, 0}, .font = Bold16,
     .said = QT_TRANSLATE_NOOP("kex::ui::Form1", "Úroveň")},
    {.name = "show_zkus", .kind = Kind::Value, .rect = {108, 120, 0, 0}, .font = Bold16,
     .said = QT_TRANSLATE_NOOP("kex::ui::Form1", "Zkušenost"),
     .hidden = true},
    {.name = "show_sil", .kind = Kind::Value, .rect = {108, 156, 0, 0}, .font = Bold16,
     .said = QT_TRANSLATE_NOOP("kex::ui::Form1", "Síla")},
    {.name = "show_obr", .kind = Kind::Value, .rect = {108, 174, 0, 0}, .font = Bold16,
     .said = QT_TRANSLATE_NOOP("kex::ui::Form1", "Obratnost")},
    {.name = "show_odl", .kind = Kind::Value, .rect = {108, 192, 0, 0}, .font = Bold16,
     .said = QT_TRANSLATE_NOOP("kex::ui::Form1", "Odolnost")},
    {.name = "show_int", .kind = Kind::Value, .rect = {108, 210, 0, 0}, .font = Bold16,
     .said = QT_TRANSLATE_NOOP("kex::ui::Form1", "Inteligence")},
    {.name = "show_chr", .kind = Kind::Value, .rect = {108, 228, 0, 0}, .font = Bold16,
     .said = QT_TRANSLATE_NOOP("kex::ui::Form1", "Charisma")},
    {.name = "show_hp", .kind = Kind::Value, .rect = {306, 12, 0, 0}, .font = Bold19, .colour = clRed,
     .said = QT_TRANSLATE_NOOP("kex::ui::Form1", "Životy")},
    {.name = "show_mg", .kind = Kind::Value, .rect = {306, 42, 0, 0}, .font = Bold19, .colour = clAqua,
     .said = QT_TRANSLATE_NOOP("kex::ui::Form1", "Magy")},
    {.name = "show_totrel", .kind = Kind::Value, .rect = {210, 216, 0, 0}, .font = {21, Bold | Underlined},
     .said = QT_TRANSLATE_NOOP("kex::ui::Form1", "Index VX")},
    {.name = "show_total", .kind = Kind::Value, .rect = {240, 282, 0, 0}, .font = {11},
     .said = QT_TRANSLATE_NOOP("kex::ui::Form1", "Index VX"), .hidden = true},

    {.name = "Edit1", .kind = Kind::NameBox, .rect = {84, 42, 121, 22}, .font = Bold11,
     .colour = clYellow, .hint = QT_TRANSLATE_NOOP("kex::ui::Form1", "Sem zadejte jméno postavy. Volte uvážlivě."),
     .said = QT_TRANSLATE_NOOP("kex::ui::Form1", "Jméno"), .typingLimit = 25},
    {.name = "presved", .kind = Kind::DropList, .rect = {120, 270, 67, 22}, .font = Bold11, .colour = clYellow,
     .hint = QT_TRANSLATE_NOOP("kex::ui::Form1", "Přesvědčení postavy můžete případně změnit podle uvážení."),
     .said = QT_TRANSLATE_NOOP("kex::ui::Form1", "Přesvědčení"),
     .items = presvedceni, .itemHeight = 14},
    {.name = "pohlav", .kind = Kind::DropList, .rect = {120, 294, 85, 22}, .font = Bold11, .colour = clYellow,
     .said = QT_TRANSLATE_NOOP("kex::ui::Form1", "Pohlaví"), .items = pohlavi, .itemHeight = 14},
    // The buttons keep the dark text of the button face: yellow would not be legible on it.
    {.name = "BitBtn1", .kind = Kind::Button, .rect = {360, 138, 169, 43},
     .text = QT_TRANSLATE_NOOP("kex::ui::Form1", "Opakuj hod"), .font = Bold16,
     .colour = clBlack,
     .hint = QT_TRANSLATE_NOOP("kex::ui::Form1", "Vygeneruje znovu hodnoty vlastností a přesvědčení")},
    {.name = "BitBtn2", .kind = Kind::Button, .rect = {360, 186, 169, 43},
     .text = QT_TRANSLATE_NOOP("kex::ui::Form1", "Zvyš úroveň"), .font = Bold16,
     .colour = clBlack, .hint = QT_TRANSLATE_NOOP("kex::ui::Form1", "Zvýší úroveň o 1")},
    {.name = "Button2", .kind = Kind::Button, .rect = {360, 234, 169, 43},
     .text = QT_TRANSLATE_NOOP("kex::ui::Form1", "Nová postava"), .font = Bold16,
     .colour = clBlack,
     .hint = QT_TRANSLATE_NOOP("kex::ui::Form1", "Vytvoří novou postavu (zeptá se na rasu a povolání)")},
    {.name = "Memo1", .kind = Kind::Memo, .rect = {396, 6, 133, 125},
     .text = QT_TRANSLATE_NOOP("kex::ui::Form1", "Nejlepší kombinace:\nKroll válečník\nBarbar hraničář\n"
                                                 "Hobit alchymista\nElf kouzelník\nHobit zloděj"),
     .font = {13}, .colour = clLime,
     .said = QT_TRANSLATE_NOOP("kex::ui::Form1", "Nejlepší kombinace"), .documentMargin = 2},
    {.name = "Button1", .kind = Kind::Button, .rect = {360, 282, 169, 43},
     .text = QT_TRANSLATE_NOOP("kex::ui::Form1", "Zjisti rozmezí VX"),
     .font = Bold16, .colour = clBlack,
     .hint = QT_TRANSLATE_NOOP("kex::ui::Form1", "Zobrazí minimální a maximální hodnotu indexu VX dosažitelnou "
                                                 "pro toto povolání s touto rasou. Nastaví minimální hodnoty.")},
};

// The two groups stand side by side: the first ends at 6 + 139 = 145 and the second starts at 150.
// The buttons differ in height but share a bottom edge, 162 + 43 = 180 + 25 = 205, so moving or
// resizing one means adjusting the other. Both groups start with a selected item, so pressing
// Button1 at once still leaves a race and a profession chosen. No row names a font, so the 16
// pixels of basicsLayout apply to them all.
constexpr Control basicsControls[] = {
    {.name = "RasaGrp", .kind = Kind::RadioGroup, .rect = {6, 6, 139, 151},
     .text = QT_TRANSLATE_NOOP("kex::ui::basics", "Rasa:"), .items = rasy,
     .selected = Clovek},
    {.name = "PovoGrp", .kind = Kind::RadioGroup, .rect = {150, 6, 139, 151},
     .text = QT_TRANSLATE_NOOP("kex::ui::basics", "Základní povolání"),
     .items = zakladniPovolani, .selected = Valecnik},
    {.name = "Button1", .kind = Kind::Button, .rect = {6, 162, 139, 43},
     .text = QT_TRANSLATE_NOOP("kex::ui::basics", "Pokračovat..."),
     .hint = QT_TRANSLATE_NOOP("kex::ui::basics", "Po volbě rasy a povolání klikněte na toto tlačítko pro vytvoření "
                                                  "základu postavy"),
     .result = mrOk},
    {.name = "Button2", .kind = Kind::Button, .rect = {216, 180, 75, 25},
     .text = QT_TRANSLATE_NOOP("kex::ui::basics", "Zrušit"),
     .hint = QT_TRANSLATE_NOOP("kex::ui::basics", "Nová postava nebude vytvořena."), .result = mrCancel},
};

// The modal result is what tells the two choices apart: mrYes stands for the first button and mrNo
// for the second, so exchanging the results would exchange the specializations for whoever reads
// them. No button here yields mrCancel. The buttons name no font and take the bold 16 pixels of
// Form3Layout, while the label asks for 21. The second button ends at 108 + 43 = 151, inside the
// client height of 158.
constexpr Control Form3Controls[] = {
    {.name = "Label1", .kind = Kind::Label, .rect = {18, 6, 0, 0},
     .text = QT_TRANSLATE_NOOP("kex::ui::Form3", "Zvolte specializaci:"), .font = Bold21},
    {.name = "Button1", .kind = Kind::Button, .rect = {6, 48, 217, 43},
     .text = QT_TRANSLATE_NOOP("kex::ui::Form3", "Specializace 1"), .result = mrYes},
    {.name = "Button2", .kind = Kind::Button, .rect = {6, 108, 217, 43},
     .text = QT_TRANSLATE_NOOP("kex::ui::Form3", "Specializace 2"), .result = mrNo},
};

// The guide takes a while to lay out, so the box gets it when it is first shown.
constexpr Control Form4Controls[] = {
    {.name = "Memo1", .kind = Kind::Memo, .rect = {6, 6, 523, 307},
     .said = QT_TRANSLATE_NOOP("kex::ui::Form4", "Stručný průvodce"), .scrollBar = true},
    {.name = "Button1", .kind = Kind::Button, .rect = {486, 318, 45, 25},
     .text = "X", .font = Bold16,
     .said = QT_TRANSLATE_NOOP("kex::ui::Form4", "Zavřít"), .result = mrOk},
};

// Label1 and Label2 name neither font nor colour, so they take the bold 21 pixels of Form5Layout
// and the window's text colour. Label3 differs from them only in its colour, as the font it names
// is the same one. The button's caption is a bare X, which says nothing when read aloud, so its
// row also gives a spoken name. The X is not marked for translation, but that name is. The button
// reaches 234 + 45 = 279 across and 138 + 37 = 175 down, within the 284 by 178 client area.
constexpr Control Form5Controls[] = {
    {.name = "Label1", .kind = Kind::Label, .rect = {24, 12, 0, 0},
     .text = QT_TRANSLATE_NOOP("kex::ui::Form5", "Vytvořil tým Kex")},
    {.name = "Label2", .kind = Kind::Label, .rect = {36, 48, 0, 0},
     .text = QT_TRANSLATE_NOOP("kex::ui::Form5", "Napsáno v roce 2026")},
    {.name = "Label3", .kind = Kind::Label, .rect = {12, 84, 0, 0},
     .text = QT_TRANSLATE_NOOP("kex::ui::Form5", "Určeno pro Pány Jeskyně"),
     .font = Bold21, .colour = clLime},
    {.name = "BitBtn1", .kind = Kind::Button, .rect = {234, 138, 45, 37},
     .text = "X", .font = Bold27,
     .colour = clRed, .said = QT_TRANSLATE_NOOP("kex::ui::Form5", "Zavřít"), .result = mrOk},
};

// clang-format on

}  // namespace

// clang-format off
const WindowLayout Form1Layout{"Form1", QT_TRANSLATE_NOOP("kex::ui::Form1", "Kex Generátor postav"), {536, 329},
                               QPoint(186, 110), {16}, Form1Controls};
// The empty braces after the size leave the position without a value, so this dialog is centred,
// and {16} is a height with no style bits, which gives regular text. The name is also the last
// part of the translation context in the rows above. Renaming the layout means changing each of
// those marks too, or the texts are looked up under a context that has no entries.
const WindowLayout basicsLayout{"basics", QT_TRANSLATE_NOOP("kex::ui::basics", "Základ postavy - rasa a povolání"),
                                {296, 210}, {}, {16}, basicsControls};
// Bold16 here is the default for the whole dialog, so it reaches both buttons through their empty
// font fields; changing it resizes their captions but not the label. The controls are held as a
// span, which copies nothing: it refers to the table above, whose static storage lasts as long as
// the program.
const WindowLayout Form3Layout{"Form3", QT_TRANSLATE_NOOP("kex::ui::Form3", "Volba specializace"), {227, 158}, {},
                               Bold16, Form3Controls};
// Unlike the other three dialogs, this one opens at a fixed place on the screen. Its 13 pixels are
// the size of the guide's text, since Memo1 names no font, while the button sets its own. The
// client height of 348 has to hold the memo, which ends at 6 + 307 = 313, and the button below it,
// which ends at 318 + 25 = 343.
const WindowLayout Form4Layout{"Form4", QT_TRANSLATE_NOOP("kex::ui::Form4", "Nápověda k Kex Generátoru postav"),
                               {534, 348}, QPoint(174, 141), {13}, Form4Controls};
// The definitions in this group have external linkage only because layout.h declares them extern;
// a const object at namespace scope is otherwise private to its source file, and other files could
// not link to it.
const WindowLayout Form5Layout{"Form5", QT_TRANSLATE_NOOP("kex::ui::Form5", "O programu"), {284, 178}, {}, Bold21,
                               Form5Controls};
// clang-format on

}  // namespace kex::ui
