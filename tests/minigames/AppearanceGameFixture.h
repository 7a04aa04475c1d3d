/*
 * Loads the generation tables once per suite and points the game's global generators, colours and
 * texts at them for each test. SetUp builds on the base fixture, and TearDown detaches the globals
 * again before the base is taken down, so nothing still refers to the tables when the suite
 * deletes them.
 */
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "support/ShippedTexts.h"
#include "support/screen/ScreenCheck.h"
#include "characters/ColorData.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/render/RenderTexture.h"
#include "minigames/MiniGameFixture.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/characters/generation/ColorData.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "support/ShippedPack.h"

namespace MiniGameTest {

// The look games on a headless screen with the shipped tables, so people are generated and
// dressed as in the game; texts the test names are registered per test.
class AppearanceGameFixture : public MiniGameFixture {
protected:
    // A database of its own, so suites that expect the game's empty one are not disturbed.
    static void SetUpTestSuite() {
        pack = new QOVA::SpreadsheetDatabase();
        // The result is kept, not asserted here, and each SetUp checks it, so every test reports a
        // failed load.
        packLoaded = QOVATest::LoadShippedPack(*pack);
    }
    static void TearDownTestSuite() {
        delete pack;
        pack = nullptr;
    }
    int ScreenWidth() const override { return 960; }
    void SetUp() override {
        MiniGameFixture::SetUp();
        ASSERT_TRUE(packLoaded) << "the shipped tables did not load";
        QOVA::Model::GenerationTable::UseDatabase(pack);
        // Probabilities cached from another database would be wrong for this one, so the cache is
        // emptied at each switch, here and in TearDown.
        QOVA::Model::CharacterCreator::ClearCachedProbabilities();
        QOVA::Model::ColorData::Init();
        QOVA::ColorData::Clear();
        QOVA::ColorData::Init();
        strings = QOVATest::ShippedStrings();
        QOVA::Model::GameText::SetStrings(strings);
        // A fixed seed gives each test the same random sequence, whichever tests ran before it.
        VXToolbox::RandomToolbox::ResetSeed(4242, 0);
    }
    void TearDown() override {
        QOVA::Model::GameText::SetStrings(nullptr);
        QOVA::ColorData::Clear();
        QOVA::Model::GenerationTable::UseDatabase(nullptr);
        QOVA::Model::CharacterCreator::ClearCachedProbabilities();
        MiniGameFixture::TearDown();
    }

    std::shared_ptr<QOVA::Model::Character> RandomPerson(std::int32_t id, bool simple = false) {
        auto person = QOVA::Model::Character::Create(id);
        QOVA::Model::CharacterCreator::SetupRandomCharacter(*person, simple);
        return person;
    }
    void Shot(const std::string& name) {
        // A frame is run first so that the picture shows changes made just before the call.
        app.RunFrame();
        QOVATest::Screen::Shot(name);
    }

    // Made anew for each test, so texts a test adds do not reach the next one.
    std::shared_ptr<QOVA::Model::GameTextStrings> strings;
    static inline QOVA::SpreadsheetDatabase* pack = nullptr;
    static inline bool packLoaded = false;
};

} // namespace MiniGameTest
