// kexgen as a user runs it: arguments, exit status, standard output and error, the files written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>

#include "cli/formats.h"
#include "files/export.h"
#include "files/soubor.h"
#include "model/cp1250.h"
#include "model/konst.h"
#include "run_kexgen.h"
#include "tests/support/bytes.h"
#include "tests/support/folder_test.h"
#include "tests/support/local_socket.h"
#include "tests/support/unprivileged.h"

namespace kex {
namespace {

namespace fs = std::filesystem;
using testing::bytesOf;
using testing::listFolder;
using testing::readBytes;
using testing::with;
using testing::writeBytes;
using Args = std::vector<std::string>;

const fs::path Golden = fs::path(KEX_CLI_TEST_DATA) / "golden";

// Three Kudůk wizards raised to level 8: the specialisation step and rolled hit points included.
const Args Batch = {"new",     "--race", "Kudůk",  "--class", "kouzelnik", "--count",    "3",
                    "--level", "8",      "--seed", "42",      "--name",    "Strážný {n}"};

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

std::string withoutCr(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), '\r'), s.end());
  return s;
}

class Kexgen : public testing::FolderTest {
 protected:
  testing::Run run(const Args& args) { return testing::runKexgen(args, slozka); }
};

TEST_F(Kexgen, UsageErrorsExitWith2AndOneLineNamingTheArgument) {
  const struct {
    Args args;
    const char* zminka;
  } pripady[] = {
      {{}, "subcommand"},
      {{"bogus"}, "bogus"},
      {{"new", "--class", "0"}, "--race is required"},
      {{"new", "--race", "0"}, "--class is required"},
      {{"new"}, "--race and --class are required"},
      {{"new", "--level", "3"}, "--race and --class are required"},
      {{"new", "-r", "ork", "-c", "0"}, "--race: unknown race \"ork\"; valid: Hobit, Kudůk, Trpaslík, Elf, Člověk"},
      {{"new", "-r", "0", "-c", "mág"}, "--class: unknown class \"mág\"; valid: Válečník, Hraničář"},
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
  };
  for (const auto& p : pripady) {
    const auto r = run(p.args);
    const std::string prikaz = p.args.empty() ? "" : p.args[0];
    EXPECT_EQ(r.status, 2) << prikaz << " " << p.zminka;
    EXPECT_EQ(r.out, "") << p.zminka;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find(p.zminka), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--help"), std::string::npos) << r.err;
  }
}

TEST_F(Kexgen, HelpAndVersionGoToStandardOutput) {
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
    EXPECT_EQ(r.out, readBytes(Golden / ("new." + format))) << format;
  }
  const auto kex = run({"new", "-r", "3", "-c", "0", "--seed", "5", "--format", "kex"});
  EXPECT_EQ(kex.out, readBytes(Golden / "new.kex"));
}

// The txt sheet is what the files library exports for the same records, in both encodings, so
// that the window's export and kexgen cannot drift apart.
TEST_F(Kexgen, TxtIsTheExportOfTheSameRecords) {
  ASSERT_EQ(run(with(Batch, {"--format", "kex", "--output", (slozka / "kex/").string()})).status, 0);
  std::string export_;
  for (const char* jmeno : {"Strážný 1.kex", "Strážný 2.kex", "Strážný 3.kex"}) {
    TPostava p{};
    ASSERT_EQ(NactiPostavu(p, slozka / "kex" / jmeno), ioOk) << jmeno;
    export_ += (export_.empty() ? "" : "\r\n") + TextExportu(p);
  }
  EXPECT_EQ(run(with(Batch, {"--format", "txt"})).out, export_);
  EXPECT_EQ(readBytes(Golden / "new.txt"), export_);
  EXPECT_EQ(run(with(Batch, {"--encoding", "utf-8"})).out, withoutCr(cp1250::decode(export_)));
  EXPECT_EQ(run(with(Batch, {"--encoding", "cp1250"})).out, export_);

  ASSERT_EQ(run(with(Batch, {"--format", "txt", "--output", (slozka / "txt/").string()})).status, 0);
  EXPECT_EQ(listFolder(slozka / "txt"), "Strážný 1.txt Strážný 2.txt Strážný 3.txt");
  TPostava prvni{};
  ASSERT_EQ(NactiPostavu(prvni, slozka / "kex/Strážný 1.kex"), ioOk);
  EXPECT_EQ(readBytes(slozka / "txt/Strážný 1.txt"), TextExportu(prvni));
}

