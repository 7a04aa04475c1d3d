/*
 * Measures two matchmaking jobs on generated people: filling and sorting a client's view of the
 * black book, and scoring every client against every candidate. Both load the pack, fix the random
 * seed and build their people in a fresh GameState before the timing starts. Generate makes the
 * people with a chosen gender and attraction, which decides who can suit whom.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "GamePack.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetDatabaseAddressLoader.h"
#include "core/toolbox/RandomToolbox.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/characters/generation/ColorData.h"
#include "model/matchmaking/CharacterMatcher.h"
#include "model/matchmaking/ClientCandidatesListCreator.h"
#include "model/state/GameState.h"
#include "platform/ContentIndex.h"
#include "platform/MainQueue.h"

namespace {

using namespace QOVA::Model;

// Randomises all the parameters first and then overwrites the two that matter; in the other order
// the random values would replace the requested ones. Ids come from the game passed in, so people
// made for one game do not clash.
std::shared_ptr<Character> Generate(GameState& game, Gender gender, AttractedTo attraction) {
    auto c = Character::Create(game.GenerateID());
    CharacterCreationParameters p;
    p.RandomiseAll();
    p.gender = gender;
    p.attractedTo = attraction;
    CharacterCreator::SetupSpecificCharacter(*c, p, false);
    c->AddGameStateData(false);
    return c;
}

// A black book of 500 people, none of them for this client: twelve candidates are made (three
// pages) and the client's view of the book is sorted.
void BM_FillBlackBook(benchmark::State& state) {
    if (!QOVABench::LoadGamePack()) {
        state.SkipWithError("the content pack did not load");
        return;
    }
    VXToolbox::RandomToolbox::ResetSeed(2024, 0);
    GameState game;
    game.Progression.NumBlackBookPages = 3;
    // The client is a man attracted to women and the 500 others are women attracted to women, so
    // no one in the book fits him and the update has to make new candidates.
    auto client = Generate(game, Gender::Male, AttractedTo::Women);
    std::vector<std::shared_ptr<Character>> others;
    for (int i = 0; i < 500; ++i) others.push_back(Generate(game, Gender::Female, AttractedTo::Women));
    ClientCandidatesListCreator::List view;
    for (auto _ : state) {
        state.PauseTiming();
        // Puts the book back to the same 500 people, since the update adds to it; otherwise each
        // pass would start with a longer list than the last. The copy is made with the clock
        // paused.
        game.Lobby->CandidatesList = others;
        state.ResumeTiming();
        game.Lobby->UpdateCandidatesListForClient(*client);
        ClientCandidatesListCreator::GetSortedCandidatesListForClient(*client, game, view);
        benchmark::DoNotOptimize(view.data());
    }
    state.counters["books_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                            benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FillBlackBook)->Unit(benchmark::kMillisecond);

// 100 clients against 100 candidates: 10,000 two-way match scores per iteration.
void BM_ScorePairs(benchmark::State& state) {
    if (!QOVABench::LoadGamePack()) {
        state.SkipWithError("the content pack did not load");
        return;
    }
    VXToolbox::RandomToolbox::ResetSeed(99, 0);
    GameState game;
    std::vector<std::shared_ptr<Character>> clients, candidates;
    for (int i = 0; i < 100; ++i) {
        // Women attracted to men against men attracted to women, so gender and attraction agree in
        // both directions for every pair.
        clients.push_back(Generate(game, Gender::Female, AttractedTo::Men));
        candidates.push_back(Generate(game, Gender::Male, AttractedTo::Women));
    }
    CharacterMatcher matcher;
    for (auto _ : state) {
        for (auto& client : clients)
            for (auto& candidate : candidates) {
                // One matcher serves all the pairs, so its result has to be read before the next
                // call.
                matcher.MatchCharacters(*client, *candidate, &game);
                benchmark::DoNotOptimize(matcher.Character1.TotalMatchScore);
            }
    }
    // 10,000 is 100 clients times 100 candidates; it has to change with the loop that makes them.
    state.SetItemsProcessed(state.iterations() * 10000);
    state.counters["pairs_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()) * 10000,
                                                            benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ScorePairs)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
