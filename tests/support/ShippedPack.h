#pragma once
#include <memory>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetDatabaseAddressLoader.h"
#include "platform/ContentIndex.h"
#include "platform/MainQueue.h"

namespace QOVATest {

// Loads the shipped content pack's tables the way the game does at start-up (asynchronous loads
// completed by draining the main-thread queue); false when loading did not finish.
inline bool LoadShippedPack(QOVA::SpreadsheetDatabase& db, int maxDrains = 600) {
    Platform::ContentIndex::Rescan();
    Platform::MainQueue::Clear();
    // The listener goes with this call: a database loaded again later must not write to this frame.
    auto finished = std::make_shared<bool>(false);
    const int listener = db.OnFinishedLoading.Add([finished] { *finished = true; });
    db.Initialise("SpreadsheetConfig", std::make_shared<QOVA::SpreadsheetDatabaseAddressLoader>());
    for (int drain = 0; drain < maxDrains && !*finished; ++drain) Platform::MainQueue::Drain();
    db.OnFinishedLoading.Remove(listener);
    return *finished;
}

// The shipped tables loaded once for the whole test program, for tests that only read them.
inline const QOVA::SpreadsheetDatabase& ShippedTables() {
    static QOVA::SpreadsheetDatabase* db = [] {
        auto* loaded = new QOVA::SpreadsheetDatabase();
        LoadShippedPack(*loaded);
        return loaded;
    }();
    return *db;
}

} // namespace QOVATest
