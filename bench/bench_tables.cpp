/*
 * Measures how fast spreadsheet tables are read, from splitting single CSV lines, through parsing
 * a whole CSV or JSON table, up to loading the database from the content pack. The parsing cases
 * share generated texts that are built on first use and kept for the whole program, the JSON one
 * being derived from the CSV one. Each case fetches its text before its timed loop, so generation
 * is not counted.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "core/spreadsheet/CSVHelper.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetDatabaseAddressLoader.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "platform/ContentIndex.h"
#include "platform/Log.h"
#include "platform/MainQueue.h"

namespace {

constexpr size_t TargetBytes = 5 * 1024 * 1024;

// A design-table-like CSV: short keys, numbers, a quoted text with a comma, some empty cells.
const std::string& BigCsv() {
    static const std::string text = [] {
        std::string t = "key,name,weight,price,tags,description,flag,extra\n";
        for (int row = 0; t.size() < TargetBytes; ++row) {
            // Row 100 gives item_100, Name 3, 0, 300, an empty cell, the quoted text, TRUE and a
            // last empty cell: eight fields, matching the header.
            t += "item_" + std::to_string(row) + ",Name " + std::to_string(row % 97) + "," + std::to_string(row % 10) +
                 "," + std::to_string(row * 3 % 1000) + ",,\"soft, warm\",TRUE,\n";
        }
        return t;
    }();
    return text;
}

const std::string& BigJson() {
    static const std::string text = [] {
        QOVA::SpreadsheetTable table;
        table.name = "big";
        table.arrayData = QOVA::CSVHelper::LoadCSVFileAs2DArray(BigCsv());
        // Trim to about the same size as the CSV once written as JSON.
        table.arrayData.resize(table.arrayData.size() * 6 / 10);
        // The dictionary has to be created before it is dereferenced, and the weights are filled
        // after the trim so that there is one for each remaining row.
        table.intDataColumnsDict.emplace();
        auto& weights = (*table.intDataColumnsDict)["weight"];
        for (size_t i = 0; i < table.arrayData.size(); ++i) weights.push_back(static_cast<int>(i % 10));
        return table.ToJson();
    }();
    return text;
}

void BM_CsvSplitLines(benchmark::State& state) {
    const auto& text = BigCsv();
    QOVA::CSVHelper::Row fields;
    for (auto _ : state) {
        size_t pos = 0;
        while (pos < text.size()) {
            // Cutting at every line break is valid only because no quoted cell in the generated
            // text contains one. Without a final break, end becomes the text size and pos steps
            // past it, which ends the loop.
            size_t end = text.find('\n', pos);
            if (end == std::string::npos) end = text.size();
            fields.clear();
            QOVA::CSVHelper::SplitCsvLineFast(std::string_view(text).substr(pos, end - pos), fields);
            benchmark::DoNotOptimize(fields.data());
            pos = end + 1;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CsvSplitLines)->Unit(benchmark::kMillisecond);

void BM_CsvTableParse(benchmark::State& state) {
    const auto& text = BigCsv();
    for (auto _ : state) {
        auto table = QOVA::SpreadsheetTable::FromText(text);
        benchmark::DoNotOptimize(table.arrayData.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CsvTableParse)->Unit(benchmark::kMillisecond);

void BM_JsonTableParse(benchmark::State& state) {
    const auto& text = BigJson();
    for (auto _ : state) {
        auto table = QOVA::SpreadsheetTable::FromText(text);
        benchmark::DoNotOptimize(table.arrayData.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonTableParse)->Unit(benchmark::kMillisecond);

// The start-up load of every table of the content pack, as the game does it.
void BM_ContentPackLoad(benchmark::State& state) {
    Platform::Log::SetEchoToStderr(false);
    // Done once, ahead of the timed loop, so the scan is not part of the load time.
    Platform::ContentIndex::Rescan();
    for (auto _ : state) {
        QOVA::SpreadsheetDatabase db;
        bool finished = false;
        // Registered before Initialise so that a load finishing within that call is noticed too.
        db.OnFinishedLoading.Add([&] { finished = true; });
        db.Initialise("SpreadsheetConfig", std::make_shared<QOVA::SpreadsheetDatabaseAddressLoader>());
        // Draining the queue here takes the place of the game's frames. It stops as soon as the
        // callback fires, and after 1000 rounds at the latest, so a load that never reports cannot
        // hang the run.
        for (int frame = 0; frame < 1000 && !finished; ++frame) Platform::MainQueue::Drain();
        benchmark::DoNotOptimize(finished);
    }
}
BENCHMARK(BM_ContentPackLoad)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
