// Text lookup and "@" symbol expansion, the work every line of dialogue goes through.
#include <benchmark/benchmark.h>

#include "model/text/GameText.h"

using namespace QOVA::Model;

namespace {

// GameText keeps its state in static storage and the library may call a benchmark function several
// times, so each call starts again from a reset.
void Setup() {
    GameText::Reset();
    auto strings = std::make_shared<GameTextStrings>(GameLanguage::English);
    for (int i = 0; i < 20000; ++i)
        strings->AddString("#line" + std::to_string(i), "Plain line number " + std::to_string(i));
    // "@Client" is also the start of "@ClientHobby1", so the expansion has to tell a symbol from a
    // longer one sharing its prefix.
    strings->AddString("#templated", "@Client thinks @Candidate likes @ClientHobby1. @Candidate agrees with @Client!");
    GameText::SetStrings(strings);
    GameText::AddLocalisedStringForSymbol("@Client", "Ann");
    GameText::AddLocalisedStringForSymbol("@Candidate", "Bo");
    GameText::AddLocalisedStringForSymbol("@ClientHobby1", "fishing");
    for (int i = 0; i < 60; ++i) GameText::AddLocalisedStringForSymbol("@Other" + std::to_string(i), "x");
}

void BM_LookupPlain(benchmark::State& state) {
    Setup();
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GameText::GetString("#line" + std::to_string(i)));
        // Wraps at the number of plain lines added in Setup, so each key looked up exists; the two
        // figures must change together.
        i = (i + 1) % 20000;
    }
}
BENCHMARK(BM_LookupPlain);

void BM_ExpandTemplated(benchmark::State& state) {
    Setup();
    for (auto _ : state) benchmark::DoNotOptimize(GameText::GetStringAndReplaceSymbols("#templated"));
}
BENCHMARK(BM_ExpandTemplated);

} // namespace

BENCHMARK_MAIN();