// Only a terminal gets the sheet in UTF-8, and no binary record.
TEST_F(Kexgen, ATerminalIsShownTheSheetInUtf8) {
  const std::string export_ = run(with(Batch, {"--format", "txt"})).out;
  const auto r = testing::runKexgenOnTerminal(Batch, slozka);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, withoutCr(cp1250::decode(export_)));
  EXPECT_EQ(testing::runKexgenOnTerminal(with(Batch, {"--encoding", "cp1250"}), slozka).out, export_);
  const auto kex = testing::runKexgenOnTerminal({"new", "-r", "0", "-c", "0", "-f", "kex"}, slozka);
  EXPECT_EQ(kex.status, 2);
  EXPECT_EQ(kex.out, "");
  EXPECT_NE(kex.err.find("terminal"), std::string::npos) << kex.err;
}

TEST_F(Kexgen, JsonCarriesEveryShownValueAndTheRecord) {
  ASSERT_EQ(run(with(Batch, {"--format", "kex", "--output", (slozka / "kex/").string()})).status, 0);
  const auto json = nlohmann::json::parse(run(with(Batch, {"--format", "json"})).out);
  const auto jsonl = lines(run(with(Batch, {"--format", "jsonl"})).out);
  ASSERT_EQ(json.size(), 3U);
  ASSERT_EQ(jsonl.size(), 3U);
  for (int i = 0; i < 3; ++i) {
    const auto& o = json[i];
    EXPECT_EQ(nlohmann::json::parse(jsonl[i]), o);
    TPostava p{};
    ASSERT_EQ(NactiPostavu(p, slozka / "kex" / ("Strážný " + std::to_string(i + 1) + ".kex")), ioOk);
    std::string base64;
    cli::appendBase64(base64, bytesOf(p));
    EXPECT_EQ(o["record"], base64);
    EXPECT_EQ(o["name"], "Strážný " + std::to_string(i + 1));
    EXPECT_EQ(o["race"], (nlohmann::json{{"code", 1}, {"name", "Kudůk"}}));
    EXPECT_EQ(o["class"]["code"], p.povolani);
    EXPECT_EQ(o["class"]["name"], cp1250::decode(NazevPovolani(p.povolani)));
    EXPECT_EQ(o["level"], 8);
    EXPECT_EQ(o["experience"], p.zkusenost);
    EXPECT_EQ(o["hit_points"], p.zivoty);
    EXPECT_EQ(o["attributes"]["intelligence"]["value"], p.vlastnost(Inteligence).hodnota);
    EXPECT_EQ(o["attributes"]["charisma"]["bonus"], p.vlastnost(Charisma).bonus);
    EXPECT_EQ(o["alignment"]["code"], p.presvedceni);
    EXPECT_EQ(o["sex"], (nlohmann::json{{"code", 0}, {"name", "Mužské"}}));
    EXPECT_TRUE(o["vx"].is_number_integer());
  }
}

TEST(Base64, EncodesEveryTailLength) {
  // clang-format off
  const struct {
    std::string_view bytes;
    const char* text;
  } pripady[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
                 {"\xff\xfe\x00", "//4A"}};
  // clang-format on
  for (const auto& p : pripady) {
    std::string out = "x";
    cli::appendBase64(out, std::string(p.bytes.data(), p.bytes == "\xff\xfe\x00" ? 3 : p.bytes.size()));
    EXPECT_EQ(out, std::string("x") + p.text);
  }
}

