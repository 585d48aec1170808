// kexgen odds, and kexgen's own rolls against the exact odds.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/system.h"
#include "engine/sance.h"
#include "files/soubor.h"
#include "model/konst.h"
#include "run_in_process.h"
#include "tests/support/folder_test.h"

namespace kex {
namespace {

using Args = std::vector<std::string>;

std::vector<std::vector<std::string>> csvRows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> cells;
    std::istringstream cellsIn(line);
    for (std::string cell; std::getline(cellsIn, cell, ',');) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

// round(part / whole) in millionths, as a decimal fraction.
std::string millionths(std::uint64_t part, std::uint64_t whole) {
  const std::uint64_t m = (part * 2'000'000 + whole) / (2 * whole);
  std::string digits = std::to_string(m % 1'000'000);
  return std::to_string(m / 1'000'000) + "." + std::string(6 - digits.size(), '0') + digits;
}

const RozlozeniHodu& hobitHranicar() {
  static const RozlozeniHodu vx = SpoctiSance(0, 1)->vx;  // six dice
  return vx;
}

TEST(KexgenOdds, ARollsRowsAreTheExactCountsAndTheirShares) {
  const RozlozeniHodu& vx = hobitHranicar();
  const auto r = testing::runInProcess({"odds", "-r", "hobit", "-c", "hranicar", "-f", "csv"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto rows = csvRows(r.out);
  ASSERT_EQ(rows.size(), 1 + 25U);  // VX -6 .. 18, as the probe's range
  EXPECT_EQ(rows[0], (std::vector<std::string>{"vx", "outcomes", "share", "share_below", "share_at_most"}));
  std::uint64_t pod = 0;
  for (std::int64_t v = -6; v <= 18; ++v) {
    const std::uint64_t pocet = vx.pocet(v);
    const std::vector<std::string> expected = {std::to_string(v), std::to_string(pocet), millionths(pocet, 46656),
                                               millionths(pod, 46656), millionths(pod + pocet, 46656)};
    EXPECT_EQ(rows[static_cast<std::size_t>(v + 7)], expected) << v;
    pod += pocet;
  }
  EXPECT_EQ(pod, 46656U);
}

TEST(KexgenOdds, TheBestOfKIsTheKthPowerOfEachCumulativeCount) {
  const RozlozeniHodu& vx = hobitHranicar();
  const auto r = testing::runInProcess({"odds", "-r", "0", "-c", "1", "--best-of", "3", "-f", "json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto o = nlohmann::json::parse(r.out);
  EXPECT_EQ(o["race"]["name"], "Hobit");
  EXPECT_EQ(o["best_of"], 3);
  const std::uint64_t celkem = 46656ULL * 46656 * 46656;
  EXPECT_EQ(o["outcomes"].get<std::uint64_t>(), celkem);
  ASSERT_EQ(o["rows"].size(), 25U);
  std::uint64_t naNejvys = 0;
  std::uint64_t predtim = 0;
  for (const auto& row : o["rows"]) {
    naNejvys += vx.pocet(row["vx"].get<std::int64_t>());
    const std::uint64_t ted = naNejvys * naNejvys * naNejvys;
    EXPECT_EQ(row["outcomes"].get<std::uint64_t>(), ted - predtim) << row;
    EXPECT_DOUBLE_EQ(row["share_at_most"].get<double>(), std::round(1e6 * static_cast<double>(ted) / celkem) / 1e6);
    predtim = ted;
  }
  EXPECT_EQ(predtim, celkem);
}

TEST(KexgenOdds, AllGivesEachPairsQuartilesWithinTheProbesRange) {
  const auto odds = csvRows(testing::runInProcess({"odds", "--all", "-f", "csv"}).out);
  const auto probe = csvRows(testing::runInProcess({"probe", "--all", "-f", "csv"}).out);
  ASSERT_EQ(odds.size(), 36U);
  ASSERT_EQ(probe.size(), 36U);
  EXPECT_EQ(odds[0],
            (std::vector<std::string>{"race", "class", "best_of", "vx_min", "vx_q1", "vx_median", "vx_q3", "vx_max"}));
  for (std::size_t i = 1; i < odds.size(); ++i) {
    ASSERT_EQ(odds[i].size(), 8U);
    EXPECT_EQ((std::vector<std::string>{odds[i][0], odds[i][1], odds[i][3], odds[i][7]}), probe[i]);
  }
  // Hobit Hraničář: at most 0 18.9 % of the outcomes, at most 1 26.8 %; at most 3 46.0 %, at most
  // 4 55.8 %; at most 6 73.8 %, at most 7 81.1 %.
  EXPECT_EQ(odds[2], (std::vector<std::string>{"Hobit", "Hraničář", "1", "-6", "1", "4", "7", "18"}));
  // The best of ten lifts every quartile but not the range.
  const auto best = csvRows(testing::runInProcess({"odds", "--all", "--best-of", "10", "-f", "csv"}).out);
  ASSERT_EQ(best.size(), 36U);
  EXPECT_EQ(best[2][3], "-6");
  EXPECT_EQ(best[2][7], "18");
  EXPECT_GT(std::stoi(best[2][5]), 4);
}

// kexgen's rolls of one pair against the exact odds, best of one and of three. Each VX value's
// count X of n characters is binomial; by Bernstein's inequality
// P(|X - np| >= t) <= 2 exp(-t^2 / (2 (np(1-p) + t/3))), and t below makes that at most 1e-8 for
// each of at most 100 values: a false alarm has a chance below 1e-6 (none with the fixed seed).
TEST(KexgenOdds, OneHundredThousandRollsFollowTheExactOdds) {
  constexpr std::uint64_t N = 100'000;
  const double L = std::log(2 / 1e-8);
  for (const std::uint64_t k : {1, 3}) {
    const auto r = testing::runInProcess({"new", "-r", "hobit", "-c", "hranicar", "--count", std::to_string(N),
                                          "--best-of", std::to_string(k), "--seed", "26", "--name", "x", "-f", "csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    const RozlozeniNejlepsiho presne = NejlepsiZ(hobitHranicar(), k);
    std::map<std::int64_t, std::uint64_t> videno;
    std::size_t radku = 0;
    for (const auto& row : csvRows(r.out)) {
      if (radku++ == 0) continue;
      ++videno[std::stoll(row.at(19))];
    }
    ASSERT_EQ(radku, N + 1);
    const double celkem = std::stod(presne.celkem.toString());
    for (std::int64_t v = presne.min(); v <= presne.max(); ++v) {
      const double p = std::stod(presne.pocet(v).toString()) / celkem;
      const double var = static_cast<double>(N) * p * (1 - p);
      const double t = L / 3 + std::sqrt(L * L / 9 + 2 * L * var);
      EXPECT_LE(std::abs(static_cast<double>(videno[v]) - static_cast<double>(N) * p), t)
          << "best of " << k << ", VX " << v;
    }
    EXPECT_GE(videno.begin()->first, presne.min());
    EXPECT_LE(videno.rbegin()->first, presne.max());
  }
}

class KexgenPercentile : public testing::FolderTest {};

// vx_percentile of characters of two races and classes in one run (a cache of the odds keyed
// wrong shows here), specialisations among them, and of a record no roll gives.
TEST_F(KexgenPercentile, IsTheCoresShareBelowInPercentOrNothing) {
  // Elf Kouzelník, Kroll Kouzelník (at level 10, specialised) and Elf Válečník: a race or a class
  // shared with another.
  const Args pairs[] = {{"-r", "elf", "-c", "3"}, {"-r", "kroll", "-c", "3", "-l", "10"}, {"-r", "elf", "-c", "0"}};
  std::vector<std::string> files;
  for (std::size_t i = 0; i < std::size(pairs); ++i) {
    const std::string folder = (slozka / std::to_string(i)).string() + "/";
    Args args = {"new", "-n", "3", "--seed", "1", "-f", "kex", "-o", folder};
    args.insert(args.end(), pairs[i].begin(), pairs[i].end());
    ASSERT_EQ(testing::runInProcess(args).status, 0);
    for (int n = 1; n <= 3; ++n) files.push_back(folder + "Bezejmenný " + std::to_string(n) + ".kex");
  }
  TPostava cizi{};
  ASSERT_EQ(NactiPostavu(cizi, cli::utf8Path(files[0])), ioOk);
  cizi.vlastnosti[0].bonus += 1;  // no roll gives this bonus with this value
  ASSERT_EQ(UlozPostavu(cizi, slozka / "cizi.kex"), ioOk);
  files.push_back((slozka / "cizi.kex").string());

  std::vector<std::string> expected;
  for (const std::string& f : files) {
    TPostava p{};
    ASSERT_EQ(NactiPostavu(p, cli::utf8Path(f)), ioOk) << f;
    const auto podily = PercentilPostavy(p);
    if (!podily) {
      expected.emplace_back();
      continue;
    }
    const std::uint64_t desetiny = (podily->pod * 2000 + podily->celkem) / (2 * podily->celkem);
    expected.push_back(std::to_string(desetiny / 10) + "." + std::to_string(desetiny % 10));
  }
  EXPECT_EQ(expected.back(), "");

  Args show = {"show", "-f", "json"};
  show.insert(show.end(), files.begin(), files.end());
  const auto json = testing::runInProcess(show);
  ASSERT_EQ(json.status, 0) << json.err;
  const auto objects = nlohmann::json::parse(json.out);
  ASSERT_EQ(objects.size(), files.size());
  show[2] = "csv";
  const auto csv = csvRows(testing::runInProcess(show).out);
  ASSERT_EQ(csv.size(), files.size() + 1);
  EXPECT_EQ(csv[0].back(), "vx_percentile");
  std::istringstream lines(json.out);
  std::string line;
  std::getline(lines, line);  // [
  for (std::size_t i = 0; i < files.size(); ++i) {
    // The last key, as a number with one decimal.
    std::getline(lines, line);
    const std::string last = "\"vx_percentile\":" + (expected[i].empty() ? "null" : expected[i]) + "}";
    EXPECT_EQ(line.substr(0, line.rfind('}') + 1).ends_with(last), true) << line;
    EXPECT_EQ(csv[i + 1].size() == 22 ? csv[i + 1][21] : "", expected[i]) << files[i];
  }
}

}  // namespace
}  // namespace kex
