#pragma once
// Game states over the shipped content pack for the lobby, black-book, date and game-state tests.
#include <memory>
#include <string>

#include "core/toolbox/RandomToolbox.h"
#include "model/characters/generation/GenerationTestSupport.h"
#include "model/state/GameState.h"

namespace StateTest {

class ShippedStateTest : public GenerationTest::ShippedPackTest {
protected:
    void SetUp() override {
        ShippedPackTest::SetUp();
        // A personality's affluence reads the game's own database.
        QOVA::SpreadsheetDatabase::Instance().RegisterTable(pack->GetTable("occupations"));
        VXToolbox::RandomToolbox::ResetSeed(4242, 0);
        state = std::make_shared<QOVA::Model::GameState>();
    }
    void TearDown() override {
        QOVA::Model::GameState::Set(nullptr);
        state.reset();
        ShippedPackTest::TearDown();
    }

    // A character of the game with a personality and the given role (none, client or candidate).
    std::shared_ptr<QOVA::Model::Character> Make(QOVA::Model::Gender gender, QOVA::Model::AttractedTo attraction,
                                                 QOVA::Model::Stereotype stereotype = QOVA::Model::Stereotype::Glam) {
        auto c = QOVA::Model::Character::Create(state->GenerateID());
        QOVA::Model::CharacterCreationParameters p;
        p.gender = gender;
        p.attractedTo = attraction;
        p.stereotype = stereotype;
        p.occupationAffluence = 1;
        QOVA::Model::CharacterCreator::SetupSpecificCharacter(*c, p, false);
        return c;
    }
    std::shared_ptr<QOVA::Model::Character>
    Candidate(QOVA::Model::Gender gender, QOVA::Model::AttractedTo attraction,
              QOVA::Model::Stereotype stereotype = QOVA::Model::Stereotype::Glam) {
        auto c = Make(gender, attraction, stereotype);
        c->AddGameStateData(false);
        return c;
    }

    // The first occupation of the shipped pack with that "Success".
    std::string OccupationWithAffluence(int affluence) {
        auto table = pack->GetTable("occupations");
        auto column = table->GetColumnIndexByName("Success");
        for (int r = 1; r < table->Length(); ++r)
            if (table->Item(r)[static_cast<size_t>(column)] == std::to_string(affluence)) return table->Item(r)[0];
        return {};
    }

    std::shared_ptr<QOVA::Model::GameState> state;
    GenerationTest::ModelLog log;
};

} // namespace StateTest