// What a loaded file can bring in a name: quotes, backslashes, control characters, formula signs.
TEST_F(Kexgen, HostileNamesStayTextInCsvAndJson) {
  // clang-format off
  const struct {
    std::string bajty;  // Windows-1250
    std::string csv;    // the CSV field
  } pripady[] = {
      {"=1+1", "\"'=1+1\""},          {"+420", "\"'+420\""},       {"-2", "\"'-2\""},
      {"@SUM(A1)", "\"'@SUM(A1)\""},  {"a,\"b\"", "\"a,\"\"b\"\"\""}, {"\x8A\xE1rka", "Šárka"},
      {"line\r\nbreak", "\"line\r\nbreak\""}, {"tab\\\x01", "tab\\\x01"},
  };
  // clang-format on
  Args soubory{"show", "--format", "csv"};
  for (std::size_t i = 0; i < std::size(pripady); ++i) {
    TPostava p{};
    p.jmeno.assign(pripady[i].bajty);
    p.povolani = 5;  // no class: every row ends in ",?,?"
    const fs::path cesta = slozka / (std::to_string(i) + ".kex");
    writeBytes(cesta, bytesOf(p));
    soubory.push_back(cesta.string());
  }
  const auto csv = run(soubory);
  ASSERT_EQ(csv.status, 0) << csv.err;
  std::size_t od = csv.out.find("\r\n") + 2;
  for (const auto& p : pripady) {
    EXPECT_EQ(csv.out.substr(od, p.csv.size() + 1), p.csv + ",") << p.csv;
    od = csv.out.find(",?,?\r\n", od) + 6;
  }
  soubory[2] = "json";
  const auto json = nlohmann::json::parse(run(soubory).out);
  for (std::size_t i = 0; i < std::size(pripady); ++i) EXPECT_EQ(json[i]["name"], cp1250::decode(pripady[i].bajty));
}

TEST_F(Kexgen, RacesAndClassesByNameOrCode) {
  const auto reference = run({"new", "-r", "4", "-c", "2", "--seed", "1", "-f", "csv"});
  ASSERT_EQ(reference.status, 0);
  for (const auto& [rasa, povolani] :
       {std::pair{"Člověk", "Alchymista"}, {"clovek", "alchymista"}, {"ČLOVĚK", "ALCHYMISTA"}, {"4", "alchymista"}})
    EXPECT_EQ(run({"new", "-r", rasa, "-c", povolani, "--seed", "1", "-f", "csv"}).out, reference.out) << rasa;
}

TEST_F(Kexgen, TheSameSeedGivesTheSameBytesAndABatchNeverRepeatsItsDraws) {
  const Args sto = {"new", "-r", "elf", "-c", "kouzelnik", "-n", "100", "-f", "csv", "--seed", "2024"};
  const auto a = run(sto);
  EXPECT_EQ(run(sto).out, a.out);
  Args jinySeed = sto;
  jinySeed.back() = "2025";
  EXPECT_NE(run(jinySeed).out, a.out);
  // Rows re-seeded alike would be one character a hundred times.
  const auto radky = lines(a.out);
  EXPECT_GE(std::set<std::string>(radky.begin() + 1, radky.end()).size(), 95U);

  // Without --seed: a fresh seed, told with --verbose, which makes the batch again.
  const auto volna = run({"new", "-r", "elf", "-c", "3", "-n", "20", "-f", "csv", "--verbose"});
  ASSERT_EQ(volna.status, 0);
  ASSERT_EQ(volna.err.rfind("kexgen: seed ", 0), 0U) << volna.err;
  const std::string seed = volna.err.substr(13, volna.err.find('\n') - 13);
  EXPECT_EQ(run({"new", "-r", "elf", "-c", "3", "-n", "20", "-f", "csv", "--seed", seed}).out, volna.out);
  EXPECT_NE(run({"new", "-r", "elf", "-c", "3", "-n", "20", "-f", "csv"}).out, volna.out);
}

// A batch longer than the pieces it is handed to the system in, whichever way it goes out.
TEST_F(Kexgen, ALongBatchArrivesWholeAndInOrder) {
  const Args tisic = {"new", "-r", "elf", "-c", "kouzelnik", "-f", "jsonl", "--seed", "7", "-n"};
  const auto dlouha = run(with(tisic, {"3000"}));
  ASSERT_EQ(dlouha.status, 0) << dlouha.err;
  const auto radky = lines(dlouha.out);
  ASSERT_EQ(radky.size(), 3000U);
  for (const auto& radek : radky) ASSERT_TRUE(nlohmann::json::accept(radek)) << radek;
  // The same seed draws the same characters first, so a shorter batch is its beginning.
  const std::string sto = run(with(tisic, {"100"})).out;
  EXPECT_EQ(dlouha.out.substr(0, sto.size()), sto);
  const fs::path cil = slozka / "band.jsonl";
  ASSERT_EQ(run(with(tisic, {"3000", "-o", cil.string()})).status, 0);
  EXPECT_EQ(readBytes(cil), dlouha.out);
}

