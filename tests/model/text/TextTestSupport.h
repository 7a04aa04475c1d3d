/*
 * Gives text tests a fixture that resets the static text service around each test and helpers that
 * fill it. Rows become a string table, SetEnglish and SetTranslation make that table current, and
 * the lookups tell the subject provider where to find characters. A derived fixture with its own
 * SetUp has to call this one, or its tests start without the reset.
 */
#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "ModelLogCapture.h"
#include "model/characters/Character.h"
#include "model/text/GameText.h"
#include "model/text/GameTextSubjectProvider.h"

namespace QOVATest {

// Every text test starts and ends with the text service as the game starts it.
class TextTestBase : public ::testing::Test {
protected:
    using Rows = std::initializer_list<std::pair<const char*, const char*>>;

    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }

    static void ResetAll() {
        QOVA::Model::GameText::Reset();
        QOVA::Model::GameTextSubjectProvider::SetGameStateLookups({});
    }

    // Only builds the table; the text service does not see it until SetStrings is called.
    static std::shared_ptr<QOVA::Model::GameTextStrings> Table(QOVA::Model::GameLanguage language, Rows rows) {
        auto table = std::make_shared<QOVA::Model::GameTextStrings>(language);
        for (auto& [key, text] : rows) table->AddString(key, text);
        return table;
    }
    static std::shared_ptr<QOVA::Model::GameTextStrings> SetEnglish(Rows rows) {
        auto table = Table(QOVA::Model::GameLanguage::English, rows);
        QOVA::Model::GameText::SetStrings(table);
        return table;
    }
    static std::shared_ptr<QOVA::Model::GameTextStrings> SetTranslation(QOVA::Model::GameLanguage language, Rows rows) {
        auto table = Table(language, rows);
        QOVA::Model::GameText::SetStrings(table);
        return table;
    }

    static std::shared_ptr<QOVA::Model::Character> MakeCharacter(QOVA::Model::Gender gender) {
        auto character = QOVA::Model::Character::Create(1);
        character->Gender = gender;
        return character;
    }

    // Fill the lookups first, then call ApplyLookups() to hand them to the provider.
    QOVA::Model::GameTextSubjectProvider::GameStateLookups& Lookups() { return _lookups; }
    void ApplyLookups() { QOVA::Model::GameTextSubjectProvider::SetGameStateLookups(_lookups); }

    // Lives from before SetUp until after TearDown, so it spans the whole test.
    ModelLogCapture log;

private:
    QOVA::Model::GameTextSubjectProvider::GameStateLookups _lookups;
};

} // namespace QOVATest
