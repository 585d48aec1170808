// The page's calls into the core: one character document, the sheet, the files and the formats,
// the odds of the roll and a party from a recipe. Only what the page needs to show or to hand
// over crosses here; every rule stays in the core.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/batch_random.h"
#include "engine/druzina.h"
#include "engine/hodnoty.h"
#include "engine/list_postavy.h"
#include "engine/natural.h"
#include "engine/nazvy.h"
#include "engine/rozmezi.h"
#include "engine/sance.h"
#include "files/character_document.h"
#include "files/export.h"
#include "files/file_names.h"
#include "formats/csv.h"
#include "formats/json.h"
#include "formats/kex.h"
#include "formats/recipe.h"
#include "formats/recipe_check.h"
#include "formats/txt.h"
#include "model/konst.h"
#include "web/recipe_form.h"

namespace kex::web {

namespace {

using emscripten::val;

// The name of a file the page loads: the browser hands over its bytes, not its place.
constexpr const char* LoadedFile = "postava.kex";

// A seed as kexgen's --seed takes it: a decimal number of 64 bits, nothing else.
std::optional<std::uint64_t> parseSeed(const std::string& text) {
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return seed;
}

// A seeded page stands its clock still, as kexgen does for a seed, so that the page and kexgen
// make the same characters.
struct Session {
  BatchRandom random;
  std::unique_ptr<DayClock> clock;
  CharacterDocument document;