// Best of K at level 1 draws as K characters in a row do, so it must be the first of them with
// the highest VX.
TEST_F(Kexgen, BestOfKeepsTheFirstRollWithTheHighestVx) {
  for (const char* seed : {"1", "77", "31337"}) {
    const auto radky =
        lines(run({"new", "-r", "trpaslik", "-c", "zlodej", "-n", "12", "-f", "csv", "--seed", seed}).out);
    const auto vx = [](const std::string& radek) {
      return std::stoi(radek.substr(radek.rfind(',', radek.rfind(',') - 1) + 1));
    };
    const auto nejlepsi =
        std::max_element(radky.begin() + 1, radky.end(), [&](const auto& a, const auto& b) { return vx(a) < vx(b); });
    const auto best =
        lines(run({"new", "-r", "trpaslik", "-c", "zlodej", "--best-of", "12", "-f", "csv", "--seed", seed}).out);
    ASSERT_EQ(best.size(), 2U);
    EXPECT_EQ(best[1], *nejlepsi) << seed;
  }
}

TEST_F(Kexgen, OptionsReachTheRecord) {
  const auto json = nlohmann::json::parse(run({"new", "-r", "kroll", "-c", "valecnik", "--mode", "max", "--sex", "f",
                                               "--level", "6", "--specialisation", "2", "-f", "json"})
                                              .out);
  const auto& o = json[0];
  EXPECT_EQ(o["name"], "Bezejmenný");
  EXPECT_EQ(o["sex"]["code"], 1);
  EXPECT_EQ(o["class"]["name"], "Válečník-šermíř");
  EXPECT_EQ(o["level"], 6);
  EXPECT_EQ(o["attributes"]["strength"]["value"], 21);  // the maximum of a Kroll's Síla
  EXPECT_EQ(o["attributes"]["charisma"]["value"], 1);
  const auto min = nlohmann::json::parse(run({"new", "-r", "elf", "-c", "3", "--mode", "min", "-f", "json"}).out);
  EXPECT_EQ(min[0]["hit_points"], 4);  // the fewest any generation gives
}

TEST_F(Kexgen, ProbeReportsTheWindowsRange) {
  EXPECT_EQ(run({"probe", "-r", "hobit", "-c", "hranicar"}).out, "VX: -6 - 18\n");
  EXPECT_EQ(run({"probe", "-r", "Kroll", "-c", "Zloděj"}).out, "VX: -10 - 14\n");
  const auto vse = lines(run({"probe", "--all", "-f", "csv"}).out);
  ASSERT_EQ(vse.size(), 36U);
  EXPECT_EQ(vse[0], "race,class,vx_min,vx_max\r");
  EXPECT_NE(std::find(vse.begin(), vse.end(), "Kroll,Válečník,10,61\r"), vse.end());
  EXPECT_NE(std::find(vse.begin(), vse.end(), "Elf,Kouzelník,8,34\r"), vse.end());
  EXPECT_EQ(nlohmann::json::parse(run({"probe", "--all", "-f", "json"}).out).size(), 35U);
  EXPECT_EQ(lines(run({"probe", "--all"}).out).size(), 35U);
}

TEST_F(Kexgen, ShowReadsAnyRecordAndReportsTheFilesItCannot) {
  TPostava cizi{};  // codes the tables do not cover, as only a file brings them
  cizi.jmeno.assign("Cizinec");
  cizi.rasa = 7;
  cizi.povolani = 5;
  cizi.presvedceni = 0;
  cizi.pohlavi = 2;
  cizi.uroven = 40;
  writeBytes(slozka / "cizi.kex", bytesOf(cizi));
  writeBytes(slozka / "kratky.kex", std::string(507, 'x'));
  ASSERT_EQ(
      run({"new", "-r", "0", "-c", "0", "--seed", "3", "-f", "kex", "-o", (slozka / "dobry.kex").string()}).status, 0);
  TPostava dobry{};
  ASSERT_EQ(NactiPostavu(dobry, slozka / "dobry.kex"), ioOk);

  const auto r = run({"show", "--encoding", "cp1250", (slozka / "cizi.kex").string(), (slozka / "chybi.kex").string(),
                      (slozka / "kratky.kex").string(), (slozka / "dobry.kex").string()});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, TextExportu(cizi) + "\r\n" + TextExportu(dobry));
  EXPECT_EQ(r.err, "kexgen: " + (slozka / "chybi.kex").string() + ": File not found.\n" +
                       "kexgen: " + (slozka / "kratky.kex").string() + ": Read beyond end of file.\n");
  const auto csv = lines(run({"show", "-f", "csv", (slozka / "cizi.kex").string()}).out);
  EXPECT_EQ(csv[1], "Cizinec,?,?,40,0,0,nemá,0,0,0,0,0,0,0,0,0,0,?,?,?,?\r");
  EXPECT_EQ(run({"show", (slozka / "dobry.kex").string(), "-f", "kex"}).out, bytesOf(dobry));
}

