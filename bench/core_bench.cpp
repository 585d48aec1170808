// Timings of the rules core: one generation, one evaluation, a climb to level 36, one probe, the
// odds of one race and class.
#include <benchmark/benchmark.h>

#include "engine/generovani.h"
#include "engine/list_postavy.h"
#include "engine/rozmezi.h"
#include "engine/sance.h"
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

// The probe's range alone, without its caption.
void BM_ZmerRozmeziVX(benchmark::State& state) {
  SystemRandom nahoda;
  SystemDayClock hodiny;
  TPostava p = novaPostava(nahoda, hodiny);
  for (auto _ : state) benchmark::DoNotOptimize(ZmerRozmeziVX(p, nahoda, hodiny));
}
BENCHMARK(BM_ZmerRozmeziVX);

// Every VX of one race and class with the best of ten rolls: an Elf Kouzelník, as the probe's
// character, and the Člověk Alchymista, the roll of the most dice.
void BM_SanceHodu(benchmark::State& state) {
  const auto rasa = static_cast<std::uint8_t>(state.range(0));
  const auto povolani = static_cast<std::uint8_t>(state.range(1));
  for (auto _ : state) {
    const auto sance = SpoctiSance(rasa, povolani);
    benchmark::DoNotOptimize(NejlepsiZ(sance->vx, 10));
  }
}
BENCHMARK(BM_SanceHodu)->Args({Elf, Kouzelnik})->Args({Clovek, Alchymista});

}  // namespace
}  // namespace kex

BENCHMARK_MAIN();
