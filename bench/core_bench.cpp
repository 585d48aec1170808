// Timings of the rules core: one generation, one evaluation, a climb to level 36, one probe.
#include <benchmark/benchmark.h>

#include "engine/generovani.h"
#include "engine/list_postavy.h"
#include "engine/rozmezi.h"
#include "engine/uroven.h"
#include "model/konst.h"

namespace kex {
namespace {

TPostava novaPostava(SystemRandom& nahoda, const DayClock& hodiny) {
  TPostava p{};
  NovaPostava(p, Elf, Kouzelnik, nahoda, hodiny);
  return p;
}

void BM_Generovani(benchmark::State& state) {
  SystemRandom nahoda;
  SystemDayClock hodiny;
  TPostava p = novaPostava(nahoda, hodiny);
  for (auto _ : state) {
    OpakujHod(p, nahoda, hodiny);
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_Generovani);

// The two parts of every generation's re-seed: reading the time of day, seeding the generator.
void BM_DayClock(benchmark::State& state) {
  SystemDayClock hodiny;
  for (auto _ : state) benchmark::DoNotOptimize(hodiny.msSinceMidnightUtc());
}
BENCHMARK(BM_DayClock);

void BM_Reseed(benchmark::State& state) {
  SystemRandom nahoda;
  std::uint32_t seed = 0;
  for (auto _ : state) {
    nahoda.reseed(++seed);
    benchmark::DoNotOptimize(nahoda);
  }
}
BENCHMARK(BM_Reseed);

void BM_ZobrazPostavu(benchmark::State& state) {
  SystemRandom nahoda;
  SystemDayClock hodiny;
  const TPostava p = novaPostava(nahoda, hodiny);
  for (auto _ : state) benchmark::DoNotOptimize(ZobrazPostavu(p, 1, true));
}
BENCHMARK(BM_ZobrazPostavu);

// 35 steps from level 1 to 36 per iteration.
void BM_ZvysUroven1az36(benchmark::State& state) {
  SystemRandom nahoda;
  SystemDayClock hodiny;
  const TPostava start = novaPostava(nahoda, hodiny);
  const OtazkaSpecializace prvni = [](std::string_view, std::string_view) { return Specializace::Prvni; };
  for (auto _ : state) {
    TPostava p = start;
    for (int l = 2; l <= NejvyssiUroven; ++l) ZvysUroven(p, nahoda, prvni);
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_ZvysUroven1az36);

void BM_ZjistiRozmeziVX(benchmark::State& state) {
  SystemRandom nahoda;
  SystemDayClock hodiny;
  TPostava p = novaPostava(nahoda, hodiny);
  for (auto _ : state) benchmark::DoNotOptimize(ZjistiRozmeziVX(p, nahoda, hodiny));
}
BENCHMARK(BM_ZjistiRozmeziVX);

}  // namespace
}  // namespace kex

BENCHMARK_MAIN();