// Any 508 bytes are a character: show never crashes on them and exits 0 (or 1 for a short file).
TEST_F(Kexgen, ShowSurvivesHostileRecords) {
  Args soubory;
  for (const auto& e : fs::directory_iterator(KEX_FUZZ_CORPUS)) soubory.push_back(e.path().string());
  std::mt19937 nahoda(508);
  for (int i = 0; i < 64; ++i) {
    std::string bajty(508, '\0');
    for (char& b : bajty) b = static_cast<char>(nahoda() % 4 == 0 ? 0xFF : nahoda());
    soubory.push_back((slozka / ("nahodny-" + std::to_string(i) + ".kex")).string());
    writeBytes(soubory.back(), bajty);
  }
  for (const std::string format : {"txt", "csv", "json", "jsonl"}) {
    const auto r = run(with({"show", "--format", format}, soubory));
    EXPECT_TRUE(r.status == 0 || r.status == 1) << format << ": " << r.status << r.err;
    if (format == "json") {
      EXPECT_TRUE(nlohmann::json::accept(r.out));
    }
    if (format == "jsonl") {
      for (const auto& l : lines(r.out)) EXPECT_TRUE(nlohmann::json::accept(l)) << l;
    }
  }
  const auto kex = run(with({"show", "--format", "kex", "-o", (slozka / "zpet/").string(), "--force"}, soubory));
  EXPECT_TRUE(kex.status == 0 || kex.status == 1) << kex.err;

  // Every record comes back whole from its base64, however much it differs from the one before.
  const Args nahodne(soubory.end() - 64, soubory.end());
  const auto jsonl = lines(run(with({"show", "--format", "jsonl"}, nahodne)).out);
  ASSERT_EQ(jsonl.size(), nahodne.size());
  for (std::size_t i = 0; i < nahodne.size(); ++i) {
    std::string base64;
    cli::appendBase64(base64, readBytes(nahodne[i]));
    EXPECT_EQ(nlohmann::json::parse(jsonl[i])["record"], base64) << nahodne[i];
  }
}

TEST_F(Kexgen, ExistingFilesAreReplacedOnlyWithForce) {
  const fs::path cil = slozka / "batch.csv";
  writeBytes(cil, "old");
  const Args args = {"new", "-r", "0", "-c", "0", "-n", "5", "-f", "csv", "--seed", "9", "-o", cil.string()};
  const auto odmitnuto = run(args);
  EXPECT_EQ(odmitnuto.status, 1);
  EXPECT_NE(odmitnuto.err.find(cil.string() + ": the file exists; --force"), std::string::npos) << odmitnuto.err;
  EXPECT_EQ(readBytes(cil), "old");
  EXPECT_EQ(run(with(args, {"--force"})).status, 0);
  EXPECT_EQ(readBytes(cil), run({"new", "-r", "0", "-c", "0", "-n", "5", "-f", "csv", "--seed", "9"}).out);
  EXPECT_EQ(listFolder(slozka), "batch.csv");

  // In a folder the first existing file stops the batch, and the message counts what was written.
  fs::create_directory(slozka / "band");
  writeBytes(slozka / "band/Strážný 3.kex", "old");
  const Args band = with(Batch, {"-f", "kex", "-o", (slozka / "band").string()});
  const auto stop = run(band);
  EXPECT_EQ(stop.status, 1);
  EXPECT_NE(stop.err.find("Strážný 3.kex: the file exists; --force replaces it. 2 files were written."),
            std::string::npos)
      << stop.err;
  EXPECT_EQ(readBytes(slozka / "band/Strážný 3.kex"), "old");
  EXPECT_EQ(run(with(band, {"--force"})).status, 0);
  EXPECT_EQ(readBytes(slozka / "band/Strážný 3.kex").size(), VelikostPostavy);
}

