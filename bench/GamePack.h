#pragma once
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "model/characters/generation/ColorData.h"
#include "support/ShippedPack.h"

namespace QOVABench {

// The shipped pack in the game's own table database with the colour cache built, loaded once.
inline bool LoadGamePack() {
    static const bool loaded = [] {
        bool finished = QOVATest::LoadShippedPack(QOVA::SpreadsheetDatabase::Instance());
        QOVA::Model::ColorData::Init();
        return finished;
    }();
    return loaded;
}

} // namespace QOVABench
