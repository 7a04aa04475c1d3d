/*
 * Runs the data start-up to its end and checks that the colour cache then holds colours from the
 * shipped tables. One test begins with a cleared cache, the other with a cache initialised against
 * an empty database. Both rescan the content index first, then initialise a manager and run frames
 * until it reports ready. The cache is static state, so each test clears it before and after its
 * work.
 */
#include <gtest/gtest.h>

#include "characters/ColorData.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "model/characters/generation/GenerationTable.h"
#include "platform/ContentIndex.h"
#include "shell/OrvaDataSystemsManager.h"
#include "support/LogCapture.h"

namespace DataStartUpColoursTests {

using DataStartUpColours = EngineTest::EngineFixture;

// The rigs colour themselves from the cache, so the start-up must fill it from the shipped tables.
TEST_F(DataStartUpColours, TheColourCacheIsFilledOnceTheDataAreReady) {
    QOVATest::LogCapture log;
    QOVA::ColorData::Clear();
    Platform::ContentIndex::Rescan();
    auto* manager = Engine::GameObject::Create("Data", nullptr)->AddComponent<QOVA::OrvaDataSystemsManager>();
    manager->Initialise();
    ASSERT_TRUE(app.RunUntil([&] { return manager->AllSystemsInitialised(); }, 600));
    EXPECT_TRUE(QOVA::ColorData::IsInitialised());
    // This colour is what the lookup answers when the tables gave it nothing, as the next test
    // shows, so any other value proves that a row was read.
    EXPECT_NE(QOVA::ColorData::GetColor("skin_colour", 1), (Platform::Color{1, 0, 1, 1}));
    EXPECT_FALSE(QOVA::ColorData::GetClothesColorDataArray("hats_clothes_colors").empty());
    QOVA::ColorData::Clear();
}

TEST_F(DataStartUpColours, ACacheFilledBeforeTheTablesWereInIsFilledAgain) {
    QOVATest::LogCapture log;
    QOVA::SpreadsheetDatabase nothing;
    QOVA::Model::GenerationTable::UseDatabase(&nothing);
    QOVA::ColorData::Clear();
    QOVA::ColorData::Init();
    // The pointer to the local database is taken back before the start-up runs, so that the cache
    // is not built from the empty one again.
    QOVA::Model::GenerationTable::UseDatabase(nullptr);
    ASSERT_TRUE(QOVA::ColorData::IsInitialised());
    // Initialised and still without colours: IsInitialised alone cannot tell this cache from a
    // filled one.
    ASSERT_EQ(QOVA::ColorData::GetColor("skin_colour", 1), (Platform::Color{1, 0, 1, 1}));

    Platform::ContentIndex::Rescan();
    auto* manager = Engine::GameObject::Create("Data", nullptr)->AddComponent<QOVA::OrvaDataSystemsManager>();
    manager->Initialise();
    ASSERT_TRUE(app.RunUntil([&] { return manager->AllSystemsInitialised(); }, 600));
    EXPECT_NE(QOVA::ColorData::GetColor("skin_colour", 1), (Platform::Color{1, 0, 1, 1}));
    EXPECT_FALSE(QOVA::ColorData::GetClothesColorDataArray("hats_clothes_colors").empty());
    QOVA::ColorData::Clear();
}

} // namespace DataStartUpColoursTests
