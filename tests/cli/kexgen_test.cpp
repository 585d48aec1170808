// kexgen run in-process as a user runs it: arguments, exit status, standard output and error,
// the files written.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>

#include "cli/system.h"
#include "files/export.h"
#include "files/soubor.h"
#include "formats/base64.h"
#include "model/cp1250.h"
#include "model/konst.h"
#include "run_in_process.h"
#include "tests/support/bytes.h"
#include "tests/support/folder_test.h"

namespace kex {
namespace {

namespace fs = std::filesystem;
using testing::bytesOf;
using testing::listFolder;
using testing::readBytes;
using testing::with;
using testing::writeBytes;
using Args = std::vector<std::string>;

// Holds one file for each format, named "new." and the format; the tests compare with them byte
// for byte.
const fs::path Golden = fs::path(KEX_CLI_TEST_DATA) / "golden";

// Three Kudůk wizards raised to level 8: the specialisation step and rolled hit points included.
const Args Batch = {"new",     "--race", "Kudůk",  "--class", "kouzelnik", "--count",    "3",
                    "--level", "8",      "--seed", "42",      "--name",    "Strážný {n}"};

// Splits at the line feed and keeps a carriage return before it, which is why expected CSV rows
// below end in "\r". A final line feed adds no empty line: "a\r\nb\r\n" gives "a\r" and "b\r".
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// Turns the export's CRLF line ends into the plain line feeds of the UTF-8 sheet, so that the two
// can be compared.
std::string withoutCr(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), '\r'), s.end());
  return s;
}

// A path from UTF-8, as kexgen takes it on every system.
fs::path u8(std::string_view utf8) { return cli::utf8Path(utf8); }

// Runs kexgen's code inside the test process. Arguments, standard input and whether the streams
// are terminals are handed in as values, so the tests need no pipes or real terminals.
class Kexgen : public testing::FolderTest {
 protected:
  static testing::Run run(const Args& args) { return testing::runInProcess(args); }
};

// Each case must meet the same five conditions: status 2, nothing on standard output, a single
// line of error, the text that names the culprit, and a pointer to --help.
TEST_F(Kexgen, UsageErrorsExitWith2AndOneLineNamingTheArgument) {
  const struct {
    Args args;
    // Part of the message, not the whole: enough to tell which argument is blamed and, in the
    // longer ones, why.
    const char* mention;
  } cases[] = {
      {{}, "subcommand"},
      {{"bogus"}, "bogus"},
      {{"new", "--class", "0"}, "--race is required"},
      {{"new", "--race", "0"}, "--class is required"},
      {{"new"}, "--race and --class are required"},
      {{"new", "--level", "3"}, "--race and --class are required"},
      {{"new", "-r", "ork", "-c", "0"},
       "--race: unknown race \"ork\"; valid: any, or one or more of Hobit, Kudůk, Trpaslík, Elf, Člověk"},
      {{"new", "-r", "0", "-c", "mág"},
       "--class: unknown class \"mág\"; valid: any, or one or more of Válečník, Hraničář"},
      {{"new", "-r", "0", "-c", "Kouzelník-mág"}, "--class"},
      {{"new", "-r", "0", "-c", "0", "--level", "0"}, "--level"},
      {{"new", "-r", "0", "-c", "0", "--level", "37"}, "--level"},
      {{"new", "-r", "0", "-c", "0", "--count", "0"}, "--count"},
      {{"new", "-r", "0", "-c", "0", "--count", "x"}, "--count: Value x is not a whole number from 1 to"},
      {{"new", "-r", "0", "-c", "0", "--count", "99999999999999999999"}, "--count"},
      {{"new", "-r", "0", "-c", "0", "--best-of", "0"}, "--best-of"},
      {{"new", "-r", "0", "-c", "0", "--mode", "max", "--best-of", "3"},
       "--best-of: with --mode max every roll is the same"},
      {{"new", "-r", "0", "-c", "0", "--best-of", "2", "--mode", "min"}, "--best-of: with --mode min every roll"},
      {{"new", "-r", "0", "-c", "0", "-o", ""}, "--output: an empty path"},
      {{"show", "x.kex", "--output="}, "--output"},
      {{"probe", "--all", "-o", ""}, "--output: an empty path"},
      {{"new", "-r", "0", "-c", "0", "--mode", "best"}, "--mode"},
      {{"new", "-r", "0", "-c", "0", "--specialisation", "3"}, "--specialisation"},
      {{"new", "-r", "0", "-c", "0", "--sex", "x"}, "--sex"},
      {{"new", "-r", "0", "-c", "0", "--seed", "-1"}, "--seed"},
      {{"new", "-r", "0", "-c", "0", "--name", std::string(41, 'x')}, "--name: the name"},
      {{"new", "-r", "0", "-c", "0", "--count", "10", "--name", std::string(39, 'x') + "{n}"}, "41"},
      {{"new", "-r", "0", "-c", "0", "--name", "Ω"}, "--name: the character U+03A9"},
      {{"new", "-r", "0", "-c", "0", "--format", "xml"}, "--format"},
      {{"new", "-r", "0", "-c", "0", "--format", "csv", "--encoding", "utf-8"}, "--encoding"},
      {{"new", "-r", "0", "-c", "0", "--count", "2", "--format", "kex"}, "--output DIR/"},
      {{"new", "-r", "0", "-c", "0", "-n", "2", "-o", "x.KEX"}, "DIR/ (the format kex comes from the extension"},
      {{"new", "-r", "0", "-c", "0", "-o", "x.csv", "--encoding", "utf-8"}, "txt only (the format csv comes from"},
      {{"show"}, "files"},
      {{"probe"}, "--race"},
      {{"probe", "--all", "--race", "elf"}, "--all"},
      {{"probe", "--all", "--format", "kex"}, "--format"},
      {{"odds", "-r", "elf", "-c", "1", "--best-of", "101"}, "--best-of"},
      {{"odds", "-r", "elf", "-c", "1", "--best-of", "0"}, "--best-of"},
      {{"odds", "-r", "ork", "-c", "1"}, "--race: unknown race \"ork\""},
      {{"odds", "-r", "elf"}, "--race and --class, or --all"},
      {{"odds", "--all", "-f", "kex"}, "--format"},
  };
  for (const auto& p : cases) {
    const auto r = run(p.args);
    // The first case has no arguments at all, so the subcommand may be taken only when there is
    // one.
    const std::string command = p.args.empty() ? "" : p.args[0];
    EXPECT_EQ(r.status, 2) << command << " " << p.mention;
    EXPECT_EQ(r.out, "") << p.mention;
    // Exactly one line break shows that the message is one line and is finished.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find(p.mention), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--help"), std::string::npos) << r.err;
  }
}

