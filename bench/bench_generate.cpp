/*
 * Measures how fast random characters are generated from the game's tables. The pack is loaded
 * first, and the benchmark is skipped if that fails. Each pass creates a character and sets it up,
 * so creation and destruction are timed along with the generation.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "GamePack.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetDatabaseAddressLoader.h"
#include "core/toolbox/RandomToolbox.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/characters/generation/ColorData.h"
#include "platform/ContentIndex.h"
#include "platform/MainQueue.h"

namespace {

// Random characters: whole clients and candidates (argument 0), or simple characters without a
// personality, as the staff creators make them (argument 1).
void BM_GenerateCharacters(benchmark::State& state) {
    if (!QOVABench::LoadGamePack()) {
        state.SkipWithError("the content pack did not load");
        return;
    }
    bool simple = state.range(0) == 1;
    // The same seed at every start makes each run draw the same sequence of characters, which
    // keeps runs comparable.
    VXToolbox::RandomToolbox::ResetSeed(12345, 0);
    // Counts up so that no two characters of a run share an id.
    std::int32_t id = 1;
    for (auto _ : state) {
        auto character = QOVA::Model::Character::Create(id++);
        QOVA::Model::CharacterCreator::SetupRandomCharacter(*character, simple);
        benchmark::DoNotOptimize(character);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["characters_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GenerateCharacters)->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
