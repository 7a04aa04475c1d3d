#pragma once
#include "characters/ColorData.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "model/characters/generation/ColorData.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/characters/generation/GenerationTestSupport.h"
#include "support/ShippedPack.h"

namespace MiniGameTest {

// The shipped tables in a database of their own, loaded once per suite, so people are generated
// and coloured as in the game without disturbing suites that expect the empty one.
struct ShippedPeople {
    static void Load() {
        pack = new QOVA::SpreadsheetDatabase();
        loaded = QOVATest::LoadShippedPack(*pack);
    }
    static void Unload() {
        delete pack;
        pack = nullptr;
    }
    // Generation and colours read from the pack, with no cached picks from earlier tests.
    static void Use() {
        QOVA::Model::GenerationTable::UseDatabase(pack);
        GenerationTest::ForgetCaches();
        QOVA::Model::ColorData::Init();
        QOVA::ColorData::Clear();
        QOVA::ColorData::Init();
    }
    static void Forget() {
        QOVA::ColorData::Clear();
        QOVA::Model::GenerationTable::UseDatabase(nullptr);
        GenerationTest::ForgetCaches();
    }
    static inline QOVA::SpreadsheetDatabase* pack = nullptr;
    static inline bool loaded = false;
};

} // namespace MiniGameTest