TEST_F(Kexgen, HelpAndVersionGoToStandardOutput) {
  // Help that was asked for is a result, not an error: it goes to standard output with status 0,
  // while a usage error leaves standard output empty.
  for (const Args& a : {Args{"--help"}, Args{"new", "--help"}, Args{"show", "--help"}, Args{"probe", "--help"}}) {
    const auto r = run(a);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Usage"), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "");
  }
  EXPECT_NE(run({"new", "--help"}).out.find("--best-of"), std::string::npos);
  const auto v = run({"--version"});
  EXPECT_EQ(v.status, 0);
  EXPECT_EQ(v.out, KEX_VERSION "\n");
}

// Each format's exact output for a fixed seed; a changed rule or format shows up here first.
TEST_F(Kexgen, EachFormatGivesItsGoldenOutput) {
  for (const std::string format : {"txt", "csv", "json", "jsonl"}) {
    const auto r = run(with(Batch, {"--format", format}));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // The format is printed on failure, as the loop makes four comparisons that would otherwise
    // look alike.
    EXPECT_EQ(r.out, readBytes(Golden / ("new." + format))) << format;
  }
  // A record of its own, because several characters in the kex format need a folder and cannot go
  // to standard output.
  const auto kex = run({"new", "-r", "3", "-c", "0", "--seed", "5", "--format", "kex"});
  EXPECT_EQ(kex.out, readBytes(Golden / "new.kex"));
}

// The txt sheet is what the files library exports for the same records, in both encodings, so
// that the window's export and kexgen cannot drift apart.
TEST_F(Kexgen, TxtIsTheExportOfTheSameRecords) {
  // The same arguments, seed included, are run once into record files and again as text. The
  // sheets built here from the records are therefore those of the very characters the later runs
  // print.
  ASSERT_EQ(run(with(Batch, {"--format", "kex", "--output", (slozka / "kex/").string()})).status, 0);
  std::string export_;
  for (const char* name : {"Strážný 1.kex", "Strážný 2.kex", "Strážný 3.kex"}) {
    TPostava p{};
    ASSERT_EQ(NactiPostavu(p, slozka / "kex" / u8(name)), ioOk) << name;
    // A blank line stands between two sheets, not before the first or after the last. An empty
    // export_ marks the first.
    export_ += (export_.empty() ? "" : "\r\n") + TextExportu(p);
  }
  EXPECT_EQ(run(with(Batch, {"--format", "txt"})).out, export_);
  EXPECT_EQ(readBytes(Golden / "new.txt"), export_);
  // UTF-8 differs from the export in two ways: the characters are decoded from Windows-1250 and
  // the lines end in a line feed alone.
  EXPECT_EQ(run(with(Batch, {"--encoding", "utf-8"})).out, withoutCr(cp1250::decode(export_)));
  EXPECT_EQ(run(with(Batch, {"--encoding", "cp1250"})).out, export_);

  ASSERT_EQ(run(with(Batch, {"--format", "txt", "--output", (slozka / "txt/").string()})).status, 0);
  EXPECT_EQ(listFolder(slozka / "txt"), "Strážný 1.txt Strážný 2.txt Strážný 3.txt");
  TPostava first{};
  ASSERT_EQ(NactiPostavu(first, slozka / u8("kex/Strážný 1.kex")), ioOk);
  // In a folder each file holds one sheet, without the blank line that separates sheets in a
  // single output.
  EXPECT_EQ(readBytes(slozka / u8("txt/Strážný 1.txt")), TextExportu(first));
}

// Only a terminal gets the sheet in UTF-8, and no binary record.
TEST_F(Kexgen, ATerminalIsShownTheSheetInUtf8) {
  // Only standard output is a terminal here; the choice of encoding depends on it.
  const testing::Terminals terminal{.out = true};
  const std::string export_ = run(with(Batch, {"--format", "txt"})).out;
  const auto r = testing::runInProcess(Batch, "", terminal);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, withoutCr(cp1250::decode(export_)));
  // An encoding that is asked for wins over the terminal: the bytes are those of the export.
  EXPECT_EQ(testing::runInProcess(with(Batch, {"--encoding", "cp1250"}), "", terminal).out, export_);
  const auto kex = testing::runInProcess({"new", "-r", "0", "-c", "0", "-f", "kex"}, "", terminal);
  // Refused as a usage error, status 2, and before any byte of the record reaches the terminal.
  EXPECT_EQ(kex.status, 2);
  EXPECT_EQ(kex.out, "");
  EXPECT_NE(kex.err.find("terminal"), std::string::npos) << kex.err;
}

