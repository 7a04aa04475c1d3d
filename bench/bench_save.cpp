/*
 * Times saving and loading a large game: whole saves through files, the conversion steps one by
 * one, and a general JSON library on the same data for comparison. BigGame builds the game once
 * and every benchmark turns it into save data before its timed loop. Characters are generated from
 * the game's tables, so each benchmark loads the pack before asking for the game. The ones that go
 * through SaveHelper's files first point the data folder at a temporary one.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "GamePack.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/toolbox/RandomToolbox.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/characters/generation/ColorData.h"
#include "model/letters/LetterMatchedCouple.h"
#include "model/state/GameState.h"
#include "model/state/SaveData.h"
#include "model/state/SaveHelper.h"
#include "platform/DataFolder.h"
#include "platform/serialization/DataTreeJson.h"

namespace {

using namespace QOVA::Model;

// A game of 300 characters in the black book, each with a history of two dates with the client,
// and 60 matched-couple letters about them; saved in a folder of its own.
std::shared_ptr<GameState> BigGame() {
    // Built at the first call and then shared, so all the benchmarks measure the same game. The
    // seed is set inside, which makes the contents independent of which benchmark runs first.
    static const std::shared_ptr<GameState> game = [] {
        VXToolbox::RandomToolbox::ResetSeed(2024, 0);
        auto state = std::make_shared<GameState>();
        state->ClientDatingHistory = std::make_shared<ClientDatingHistory>();
        for (int i = 0; i < 300; ++i) {
            auto c = Character::Create(state->GenerateID());
            CharacterCreator::SetupRandomCharacter(*c, false);
            c->AddGameStateData(false);
            state->Lobby->CandidatesList.push_back(c);
            auto history = state->ClientDatingHistory->GetOrCreateHistoryWithCandidate(c->ID());
            history->CandidateGender = c->Gender;
            history->Dates.emplace_back(DateVenue::British, false);
            history->Dates.emplace_back(DateVenue::French, true);
        }
        const auto& people = state->Lobby->CandidatesList;
        for (int i = 0; i < 60; ++i) {
            auto couple = std::make_shared<MatchedCouple>();
            // Pairs neighbours in the list: letter 0 takes people 0 and 1, letter 59 takes 118 and
            // 119. The letters point at the same Character objects as the candidates list, so the
            // save holds references to shared people.
            couple->Client = people[static_cast<size_t>(2 * i)];
            couple->Candidate = people[static_cast<size_t>(2 * i + 1)];
            auto letter = std::make_shared<LetterMatchedCouple>();
            letter->GiftID = i % 7;
            letter->Seed = i;
            letter->MatchedCouple = couple;
            state->Letters.push_back(letter);
        }
        return state;
    }();
    return game;
}

// Redirects the persistent path once per process. It has to run before SaveHelper works out a
// path, or the slot would be written to whatever folder was set before.
void UseBenchFolder() {
    static const bool set = [] {
        auto folder = std::filesystem::temp_directory_path() / "qova_bench_save";
        std::filesystem::create_directories(folder);
        Platform::DataFolder::SetPersistentPath(folder.string());
        return true;
    }();
    (void)set;
}

void BM_SaveGame(benchmark::State& state) {
    if (!QOVABench::LoadGamePack()) {
        state.SkipWithError("the content pack did not load");
        return;
    }
    UseBenchFolder();
    // Made before the loop, so the timing covers SaveGame but not the gathering of the save data.
    auto data = SaveHelper::MakeSaveData(BigGame());
    for (auto _ : state)
        if (!SaveHelper::SaveGame("BenchSlot", *data, false)) state.SkipWithError("the save failed");
    // Read after the loop, from the file the last pass left behind, to set the time against the
    // size.
    state.counters["file_bytes"] = static_cast<double>(
        std::filesystem::file_size(SaveHelper::GetFullPath("BenchSlot", SaveHelper::SlotExtension)));
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

void BM_LoadGame(benchmark::State& state) {
    if (!QOVABench::LoadGamePack()) {
        state.SkipWithError("the content pack did not load");
        return;
    }
    UseBenchFolder();
    // Writes the slot itself, so this benchmark also works when it is selected alone and
    // BM_SaveGame has not run.
    SaveHelper::SaveGame("BenchSlot", *SaveHelper::MakeSaveData(BigGame()), false);
    for (auto _ : state) {
        // A new empty pointer for each pass, so releasing the previous game is part of the time.
        std::shared_ptr<SaveData> loaded;
        if (!SaveHelper::LoadGame("BenchSlot", loaded)) state.SkipWithError("the load failed");
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);

// The steps apart: model to tree, tree to bytes, bytes to tree, tree to model (argument 0 to 3).
void BM_SaveSteps(benchmark::State& state) {
    if (!QOVABench::LoadGamePack()) {
        state.SkipWithError("the content pack did not load");
        return;
    }
    auto data = SaveHelper::MakeSaveData(BigGame());
    // The tree and the bytes are prepared here so that each step has its input ready and can be
    // timed without the steps before it. No files are used, so the bench folder is not set.
    Platform::DataTree tree = Platform::DataTreeSerializer::ToTree(*data);
    std::vector<uint8_t> bytes = Platform::DataTreeBinaryPrinter::ToBinary(tree);
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0:
            benchmark::DoNotOptimize(Platform::DataTreeSerializer::ToTree(*data));
            break;
        case 1:
            benchmark::DoNotOptimize(Platform::DataTreeBinaryPrinter::ToBinary(tree));
            break;
        case 2: {
            Platform::DataTree back;
            Platform::DataTreeBinaryParser::Parse(bytes, back);
            benchmark::DoNotOptimize(back);
            break;
        }
        // Argument 3. A new SaveData is filled in each pass, and its destruction is timed with it.
        default: {
            SaveData loaded;
            Platform::DataTreeSerializer::DeserializeFresh(tree, loaded);
            benchmark::DoNotOptimize(loaded);
        }
        }
    }
}
BENCHMARK(BM_SaveSteps)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// A plain round trip of the same game with the project's JSON library, for the ratio: the game's
// tree as JSON text read into a document (0) and the document written as text (1).
void BM_JsonRoundTrip(benchmark::State& state) {
    if (!QOVABench::LoadGamePack()) {
        state.SkipWithError("the content pack did not load");
        return;
    }
    const std::string text = Platform::DataTreeJson::ToText(
        Platform::DataTreeSerializer::ToTree(*SaveHelper::MakeSaveData(BigGame())));
    // The same text for bench/json-peer.js, which times node's JSON.parse of it beside our load.
    {
        // The same folder that UseBenchFolder names, created here because this benchmark does not
        // call it.
        auto folder = std::filesystem::temp_directory_path() / "qova_bench_save";
        std::filesystem::create_directories(folder);
        // Binary mode writes the text byte for byte. The temporary stream closes at the end of the
        // statement, so the file is complete before the timing starts.
        std::ofstream(folder / "BenchSlot.json", std::ios::binary) << text;
    }
    // Only the writing case needs this document; parsing it beforehand keeps that cost out of the
    // dump timing.
    const nlohmann::json document = nlohmann::json::parse(text);
    for (auto _ : state) {
        if (state.range(0) == 0)
            benchmark::DoNotOptimize(nlohmann::json::parse(text));
        else
            benchmark::DoNotOptimize(document.dump());
    }
    // The size of the input text, which is the same for both arguments.
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_JsonRoundTrip)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