// A failure mid-batch leaves the files before it complete and nothing half-written.
TEST_F(Kexgen, AFailingFileMidBatchLeavesOnlyCompleteFiles) {
  fs::create_directories(slozka / "band/Strážný 2.kex");  // a folder where a file should go
  const auto r = run(with(Batch, {"-f", "kex", "-o", (slozka / "band/").string(), "--force"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "kexgen: " + (slozka / "band/Strážný 2.kex").string() + ": is a folder. 1 file was written.\n");
  EXPECT_EQ(listFolder(slozka / "band"), "Strážný 1.kex Strážný 2.kex");
  EXPECT_EQ(readBytes(slozka / "band/Strážný 1.kex").size(), VelikostPostavy);

  // A folder that cannot be written: no file at all, and no stray temporary file.
  fs::create_directory(slozka / "zavrena");
  const auto kod = testing::runUnprivileged(slozka, [&] {
    fs::permissions(slozka / "zavrena", fs::perms::owner_read | fs::perms::owner_exec);
    return testing::runKexgen(with(Batch, {"-f", "kex", "-o", (slozka / "zavrena/").string()}), slozka).status;
  });
  if (!kod) GTEST_SKIP() << "no unprivileged user to run as";
  EXPECT_EQ(*kod, 1);
  EXPECT_EQ(listFolder(slozka / "zavrena"), "");
}

// A long batch is spooled before it replaces its file; where the folder takes no new file, the
// spool goes elsewhere and the writable file is rewritten in place, as the window's save does.
TEST_F(Kexgen, AFileInAReadOnlyFolderIsReplacedInPlace) {
  fs::create_directory(slozka / "zavrena");
  writeBytes(slozka / "zavrena/batch.csv", "old");
  const Args args = {"new", "-r", "0", "-c", "0", "-n", "2000", "-f", "csv", "--seed", "9"};
  const auto kod = testing::runUnprivileged(slozka, [&] {
    fs::permissions(slozka / "zavrena", fs::perms::owner_read | fs::perms::owner_exec);
    return testing::runKexgen(with(args, {"-o", (slozka / "zavrena/batch.csv").string(), "--force"}), slozka).status;
  });
  if (!kod) GTEST_SKIP() << "no unprivileged user to run as";
  EXPECT_EQ(*kod, 0);
  EXPECT_EQ(readBytes(slozka / "zavrena/batch.csv"), run(args).out);
  EXPECT_EQ(listFolder(slozka / "zavrena"), "batch.csv");
}

TEST_F(Kexgen, FileNamesFromNamesStayInTheirFolder) {
  const auto r =
      run({"new", "-r", "0", "-c", "0", "-n", "2", "--name", "../{n}", "-f", "kex", "-o", (slozka / "out/").string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(listFolder(slozka / "out"), "_._1.kex _._2.kex");
  EXPECT_EQ(listFolder(slozka), "out");
  // Names without {n} get the number after them.
  ASSERT_EQ(
      run({"new", "-r", "0", "-c", "0", "-n", "2", "--name", "Šárka", "-f", "csv", "-o", (slozka / "sarky/").string()})
          .status,
      0);
  EXPECT_EQ(listFolder(slozka / "sarky"), "Šárka 1.csv Šárka 2.csv");
}

// What kexgen can see at the path names the cause, where the window's message for the code would not.
TEST_F(Kexgen, IoErrorsNameTheirCause) {
  ASSERT_EQ(::mkfifo((slozka / "fifo").c_str(), 0600), 0);
  const testing::LocalSocket zasuvka(slozka / "sock");
  ASSERT_TRUE(zasuvka.bound());
  writeBytes(slozka / "afile", "x");
  fs::create_directory(slozka / "dir");
  const std::string s = slozka.string() + "/";
  const Args jeden = {"new", "-r", "0", "-c", "0", "-f", "csv"};
  const struct {
    Args args;
    std::string zprava;
  } pripady[] = {
      {with(jeden, {"-o", s + "fifo", "--force"}), s + "fifo: no reader on the pipe."},
      {with(jeden, {"-o", s + "sock", "--force"}), s + "sock: is a socket, which takes no file."},
      {with(jeden, {"-o", s + "afile/"}), s + "afile/: is not a folder."},
      {with(jeden, {"-o", s + "afile/x.csv"}), s + "afile/x.csv: " + s + "afile is not a folder."},
      {with(jeden, {"-o", s + "afile/sub/x.csv"}), s + "afile/sub/x.csv: " + s + "afile is not a folder."},
      {{"show", s + "dir"}, s + "dir: is a folder."},
      {{"probe", "--all", "-o", s + "dir"}, s + "dir: is a folder\n"},
      {{"probe", "--all", "-o", s + "dir", "--force"}, s + "dir: is a folder."},
      {{"probe", "--all", "-o", s + "afile/x.csv"}, s + "afile/x.csv: " + s + "afile is not a folder."},
  };
  for (const auto& p : pripady) {
    const auto r = run(p.args);
    EXPECT_EQ(r.status, 1) << p.zprava;
    EXPECT_EQ(r.err.rfind("kexgen: " + p.zprava, 0), 0U) << r.err;
  }
  const auto zavreny = testing::runKexgenWithoutStandardOutput(jeden, slozka);
  EXPECT_EQ(zavreny.status, 1);
  EXPECT_EQ(zavreny.err, "kexgen: standard output is closed.\n");
}

// "-" is standard output for --output and standard input for show; an empty path is a usage error (above).
TEST_F(Kexgen, ADashIsAStandardStream) {
  const Args jeden = {"new", "-r", "2", "-c", "3", "--seed", "8", "-f", "csv"};
  const auto r = run(with(jeden, {"-o", "-"}));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, run(jeden).out);
  EXPECT_EQ(listFolder(slozka), "");

  ASSERT_EQ(run({"new", "-r", "2", "-c", "3", "--seed", "8", "-f", "kex", "-o", (slozka / "a.kex").string()}).status,
            0);
  const auto vstup = testing::runKexgenWithInput({"show", "-f", "csv", "-"}, slozka, slozka / "a.kex");
  EXPECT_EQ(vstup.status, 0) << vstup.err;
  EXPECT_EQ(vstup.out, run(jeden).out);
  writeBytes(slozka / "short", "xyz");
  const auto kratkyVstup = testing::runKexgenWithInput({"show", "-"}, slozka, slozka / "short");
  EXPECT_EQ(kratkyVstup.status, 1);
  EXPECT_EQ(kratkyVstup.err, "kexgen: standard input: Read beyond end of file.\n");
}

// Without --format the extension of --output names the format; any other extension keeps txt.
TEST_F(Kexgen, TheExtensionOfTheOutputGivesTheFormat) {
  const Args jeden = {"new", "-r", "5", "-c", "1", "--seed", "12"};
  for (const std::string format : {"txt", "csv", "json", "jsonl", "kex"}) {
    const fs::path cil = slozka / ("out." + format);
    ASSERT_EQ(run(with(jeden, {"-o", cil.string()})).status, 0) << format;
    EXPECT_EQ(readBytes(cil), run(with(jeden, {"-f", format})).out) << format;
  }
  const std::string txt = run(jeden).out;
  ASSERT_EQ(run(with(jeden, {"-o", (slozka / "OUT.JSON").string()})).status, 0);
  EXPECT_EQ(readBytes(slozka / "OUT.JSON"), run(with(jeden, {"-f", "json"})).out);
  ASSERT_EQ(run(with(jeden, {"-o", (slozka / "out.dat").string()})).status, 0);
  EXPECT_EQ(readBytes(slozka / "out.dat"), txt);
  ASSERT_EQ(run(with(jeden, {"-f", "txt", "-o", (slozka / "given.csv").string()})).status, 0);
  EXPECT_EQ(readBytes(slozka / "given.csv"), txt);
  ASSERT_EQ(run({"probe", "--all", "-o", (slozka / "probe.json").string()}).status, 0);
  EXPECT_EQ(readBytes(slozka / "probe.json"), run({"probe", "--all", "-f", "json"}).out);
}

TEST_F(Kexgen, VerboseNamesWhatWasWritten) {
  const fs::path json = slozka / "out.json";
  const auto novy = run({"new", "-r", "0", "-c", "0", "--seed", "4", "-o", json.string(), "-v"});
  EXPECT_EQ(novy.status, 0);
  EXPECT_EQ(novy.err, "kexgen: seed 4\nkexgen: wrote " + json.string() + "\n");
  ASSERT_EQ(run({"new", "-r", "0", "-c", "0", "-f", "kex", "-o", (slozka / "a.kex").string()}).status, 0);
  const fs::path csv = slozka / "x.csv";
  const auto show = run({"show", "-v", "-o", csv.string(), (slozka / "a.kex").string()});
  EXPECT_EQ(show.status, 0);
  EXPECT_EQ(show.err, "kexgen: wrote " + csv.string() + "\n");
  const auto slozkou = run({"show", "-v", "-f", "kex", "-o", (slozka / "b/").string(), (slozka / "a.kex").string()});
  EXPECT_EQ(slozkou.err, "kexgen: wrote " + (slozka / "b/Bezejmenný 1.kex").string() + "\n");
}

// A name from a file may hold what a terminal acts on (a new title, a cleared screen, a line
// break in the sheet): a terminal is shown it escaped, in every format; files and pipes get it as it is.
TEST_F(Kexgen, ATerminalIsShownControlCharactersEscaped) {
  TPostava p{};
  p.jmeno.assign("\x1b]0;PWNED\x07\x1b[2J\r\n\\\x90");
  writeBytes(slozka / "esc.kex", bytesOf(p));
  const std::string soubor = (slozka / "esc.kex").string();
  const auto radky = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };
  const auto bezRidicich = [](const std::string& text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
      const auto b = static_cast<unsigned char>(c);
      return (b < 0x20 && c != '\r' && c != '\n') || b == 0x7F;
    });
  };
  const std::string jmeno = R"(\033]0;PWNED\a\033[2J\r\n\\\220)";
  const struct {
    Args args;
    std::string ukazka;  // how the name is shown
    long radku;          // the output's lines
  } pripady[] = {
      {{"show", "--encoding", "utf-8", soubor}, "Jméno: " + jmeno + "\n", 13},
      {{"show", soubor}, "Jméno: " + jmeno + "\n", 13},
      {{"show", "--encoding", "cp1250", soubor}, cp1250::encode("Jméno: ") + jmeno + "\r\n", 13},
      {{"show", "-f", "csv", soubor}, "\r\n" + jmeno + ",", 2},
      {{"show", "-f", "json", soubor}, R"({"name":"\u001b]0;PWNED\u0007\u001b[2J\u000d\u000a\\\u0090")", 3},
      {{"show", "-f", "jsonl", soubor}, R"({"name":"\u001b]0;PWNED\u0007\u001b[2J\u000d\u000a\\\u0090")", 1},
  };
  for (const auto& c : pripady) {
    const auto r = testing::runKexgenOnTerminal(c.args, slozka);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(c.ukazka), std::string::npos) << r.out;
    EXPECT_EQ(radky(r.out), c.radku) << r.out;
    EXPECT_TRUE(bezRidicich(r.out)) << r.out;
    EXPECT_EQ(r.out.find("\xC2\x90"), std::string::npos) << r.out;  // U+0090, a C1 control
  }
  // JSON escaped so keeps its value.
  const auto json = nlohmann::json::parse(testing::runKexgenOnTerminal({"show", "-f", "json", soubor}, slozka).out);
  EXPECT_EQ(json[0]["name"], cp1250::decode(p.jmeno.text()));
  // A file name from a folder's listing, named in a message on a terminal.
  const auto chybi = testing::runKexgenOnTerminal({"show", (slozka / "\x1b[2J\xC2\x9B.kex").string()}, slozka, true);
  EXPECT_EQ(chybi.status, 1);
  EXPECT_NE(chybi.out.find("/\\033[2J\\302\\233.kex: File not found."), std::string::npos) << chybi.out;
  EXPECT_TRUE(bezRidicich(chybi.out)) << chybi.out;

  // A pipe gets the export's bytes, and the control characters as they are.
  EXPECT_EQ(run({"show", "--encoding", "cp1250", soubor}).out, TextExportu(p));
  EXPECT_NE(run({"show", "-f", "csv", soubor}).out.find("\"\x1b]0;PWNED\x07\x1b[2J\r\n\\\xC2\x90\""),
            std::string::npos);
}

}  // namespace
}  // namespace kex