TEST_F(Kexgen, JsonCarriesEveryShownValueAndTheRecord) {
  // The record files supply the expected values. Seed 42 makes the same three characters here and
  // in the two JSON runs below.
  ASSERT_EQ(run(with(Batch, {"--format", "kex", "--output", (slozka / "kex/").string()})).status, 0);
  const auto json = nlohmann::json::parse(run(with(Batch, {"--format", "json"})).out);
  const auto jsonl = lines(run(with(Batch, {"--format", "jsonl"})).out);
  ASSERT_EQ(json.size(), 3U);
  ASSERT_EQ(jsonl.size(), 3U);
  for (int i = 0; i < 3; ++i) {
    const auto& o = json[i];
    // Each line of jsonl is the same object as the array's element at that place, so the checks
    // below cover both formats.
    EXPECT_EQ(nlohmann::json::parse(jsonl[i]), o);
    TPostava p{};
    ASSERT_EQ(NactiPostavu(p, slozka / "kex" / u8("Strážný " + std::to_string(i + 1) + ".kex")), ioOk);
    std::string base64;
    formats::appendBase64(base64, bytesOf(p));
    // The record is the raw bytes of the structure in base64, so a reader of the JSON can restore
    // the .kex file from it.
    EXPECT_EQ(o["record"], base64);
    EXPECT_EQ(o["name"], "Strážný " + std::to_string(i + 1));
    EXPECT_EQ(o["race"], (nlohmann::json{{"code", 1}, {"name", "Kudůk"}}));
    EXPECT_EQ(o["class"]["code"], p.povolani);
    // The name is kept in Windows-1250 while JSON is UTF-8, hence the decoding.
    EXPECT_EQ(o["class"]["name"], cp1250::decode(NazevPovolani(p.povolani)));
    EXPECT_EQ(o["level"], 8);
    EXPECT_EQ(o["experience"], p.zkusenost);
    EXPECT_EQ(o["hit_points"], p.zivoty);
    EXPECT_EQ(o["attributes"]["intelligence"]["value"], p.vlastnost(Inteligence).hodnota);
    EXPECT_EQ(o["attributes"]["charisma"]["bonus"], p.vlastnost(Charisma).bonus);
    EXPECT_EQ(o["alignment"]["code"], p.presvedceni);
    EXPECT_EQ(o["sex"], (nlohmann::json{{"code", 0}, {"name", "Mužské"}}));
    // Its kind alone is checked here, since the record does not supply an expected number.
    EXPECT_TRUE(o["vx"].is_number_integer());
  }
}

TEST(Base64, EncodesEveryTailLength) {
  // clang-format off
  const struct {
    std::string_view bytes;
    const char* text;
  } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
               {"\xff\xfe\x00", "//4A"}};
  // clang-format on
  for (const auto& p : cases) {
    // Starts with a character already in it, which must survive: the function appends and does not
    // replace.
    std::string out = "x";
    // A string_view made from the last literal stops at its zero byte and has length 2, so the
    // length 3 is given by hand to bring that byte back. The bytes FF FE 00 split into the six-bit
    // groups 63, 63, 56 and 0, which are "//4A".
    formats::appendBase64(out, std::string(p.bytes.data(), p.bytes == "\xff\xfe\x00" ? 3 : p.bytes.size()));
    EXPECT_EQ(out, std::string("x") + p.text);
  }
}

// What a loaded file can bring in a name: quotes, backslashes, control characters, formula signs.
TEST_F(Kexgen, HostileNamesStayTextInCsvAndJson) {
  // clang-format off
  const struct {
    // The bytes as a file would hold them. A leading =, +, - or @ gets an apostrophe in the CSV,
    // so that a spreadsheet takes the field for text; commas, quotes and line breaks put the field
    // in quotes, with inner quotes doubled.
    std::string bytes;  // Windows-1250
    std::string csv;    // the CSV field
  } cases[] = {
      {"=1+1", "\"'=1+1\""},          {"+420", "\"'+420\""},       {"-2", "\"'-2\""},
      {"@SUM(A1)", "\"'@SUM(A1)\""},  {"a,\"b\"", "\"a,\"\"b\"\"\""}, {"\x8A\xE1rka", "Šárka"},
      {"line\r\nbreak", "\"line\r\nbreak\""}, {"tab\\\x01", "tab\\\x01"},
  };
  // clang-format on
  Args files{"show", "--format", "csv"};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    TPostava p{};
    // Set directly in the record, since such names are to come from a file and not through the
    // checks on --name.
    p.jmeno.assign(cases[i].bytes);
    p.povolani = 5;  // no class: every row ends in ",?,?,"
    const fs::path path = slozka / (std::to_string(i) + ".kex");
    writeBytes(path, bytesOf(p));
    files.push_back(path.string());
  }
  const auto csv = run(files);
  ASSERT_EQ(csv.status, 0) << csv.err;
  // Skips the header: the first row starts after its two-byte line end.
  std::size_t from = csv.out.find("\r\n") + 2;
  for (const auto& p : cases) {
    EXPECT_EQ(csv.out.substr(from, p.csv.size() + 1), p.csv + ",") << p.csv;
    // The rows cannot be split at line ends, because one of the names contains one. The fixed end
    // of a row, seven bytes from the first comma to the line feed, is looked for instead.
    from = csv.out.find(",?,?,\r\n", from) + 7;
  }
  // files[2] is the value of --format, after "show" and the option itself. The same files are then
  // read again as JSON.
  files[2] = "json";
  const auto json = nlohmann::json::parse(run(files).out);
  // JSON needs no apostrophe: its names are the decoded bytes unchanged.
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(json[i]["name"], cp1250::decode(cases[i].bytes));
}

TEST_F(Kexgen, RacesAndClassesByNameOrCode) {
  // Made with the codes; each spelling below must give the same bytes. Accents and case make no
  // difference, and a code may stand beside a name.
  const auto reference = run({"new", "-r", "4", "-c", "2", "--seed", "1", "-f", "csv"});
  ASSERT_EQ(reference.status, 0);
  for (const auto& [rasa, povolani] :
       {std::pair{"Člověk", "Alchymista"}, {"clovek", "alchymista"}, {"ČLOVĚK", "ALCHYMISTA"}, {"4", "alchymista"}})
    EXPECT_EQ(run({"new", "-r", rasa, "-c", povolani, "--seed", "1", "-f", "csv"}).out, reference.out) << rasa;
}