  Session(std::uint64_t seed, bool seeded)
      : random(seed),
        clock(seeded ? std::unique_ptr<DayClock>(std::make_unique<FixedDayClock>(0))
                     : std::make_unique<SystemDayClock>()),
        document(random, *clock) {}
};

std::unique_ptr<Session> session;

CharacterDocument& document() { return session->document; }

val bytes(const std::string& data) {
  return val::global("Uint8Array").new_(emscripten::typed_memory_view(data.size(), data.data()));
}

val strings(const std::vector<std::string>& list) {
  val array = val::array();
  for (const std::string& s : list) array.call<void>("push", s);
  return array;
}

template <class Name>
val names(Name name, std::size_t count) {
  std::vector<std::string> list;
  for (std::size_t i = 0; i < count; ++i) list.emplace_back(name(static_cast<std::uint8_t>(i)));
  return strings(list);
}

// The sheet's lines as the window's export has them, in UTF-8 and without their line ends.
std::vector<std::string> sheetLines(const TPostava& postava) {
  const std::string text = TextListu(VyhodnotPostavu(postava));
  std::vector<std::string> lines;
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t end = text.find("\r\n", from);
    lines.push_back(text.substr(from, end - from));
    if (end == std::string::npos) break;
    from = end + 2;
  }
  return lines;
}

// Starts the page's randomness: the batch stream of the seed, which the page takes from the
// address or from the browser's cryptographic randomness. False for a seed that is no number.
bool start(const std::string& seedText, bool seeded) {
  const auto seed = parseSeed(seedText);
  if (!seed) return false;
  session = std::make_unique<Session>(*seed, seeded);
  return true;
}

val races() { return names(utf8::NazevRasy, PocetRas); }
val classes() { return names(utf8::NazevPovolani, PocetZakladnichPovolani); }
val sexes() { return names(utf8::NazevPohlavi, PocetPohlavi); }
val alignments() {
  std::vector<std::string> list(ZkratkyPresvedceni.begin(), ZkratkyPresvedceni.end());
  return strings(list);
}

// What the window's controls show of a record, and its sheet; `zvyrazni` is 1 right after a
// roll, as the window asks.
val shown(const TPostava& postava, int zvyrazni, bool probeEnabled) {
  const ListPostavy l = ZobrazPostavu(postava, static_cast<std::uint8_t>(zvyrazni), probeEnabled);
  val v = val::object();
  v.set("Edit1", l.Edit1);
  v.set("show_rasa", l.show_rasa);
  v.set("show_povo", l.show_povo);
  v.set("show_urov", l.show_urov);
  v.set("show_sil", l.show_sil);
  v.set("show_obr", l.show_obr);
  v.set("show_odl", l.show_odl);
  v.set("show_int", l.show_int);
  v.set("show_chr", l.show_chr);
  v.set("presved", l.presved);
  v.set("show_hp", l.show_hp);
  v.set("show_mg", l.show_mg);
  v.set("pohlav", l.pohlav);
  v.set("show_total", l.show_total);
  v.set("show_totrel", l.show_totrel);
  v.set("show_totrel_hint", l.show_totrel_hint);
  v.set("zvyraznit", l.zvyraznit);
  v.set("sheet", strings(sheetLines(postava)));
  // For the card: the bonuses as numbers, and the hit points, one box each.
  val bonuses = val::array();
  for (const TVlastnost& a : postava.vlastnosti) bonuses.call<void>("push", a.bonus);
  v.set("bonuses", bonuses);
  v.set("zivoty", postava.zivoty);
  return v;
}

// The document's character as the window shows it, and what its commands can do.
val view(int zvyrazni, bool probeEnabled) {
  val v = shown(document().postava(), zvyrazni, probeEnabled);
  v.set("hasCharacter", document().hasCharacter());
  v.set("modified", document().modified());
  v.set("canUndo", document().canUndo());
  v.set("canRedo", document().canRedo());
  return v;
}

void newCharacter(int rasa, int povolani) {
  if (rasa < 0 || rasa >= PocetRas || povolani < 0 || povolani >= PocetZakladnichPovolani) return;
  document().newCharacter(static_cast<std::uint8_t>(rasa), static_cast<std::uint8_t>(povolani));
}

bool reroll() { return document().reroll(); }

// The two specialisations that the next level up asks to choose from, or none: the engine asks
// its question before it draws, so a level up of a copy with no randomness tells.
val specialisationQuestion() {
  class NoDraws final : public RandomSource {
   public:
    void reseed(std::uint32_t) override {}
    int below(int) override { return 0; }
  } noDraws;
  TPostava copy = document().postava();
  val asked = val::array();
  ZvysUroven(copy, noDraws, [&](std::string_view prvni, std::string_view druha) {
    asked.call<void>("push", cp1250::decode(prvni));
    asked.call<void>("push", cp1250::decode(druha));
    return Specializace::Zadna;
  });
  return asked;
}

// `answer`: 0 the first specialisation, 1 the second, else none.
void levelUp(int answer) {
  document().levelUp([answer](std::string_view, std::string_view) {
    return answer == 0 ? Specializace::Prvni : answer == 1 ? Specializace::Druha : Specializace::Zadna;
  });
}

// The probe's caption, "VX: min - max", or empty for a record the tables do not cover.
std::string probe() {
  const auto range = document().probe();
  return range ? TextRozmeziVX(*range) : std::string();
}

void rename(const std::string& utf8) { document().rename(cp1250::encode(utf8)); }
void endTyping() { document().endTyping(); }
void setAlignment(int item) { document().setAlignment(item); }
void setSex(int item) { document().setSex(item); }
void undo() { document().undo(); }
void redo() { document().redo(); }

// A character file's bytes, loaded as the window loads a file: the error's message as the
// window words it, or empty.
std::string load(const std::string& data) {
  const IoKod code = document().load(LoadedFile, data);
  return code == ioOk ? std::string() : ZpravaChyby(code) + ".";
}

// The bytes the window saves of the character: the record's own 508 bytes. (Memory's file system
// has no hard links, which a save of a new file takes, so the page's save is this download.)
val save() {
  if (!document().hasCharacter()) return val::null();
  return bytes(formats::documentOf(*formats::kexWriter({}), document().postava()));
}

// The name of the character's files, as kexgen makes a file name of a name.
std::string fileStem() { return safeFileStem(utf8::JmenoPostavy(document().postava())); }

// The export's bytes in one of the window's export formats: txt (Windows-1250), csv or json.
val exportAs(const std::string& format) {
  std::unique_ptr<formats::Writer> writer;
  if (format == "txt") writer = formats::txtWriter({});
  if (format == "csv") writer = formats::csvWriter({});
  if (format == "json") writer = formats::jsonWriter({});
  if (!writer || !document().hasCharacter()) return val::null();
  return bytes(formats::documentOf(*writer, document().postava()));
}

// The odds of the character's roll over every outcome of the dice, for the best of `k` rolls:
// the share below and equal to its VX, and the distribution's columns in thousandths of the
// highest. Null for a record whose race and class the tables do not cover.
val odds(int k) {
  const TPostava& p = document().postava();
  if (!document().hasCharacter() || k < 1 || k > 10) return val::null();
  const auto sance = SpoctiSance(p.rasa, p.povolani);
  const auto vx = IndexVX(p);
  if (!sance || !vx) return val::null();
  const RozlozeniNejlepsiho rozlozeni = NejlepsiZ(sance->vx, static_cast<std::uint64_t>(k));
  const Podily<Natural> podily = PodilyVX(rozlozeni, *vx);
  val o = val::object();
  o.set("vx", static_cast<double>(*vx));
  o.set("rolled", HodDa(p, sance));
  o.set("below", TextProcent(podily.pod, podily.celkem, ","));
  o.set("equal", TextProcent(podily.rovno, podily.celkem, ","));
  o.set("min", static_cast<double>(rozlozeni.min()));
  o.set("max", static_cast<double>(rozlozeni.max()));
  Natural highest;
  for (const Natural& n : rozlozeni.pocty)
    if (highest < n) highest = n;
  val columns = val::array();
  for (const Natural& n : rozlozeni.pocty) columns.call<void>("push", roundedShare(n, highest, 1000));
  o.set("columns", columns);
  return o;
}

// A party that a page shows whole, card by card.
constexpr std::uint64_t MostMembers = 500;

// A party from a recipe's text and a seed, as `kexgen new --recipe` makes it: its members with
// their sheets and files, or the line and the error that stop it.
val party(const std::string& recipeText, const std::string& seedText) {
  val result = val::object();
  const auto seed = parseSeed(seedText);
  formats::RecipeRead read = formats::readRecipe(recipeText);
  if (!seed || !read.recipe) {
    result.set("line", static_cast<double>(read.line));
    result.set("error", seed ? read.error : std::string("seed"));
    return result;
  }
  const Druzina& druzina = *read.recipe;
  if (PocetClenu(druzina) > MostMembers) {
    result.set("line", 0);
    result.set("error", "members");
    result.set("most", static_cast<double>(MostMembers));
    return result;
  }
  if (const auto problem = formats::namesProblem(druzina)) {
    result.set("line", 0);
    result.set("error", (problem->row == 0 ? "[names]: " : "name: ") + problem->message);
    return result;
  }
  ClenoveDruziny clenove(druzina, *seed);
  val members = val::array();
  while (const auto p = clenove.Dalsi()) {
    val m = shown(*p, 0, false);
    m.set("number", static_cast<double>(clenove.Cislo()));
    m.set("kex", bytes(formats::documentOf(*formats::kexWriter({}), *p)));
    m.set("file", memberFileStem(*p, clenove.Cislo(), clenove.JmenoMaCislo()) + ".kex");
    members.call<void>("push", m);
  }
  result.set("members", members);
  return result;
}

// The form of a recipe file's text: {rows: [[key, value]...], names}, or {line, error}.
val recipeForm(const std::string& text) {
  const FormRead read = formOfRecipe(text);
  val result = val::object();
  if (!read.error.empty()) {
    result.set("line", static_cast<double>(read.line));
    result.set("error", read.error);
    return result;
  }
  // Each row makes a member at least: more rows make no party the page shows, only a long form.
  if (read.form.rows.size() > MostMembers) {
    result.set("line", 0);
    result.set("error", "members");
    result.set("most", static_cast<double>(MostMembers));
    return result;
  }
  val rows = val::array();
  for (const FormRow& row : read.form.rows) {
    val pairs = val::array();
    for (const auto& [key, value] : row) pairs.call<void>("push", strings({key, value}));
    rows.call<void>("push", pairs);
  }
  result.set("rows", rows);
  result.set("names", read.form.names);
  return result;
}

// The recipe file of the page's form ([[key, value]...] a row, the names one a line): {text}, or
// {row, error} with the row from 1 (0: the names).
val recipeOfPage(val rows, const std::string& names) {
  RecipeForm form{{}, names};
  const auto count = rows["length"].as<unsigned>();
  for (unsigned r = 0; r < count; ++r) {
    const val pairs = rows[r];
    FormRow& row = form.rows.emplace_back();
    const auto fields = pairs["length"].as<unsigned>();
    for (unsigned f = 0; f < fields; ++f)
      row.emplace_back(pairs[f][0].as<std::string>(), pairs[f][1].as<std::string>());
  }
  const FormRecipe recipe = web::recipeOfForm(form);
  val result = val::object();
  if (recipe.error.empty()) {
    result.set("text", recipe.text);
  } else {
    result.set("row", static_cast<double>(recipe.row));
    result.set("error", recipe.error);
  }
  return result;
}

}  // namespace

EMSCRIPTEN_BINDINGS(kex) {
  emscripten::function("start", &start);
  emscripten::function("races", &races);
  emscripten::function("classes", &classes);
  emscripten::function("sexes", &sexes);
  emscripten::function("alignments", &alignments);
  emscripten::function("view", &view);
  emscripten::function("newCharacter", &newCharacter);
  emscripten::function("reroll", &reroll);
  emscripten::function("specialisationQuestion", &specialisationQuestion);
  emscripten::function("levelUp", &levelUp);
  emscripten::function("probe", &probe);
  emscripten::function("rename", &rename);
  emscripten::function("endTyping", &endTyping);
  emscripten::function("setAlignment", &setAlignment);
  emscripten::function("setSex", &setSex);
  emscripten::function("undo", &undo);
  emscripten::function("redo", &redo);
  emscripten::function("load", &load);
  emscripten::function("save", &save);
  emscripten::function("exportAs", &exportAs);
  emscripten::function("fileStem", &fileStem);
  emscripten::function("odds", &odds);
  emscripten::function("party", &party);
  emscripten::function("recipeForm", &recipeForm);
  emscripten::function("recipeOfForm", &recipeOfPage);
}

}  // namespace kex::web