TEST_F(Kexgen, TheSameSeedGivesTheSameBytesAndABatchNeverRepeatsItsDraws) {
  const Args hundred = {"new", "-r", "elf", "-c", "kouzelnik", "-n", "100", "-f", "csv", "--seed", "2024"};
  const auto a = run(hundred);
  EXPECT_EQ(run(hundred).out, a.out);
  Args otherSeed = hundred;
  // The seed is the last argument of the list, so replacing the last element changes the seed
  // alone. Keep it last.
  otherSeed.back() = "2025";
  EXPECT_NE(run(otherSeed).out, a.out);
  // Rows re-seeded alike would be one character a hundred times.
  const auto rows = lines(a.out);
  // Leaves out the header. The bound is 95 and not 100, as two characters may come out alike by
  // chance.
  EXPECT_GE(std::set<std::string>(rows.begin() + 1, rows.end()).size(), 95U);

  // Without --seed: a fresh seed, told with --verbose, which makes the batch again.
  const auto unseeded = run({"new", "-r", "elf", "-c", "3", "-n", "20", "-f", "csv", "--verbose"});
  ASSERT_EQ(unseeded.status, 0);
  ASSERT_EQ(unseeded.err.rfind("kexgen: seed ", 0), 0U) << unseeded.err;
  // "kexgen: seed " is 13 characters long, so the number starts at 13 and runs to the end of the
  // line.
  const std::string seed = unseeded.err.substr(13, unseeded.err.find('\n') - 13);
  EXPECT_EQ(run({"new", "-r", "elf", "-c", "3", "-n", "20", "-f", "csv", "--seed", seed}).out, unseeded.out);
  // A second run without a seed must differ, which shows that the seed is fresh and not a fixed
  // default.
  EXPECT_NE(run({"new", "-r", "elf", "-c", "3", "-n", "20", "-f", "csv"}).out, unseeded.out);
}

// A batch longer than the pieces it is handed to the system in, whichever way it goes out.
TEST_F(Kexgen, ALongBatchArrivesWholeAndInOrder) {
  // Ends in "-n" on purpose: with() appends the count, and further options after it.
  const Args many = {"new", "-r", "elf", "-c", "kouzelnik", "-f", "jsonl", "--seed", "7", "-n"};
  const auto longRun = run(with(many, {"3000"}));
  ASSERT_EQ(longRun.status, 0) << longRun.err;
  const auto rows = lines(longRun.out);
  ASSERT_EQ(rows.size(), 3000U);
  // A row cut or mixed up where two pieces meet would no longer parse as JSON.
  for (const auto& row : rows) ASSERT_TRUE(nlohmann::json::accept(row)) << row;
  // The same seed draws the same characters first, so a shorter batch is its beginning.
  const std::string hundred = run(with(many, {"100"})).out;
  EXPECT_EQ(longRun.out.substr(0, hundred.size()), hundred);
  const fs::path target = slozka / "band.jsonl";
  ASSERT_EQ(run(with(many, {"3000", "-o", target.string()})).status, 0);
  // A file takes another way out than standard output, yet must hold the same bytes.
  EXPECT_EQ(readBytes(target), longRun.out);
}

// Best of K at level 1 draws as K characters in a row do, so it must be the first of them with
// the highest VX.
TEST_F(Kexgen, BestOfKeepsTheFirstRollWithTheHighestVx) {
  for (const char* seed : {"1", "77", "31337"}) {
    const auto rows =
        lines(run({"new", "-r", "trpaslik", "-c", "zlodej", "-n", "12", "-f", "csv", "--seed", seed}).out);
    const auto vx = [](const std::string& row) {
      // VX is the last field but one. The inner rfind gives the last comma and the outer one the
      // comma before it; stoi then reads from there and stops at the next comma, so a row ending
      // in ",17,62" gives 17.
      return std::stoi(row.substr(row.rfind(',', row.rfind(',') - 1) + 1));
    };
    // max_element returns the first of equal elements, which is the rule under test: a later roll
    // with the same VX does not replace an earlier one. The header row is skipped, as it has no
    // number.
    const auto highest =
        std::max_element(rows.begin() + 1, rows.end(), [&](const auto& a, const auto& b) { return vx(a) < vx(b); });
    const auto best =
        lines(run({"new", "-r", "trpaslik", "-c", "zlodej", "--best-of", "12", "-f", "csv", "--seed", seed}).out);
    // The header and one row: twelve rolls, one character kept.
    ASSERT_EQ(best.size(), 2U);
    EXPECT_EQ(best[1], *highest) << seed;
  }
}

TEST_F(Kexgen, OptionsReachTheRecord) {
  const auto json = nlohmann::json::parse(run({"new", "-r", "kroll", "-c", "valecnik", "--mode", "max", "--sex", "f",
                                               "--level", "6", "--specialisation", "2", "-f", "json"})
                                              .out);
  // The JSON output is an array also for a single character.
  const auto& o = json[0];
  EXPECT_EQ(o["name"], "Bezejmenný");
  EXPECT_EQ(o["sex"]["code"], 1);
  EXPECT_EQ(o["class"]["name"], "Válečník-šermíř");
  EXPECT_EQ(o["level"], 6);
  // --mode max fixes the rolls, so no seed is needed for exact values. The level of 6 lets the
  // specialisation show in the class name above.
  EXPECT_EQ(o["attributes"]["strength"]["value"], 21);  // the maximum of a Kroll's Síla
  EXPECT_EQ(o["attributes"]["charisma"]["value"], 1);
  const auto min = nlohmann::json::parse(run({"new", "-r", "elf", "-c", "3", "--mode", "min", "-f", "json"}).out);
  EXPECT_EQ(min[0]["hit_points"], 4);  // the fewest any generation gives
}

TEST_F(Kexgen, ProbeReportsTheWindowsRange) {
  EXPECT_EQ(run({"probe", "-r", "hobit", "-c", "hranicar"}).out, "VX: -6 - 18\n");
  EXPECT_EQ(run({"probe", "-r", "Kroll", "-c", "Zloděj"}).out, "VX: -10 - 14\n");
  const auto all = lines(run({"probe", "--all", "-f", "csv"}).out);
  // A header and 35 rows, for seven races with five classes each. The JSON and text outputs below
  // have 35 entries, as neither has a header.
  ASSERT_EQ(all.size(), 36U);
  EXPECT_EQ(all[0], "race,class,vx_min,vx_max\r");
  EXPECT_NE(std::find(all.begin(), all.end(), "Kroll,Válečník,10,61\r"), all.end());
  EXPECT_NE(std::find(all.begin(), all.end(), "Elf,Kouzelník,8,34\r"), all.end());
  EXPECT_EQ(nlohmann::json::parse(run({"probe", "--all", "-f", "json"}).out).size(), 35U);
  EXPECT_EQ(lines(run({"probe", "--all"}).out).size(), 35U);
}

TEST_F(Kexgen, ShowReadsAnyRecordAndReportsTheFilesItCannot) {
  // The row expected further down shows "?" for the codes without a name, while numbers such as
  // level 40 are shown as they are, though `new` would refuse that level.
  TPostava foreign{};  // codes the tables do not cover, as only a file brings them
  foreign.jmeno.assign("Cizinec");
  foreign.rasa = 7;
  foreign.povolani = 5;
  foreign.presvedceni = 0;
  foreign.pohlavi = 2;
  foreign.uroven = 40;
  writeBytes(slozka / "cizi.kex", bytesOf(foreign));
  // One byte less than the 508 of a record, so the read fails at the very end of the file.
  writeBytes(slozka / "kratky.kex", std::string(507, 'x'));
  ASSERT_EQ(
      run({"new", "-r", "0", "-c", "0", "--seed", "3", "-f", "kex", "-o", (slozka / "dobry.kex").string()}).status, 0);
  TPostava good{};
  ASSERT_EQ(NactiPostavu(good, slozka / "dobry.kex"), ioOk);

  // A good file stands after the two that fail, to show that an error does not stop the run: the
  // remaining files are still shown, and the exit status becomes 1.
  const auto r = run({"show", "--encoding", "cp1250", (slozka / "cizi.kex").string(), (slozka / "chybi.kex").string(),
                      (slozka / "kratky.kex").string(), (slozka / "dobry.kex").string()});
  EXPECT_EQ(r.status, 1);
  // The sheets that could be read follow each other with the usual blank line; the failed files
  // between them leave no gap.
  EXPECT_EQ(r.out, TextExportu(foreign) + "\r\n" + TextExportu(good));
  // One line for each failed file, in the order of the arguments.
  EXPECT_EQ(r.err, "kexgen: " + (slozka / "chybi.kex").string() + ": File not found.\n" +
                       "kexgen: " + (slozka / "kratky.kex").string() + ": Read beyond end of file.\n");
  const auto csv = lines(run({"show", "-f", "csv", (slozka / "cizi.kex").string()}).out);
  // The last field stays empty, as there is no percentage without a VX; the others stay in their
  // columns.
  EXPECT_EQ(csv[1], "Cizinec,?,?,40,0,0,nemá,0,0,0,0,0,0,0,0,0,0,?,?,?,?,\r");
  // The record goes through unchanged, and an option may follow the file name.
  EXPECT_EQ(run({"show", (slozka / "dobry.kex").string(), "-f", "kex"}).out, bytesOf(good));
}

// Any 508 bytes are a character: show never crashes on them and exits 0 (or 1 for a short file).
TEST_F(Kexgen, ShowSurvivesHostileRecords) {
  Args files;
  for (const auto& e : fs::directory_iterator(KEX_FUZZ_CORPUS)) files.push_back(e.path().string());
  // A fixed seed: the same 64 records are made in each run, so a failure can be repeated.
  std::mt19937 random(508);
  for (int i = 0; i < 64; ++i) {
    std::string bytes(508, '\0');
    // About a quarter of the bytes are 0xFF, which pushes lengths, codes and numbers to their
    // extremes more often than even chance would. The cast keeps the low byte of the other draws.
    for (char& b : bytes) b = static_cast<char>(random() % 4 == 0 ? 0xFF : random());
    files.push_back((slozka / ("nahodny-" + std::to_string(i) + ".kex")).string());
    writeBytes(files.back(), bytes);
  }
  for (const std::string format : {"txt", "csv", "json", "jsonl"}) {
    const auto r = run(with({"show", "--format", format}, files));
    // Status 1 is allowed because the corpus may hold files that are too short. A higher status or
    // a crash is what the test looks for.
    EXPECT_TRUE(r.status == 0 || r.status == 1) << format << ": " << r.status << r.err;
    if (format == "json") {
      EXPECT_TRUE(nlohmann::json::accept(r.out));
    }
    if (format == "jsonl") {
      for (const auto& l : lines(r.out)) EXPECT_TRUE(nlohmann::json::accept(l)) << l;
    }
  }
  const auto kex = run(with({"show", "--format", "kex", "-o", (slozka / "zpet/").string(), "--force"}, files));
  EXPECT_TRUE(kex.status == 0 || kex.status == 1) << kex.err;

  // Every record comes back whole from its base64, however much it differs from the one before.
  const Args randomFiles(files.end() - 64, files.end());
  const auto jsonl = lines(run(with({"show", "--format", "jsonl"}, randomFiles)).out);
  ASSERT_EQ(jsonl.size(), randomFiles.size());
  for (std::size_t i = 0; i < randomFiles.size(); ++i) {
    std::string base64;
    formats::appendBase64(base64, readBytes(randomFiles[i]));
    EXPECT_EQ(nlohmann::json::parse(jsonl[i])["record"], base64) << randomFiles[i];
  }
}

TEST_F(Kexgen, ExistingFilesAreReplacedOnlyWithForce) {
  const fs::path target = slozka / "batch.csv";
  writeBytes(target, "old");
  // The target is part of the arguments, so the same command runs twice and --force is the only
  // difference.
  const Args args = {"new", "-r", "0", "-c", "0", "-n", "5", "-f", "csv", "--seed", "9", "-o", target.string()};
  const auto refused = run(args);
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find(target.string() + ": the file exists; --force"), std::string::npos) << refused.err;
  // The refusal comes before the file is touched.
  EXPECT_EQ(readBytes(target), "old");
  EXPECT_EQ(run(with(args, {"--force"})).status, 0);
  // The replaced file equals what the same batch gives on standard output; nothing of the old
  // content remains.
  EXPECT_EQ(readBytes(target), run({"new", "-r", "0", "-c", "0", "-n", "5", "-f", "csv", "--seed", "9"}).out);
  // No temporary file is left beside the target after the save.
  EXPECT_EQ(listFolder(slozka), "batch.csv");

  // In a folder the first existing file stops the batch, and the message counts what was written.
  fs::create_directory(slozka / "band");
  writeBytes(slozka / u8("band/Strážný 3.kex"), "old");
  // The path has no slash at its end here; since the folder exists, it is taken as a folder all
  // the same.
  const Args band = with(Batch, {"-f", "kex", "-o", (slozka / "band").string()});
  const auto stop = run(band);
  EXPECT_EQ(stop.status, 1);
  // Files 1 and 2 were written before number 3 was found to exist, so the count is 2 and they
  // stay.
  EXPECT_NE(stop.err.find("Strážný 3.kex: the file exists; --force replaces it. 2 files were written."),
            std::string::npos)
      << stop.err;
  EXPECT_EQ(readBytes(slozka / u8("band/Strážný 3.kex")), "old");
  EXPECT_EQ(run(with(band, {"--force"})).status, 0);
  EXPECT_EQ(readBytes(slozka / u8("band/Strážný 3.kex")).size(), VelikostPostavy);
}

// A failure mid-batch leaves the files before it complete and nothing half-written.
TEST_F(Kexgen, AFailingFileMidBatchLeavesOnlyCompleteFiles) {
  // --force replaces files, not folders, so the second file of the batch fails although the option
  // is given.
  fs::create_directories(slozka / u8("band/Strážný 2.kex"));  // a folder where a file should go
  const auto r = run(with(Batch, {"-f", "kex", "-o", (slozka / "band/").string(), "--force"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "kexgen: " + cli::utf8Text(slozka / u8("band/Strážný 2.kex")) + ": is a folder. 1 file was written.\n");
  // The second name is the folder made above. The third file is missing, as the batch stops at the
  // failure.
  EXPECT_EQ(listFolder(slozka / "band"), "Strážný 1.kex Strážný 2.kex");
  EXPECT_EQ(readBytes(slozka / u8("band/Strážný 1.kex")).size(), VelikostPostavy);
}

TEST_F(Kexgen, FileNamesFromNamesStayInTheirFolder) {
  const auto r =
      run({"new", "-r", "0", "-c", "0", "-n", "2", "--name", "../{n}", "-f", "kex", "-o", (slozka / "out/").string()});
  ASSERT_EQ(r.status, 0) << r.err;
  // The name "../1" becomes "_._1": the leading dot and the slash are replaced, the second dot may
  // stay. Without a slash the name cannot lead out of the folder.
  EXPECT_EQ(listFolder(slozka / "out"), "_._1.kex _._2.kex");
  // Lists the parent folder, where a followed ".." would have put the files.
  EXPECT_EQ(listFolder(slozka), "out");
  // Names without {n} get the number after them.
  ASSERT_EQ(
      run({"new", "-r", "0", "-c", "0", "-n", "2", "--name", "Šárka", "-f", "csv", "-o", (slozka / "sarky/").string()})
          .status,
      0);
  EXPECT_EQ(listFolder(slozka / "sarky"), "Šárka 1.csv Šárka 2.csv");
}

// "-" is standard output for --output and standard input for show; an empty path is a usage error (above).
TEST_F(Kexgen, ADashIsAStandardStream) {
  const Args one = {"new", "-r", "2", "-c", "3", "--seed", "8", "-f", "csv"};
  const auto r = run(with(one, {"-o", "-"}));
  EXPECT_EQ(r.status, 0) << r.err;
  // The dash must give the same bytes as no --output at all.
  EXPECT_EQ(r.out, run(one).out);
  EXPECT_EQ(listFolder(slozka), "");

  ASSERT_EQ(run({"new", "-r", "2", "-c", "3", "--seed", "8", "-f", "kex", "-o", (slozka / "a.kex").string()}).status,
            0);
  const auto input = testing::runInProcess({"show", "-f", "csv", "-"}, readBytes(slozka / "a.kex"));
  EXPECT_EQ(input.status, 0) << input.err;
  // A record written with the seed and read back gives the same row as the run that prints it
  // directly.
  EXPECT_EQ(input.out, run(one).out);
  const auto shortInput = testing::runInProcess({"show", "-"}, "xyz");
  EXPECT_EQ(shortInput.status, 1);
  // An input without a file name is called "standard input" in messages. Three bytes are too few
  // for a record.
  EXPECT_EQ(shortInput.err, "kexgen: standard input: Read beyond end of file.\n");
}

// Without --format the extension of --output names the format; any other extension keeps txt.
TEST_F(Kexgen, TheExtensionOfTheOutputGivesTheFormat) {
  const Args one = {"new", "-r", "5", "-c", "1", "--seed", "12"};
  for (const std::string format : {"txt", "csv", "json", "jsonl", "kex"}) {
    const fs::path target = slozka / ("out." + format);
    ASSERT_EQ(run(with(one, {"-o", target.string()})).status, 0) << format;
    // Naming the format by the extension and by --format must lead to the same bytes.
    EXPECT_EQ(readBytes(target), run(with(one, {"-f", format})).out) << format;
  }
  const std::string txt = run(one).out;
  // The extension is compared without regard to case.
  ASSERT_EQ(run(with(one, {"-o", (slozka / "CASE.JSON").string()})).status, 0);
  EXPECT_EQ(readBytes(slozka / "CASE.JSON"), run(with(one, {"-f", "json"})).out);
  ASSERT_EQ(run(with(one, {"-o", (slozka / "out.dat").string()})).status, 0);
  EXPECT_EQ(readBytes(slozka / "out.dat"), txt);
  // A format that is asked for wins over the extension: the file is a sheet although it is called
  // .csv.
  ASSERT_EQ(run(with(one, {"-f", "txt", "-o", (slozka / "given.csv").string()})).status, 0);
  EXPECT_EQ(readBytes(slozka / "given.csv"), txt);
  ASSERT_EQ(run({"probe", "--all", "-o", (slozka / "probe.json").string()}).status, 0);
  EXPECT_EQ(readBytes(slozka / "probe.json"), run({"probe", "--all", "-f", "json"}).out);
}

TEST_F(Kexgen, VerboseNamesWhatWasWritten) {
  const fs::path json = slozka / "out.json";
  const auto created = run({"new", "-r", "0", "-c", "0", "--seed", "4", "-o", json.string(), "-v"});
  EXPECT_EQ(created.status, 0);
  // The seed is told also when it was given, and before the file, as the batch is drawn first.
  EXPECT_EQ(created.err, "kexgen: seed 4\nkexgen: wrote " + json.string() + "\n");
  ASSERT_EQ(run({"new", "-r", "0", "-c", "0", "-f", "kex", "-o", (slozka / "a.kex").string()}).status, 0);
  const fs::path csv = slozka / "x.csv";
  const auto show = run({"show", "-v", "-o", csv.string(), (slozka / "a.kex").string()});
  EXPECT_EQ(show.status, 0);
  // show draws nothing, so it has no seed to tell.
  EXPECT_EQ(show.err, "kexgen: wrote " + csv.string() + "\n");
  const auto toFolder = run({"show", "-v", "-f", "kex", "-o", (slozka / "b/").string(), (slozka / "a.kex").string()});
  // In a folder the message names the file, not the folder. Its name comes from the character's
  // name and number, even for a single record.
  EXPECT_EQ(toFolder.err, "kexgen: wrote " + cli::utf8Text(slozka / u8("b/Bezejmenný 1.kex")) + "\n");
}

// A name from a file may hold what a terminal acts on (a new title, a cleared screen, a line
// break in the sheet): a terminal is shown it escaped, in every format; files and pipes get it as it is.
TEST_F(Kexgen, ATerminalIsShownControlCharactersEscaped) {
  TPostava p{};
  // One name with several dangers: a sequence that sets the window title, one that clears the
  // screen, a line break, a backslash that could be taken for the start of an escape, and 0x90,
  // which decodes to the control character U+0090.
  p.jmeno.assign("\x1b]0;PWNED\x07\x1b[2J\r\n\\\x90");
  writeBytes(slozka / "esc.kex", bytesOf(p));
  const std::string file = (slozka / "esc.kex").string();
  const auto rows = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };
  // Carriage return and line feed are let through, as the output's own lines end in them; whether
  // the name added a line is told by lineCount. The cast matters: with a signed char the bytes of
  // accented letters would be negative and count as below 0x20.
  const auto withoutControls = [](const std::string& text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
      const auto b = static_cast<unsigned char>(c);
      return (b < 0x20 && c != '\r' && c != '\n') || b == 0x7F;
    });
  };
  // Octal escapes, or the short form where there is one. 0x90 is 220 in octal, and the backslash
  // is doubled so that it cannot be mistaken for an escape.
  const std::string name = R"(\033]0;PWNED\a\033[2J\r\n\\\220)";
  const struct {
    Args args;
    std::string shown;  // how the name is shown
    // A line break let through from the name would raise this count.
    long lineCount;     // the output's lines
  } cases[] = {
      {{"show", "--encoding", "utf-8", file}, "Jméno: " + name + "\n", 13},
      {{"show", file}, "Jméno: " + name + "\n", 13},
      {{"show", "--encoding", "cp1250", file}, cp1250::encode("Jméno: ") + name + "\r\n", 13},
      {{"show", "-f", "csv", file}, "\r\n" + name + ",", 2},
      {{"show", "-f", "json", file}, R"({"name":"\u001b]0;PWNED\u0007\u001b[2J\u000d\u000a\\\u0090")", 3},
      {{"show", "-f", "jsonl", file}, R"({"name":"\u001b]0;PWNED\u0007\u001b[2J\u000d\u000a\\\u0090")", 1},
  };
  // Standard error is a terminal too, for the message about the missing file further down.
  const testing::Terminals terminal{.out = true, .err = true};
  for (const auto& c : cases) {
    const auto r = testing::runInProcess(c.args, "", terminal);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(c.shown), std::string::npos) << r.out;
    EXPECT_EQ(rows(r.out), c.lineCount) << r.out;
    EXPECT_TRUE(withoutControls(r.out)) << r.out;
    // The check above looks at single bytes and passes those from 0x80 up, so the two-byte form of
    // this control character needs a check of its own.
    EXPECT_EQ(r.out.find("\xC2\x90"), std::string::npos) << r.out;  // U+0090, a C1 control
  }
  // JSON escaped so keeps its value.
  const auto json = nlohmann::json::parse(testing::runInProcess({"show", "-f", "json", file}, "", terminal).out);
  // The JSON escapes are part of the format, so a parser gives back the name exactly as the record
  // holds it.
  EXPECT_EQ(json[0]["name"], cp1250::decode(p.jmeno.text()));
#ifndef _WIN32  // Windows takes no control characters in a file name
  // A file name from a folder's listing, named in a message on a terminal.
  const auto missing = testing::runInProcess({"show", (slozka / "\x1b[2J\xC2\x9B.kex").string()}, "", terminal);
  EXPECT_EQ(missing.status, 1);
  // The two bytes of U+009B, C2 and 9B, are shown one by one as 302 and 233 in octal.
  EXPECT_NE(missing.err.find("\\033[2J\\302\\233.kex: File not found."), std::string::npos) << missing.err;
  EXPECT_TRUE(withoutControls(missing.err)) << missing.err;
#endif

  // A pipe gets the export's bytes, and the control characters as they are.
  EXPECT_EQ(run({"show", "--encoding", "cp1250", file}).out, TextExportu(p));
  // The name is in quotes because of its line break, and 0x90 arrives as its UTF-8 form, C2 90.
  EXPECT_NE(run({"show", "-f", "csv", file}).out.find("\"\x1b]0;PWNED\x07\x1b[2J\r\n\\\xC2\x90\""), std::string::npos);
}

// A recipe of one row of one race and class makes the batch of `new` with the same options,
// whichever way it is given.
TEST_F(Kexgen, APartyOfOneRowIsTheBatchOfNew) {
  // Holds what Batch says except the seed, which a run gets from --seed. If Batch changes, this
  // text has to change with it, or the outputs no longer agree.
  const fs::path recipe = slozka / "hlidka.txt";
  ASSERT_TRUE(writeBytes(recipe,
                         "kex-recipe 1\n[row]\ncount = 3\nrace = Kudůk\nclass = kouzelnik\nlevel = 8\n"
                         "name = Strážný {n}\n"));
  const auto batch = run(with(Batch, {"-f", "json"}));
  ASSERT_EQ(batch.status, 0) << batch.err;
  const auto party = run({"party", recipe.string(), "--seed", "42", "-f", "json"});
  ASSERT_EQ(party.status, 0) << party.err;
  EXPECT_EQ(party.out, batch.out);
  // The third way to the same batch: `new` takes the rows from the recipe instead of --race and
  // --class.
  EXPECT_EQ(run({"new", "--recipe", recipe.string(), "--seed", "42", "-f", "json"}).out, batch.out);
}

TEST_F(Kexgen, ListsAndAnyDrawEachCharacterWithinTheirChoices) {
  // Sixty characters are enough for both races, all five classes and both sexes to turn up, and
  // the fixed seed makes the outcome the same in each run.
  const auto r = run({"new", "-r", "elf,kroll", "-c", "any", "--sex", "any", "-n", "60", "--seed", "3", "-f", "csv"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::set<std::string> races, classes, sexes;
  const auto rows = lines(r.out);
  for (std::size_t i = 1; i < rows.size(); ++i) {
    std::vector<std::string> cells;
    std::istringstream row(rows[i]);
    // A plain split at commas will do here, as the default name needs no quotes. The use of at()
    // below makes a short row an error instead of a read past its end.
    for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
    races.insert(cells.at(1));
    classes.insert(cells.at(2));
    // Counted from 0: name, race, class, level, experience, hit points and magic are 0 to 6, the
    // ten attribute columns 7 to 16, the alignment 17.
    sexes.insert(cells.at(18));  // the column "sex"
  }
  EXPECT_EQ(races, (std::set<std::string>{"Elf", "Kroll"}));
  EXPECT_EQ(classes.size(), 5U);
  EXPECT_EQ(sexes.size(), 2U) << r.out;
  EXPECT_EQ(run({"new", "-r", "any", "-c", "0", "-n", "60", "--seed", "3", "-f", "csv"}).status, 0);
}

TEST_F(Kexgen, NumbersArePaddedSoThatAFolderListsInOrderAndNamesComeFromAList) {
  ASSERT_EQ(run({"new", "-r", "0", "-c", "0", "-n", "12", "--name", "Stráž {n}", "-f", "kex", "-o",
                 (slozka / "watch/").string()})
                .status,
            0);
  // The count of 12 has two digits, so 1 becomes 01. Unpadded, 10 would be listed before 2.
  EXPECT_EQ(listFolder(slozka / "watch"),
            "Stráž 01.kex Stráž 02.kex Stráž 03.kex Stráž 04.kex Stráž 05.kex Stráž 06.kex Stráž 07.kex "
            "Stráž 08.kex Stráž 09.kex Stráž 10.kex Stráž 11.kex Stráž 12.kex");
  const fs::path names = slozka / "jmena.txt";
  // The list has two names for three characters, with a Windows line end after the first and an
  // empty line that counts for nothing.
  ASSERT_TRUE(writeBytes(names, "Alena\r\n\nBoris {n}\n"));
  const auto r = run({"new", "-r", "0", "-c", "0", "-n", "3", "--names", names.string(), "--name", "Host {n}", "--seed",
                      "1", "-f", "csv"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto rows = lines(r.out);
  ASSERT_EQ(rows.size(), 4U);
  EXPECT_EQ(rows[1].rfind("Alena,", 0), 0U) << rows[1];
  // {n} in a listed name is the character's number in the batch. The third character finds the
  // list used up and gets the template of --name.
  EXPECT_EQ(rows[2].rfind("Boris 2,", 0), 0U) << rows[2];
  EXPECT_EQ(rows[3].rfind("Host 3,", 0), 0U) << rows[3];
}

TEST_F(Kexgen, ABadRecipeOrNameIsAUsageErrorNamingWhere) {
  const fs::path recipe = slozka / "bad.txt";
  // The level stands on the fifth line of the file, and 40 is above the highest level, 36; the
  // message must give that line.
  ASSERT_TRUE(writeBytes(recipe, "kex-recipe 1\n[row]\nrace = elf\nclass = 0\nlevel = 40\n"));
  const fs::path blank = slozka / "blank.txt";
  ASSERT_TRUE(writeBytes(blank, "kex-recipe 1\n[row]\nrace = elf\nclass = 0\nname = {n}\n"));
  const fs::path names = slozka / "names.txt";
  // The fault is in the second name, so the case below asks for two characters to reach it. Ω is
  // not in Windows-1250, which the records use.
  ASSERT_TRUE(writeBytes(names, "Ondřej\nΩmega\n"));
  const fs::path omega = slozka / "omega.txt";
  // Used alone, this recipe is blamed for its own name. With a list of names that has the same
  // fault, the list is blamed instead, as its names come before the row's.
  ASSERT_TRUE(writeBytes(omega, "kex-recipe 1\n[row]\ncount = 2\nrace = elf\nclass = 0\nname = Ω {n}\n"));
  const struct {
    Args args;
    std::string mention;
  } cases[] = {
      {{"party", recipe.string()}, recipe.string() + ":5: level: \"40\""},
      {{"new", "--recipe", recipe.string()}, recipe.string() + ":5: level"},
      {{"new", "--recipe", recipe.string(), "-r", "elf"}, "--race: the recipe gives the rows"},
      {{"new", "-r", "0", "-c", "0", "--name", " "}, "--name: the name \" \" is blank"},
      {{"new", "-r", "0", "-c", "0", "--names", names.string(), "-n", "2"}, "--names: the character U+03A9"},
      {{"new", "-r", "elf,ork", "-c", "0"}, "--race: unknown race \"elf,ork\""},
      {{"party", omega.string()}, omega.string() + ": name: the character U+03A9"},
      {{"party", omega.string(), "--names", names.string()}, "--names: the character U+03A9"},
      {{"party"}, "recipe"},
  };
  for (const auto& c : cases) {
    const auto r = run(c.args);
    EXPECT_EQ(r.status, 2) << c.mention;
    EXPECT_NE(r.err.find(c.mention), std::string::npos) << r.err;
  }
  // A template whose number is all of the name is not blank.
  EXPECT_EQ(run({"party", blank.string(), "-f", "csv"}).status, 0);
  const auto none = run({"party", (slozka / "none.txt").string()});
  // A file that is missing or is a folder is a failure of the system, status 1, and not a mistake
  // in the arguments, status 2.
  EXPECT_EQ(none.status, 1);
  EXPECT_NE(none.err.find("none.txt: File not found."), std::string::npos) << none.err;
  const auto folder = run({"party", slozka.string()});
  EXPECT_EQ(folder.status, 1);
  EXPECT_NE(folder.err.find("is a folder"), std::string::npos) << folder.err;
}

}  // namespace
}  // namespace kex
