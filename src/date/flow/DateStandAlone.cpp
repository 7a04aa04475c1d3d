/*
 * Fills the current game state with what a date screen needs when no earlier play has set it up.
 */
#include "date/flow/DateStandAlone.h"

#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/state/GameState.h"

namespace QOVA {

bool DateStandAlone::MakeMissingCouple(bool candidateToo) {
    const auto& state = Model::GameState::Current();
    if (!state) return false;
    // Each call makes a new person with an ID drawn from the state.
    auto make = [&state] {
        auto person = Model::Character::Create(state->GenerateID());
        Model::CharacterCreator::SetupRandomCharacter(*person, false);
        return person;
    };
    bool made = false;
    // People already present are kept, so a second call changes nothing and returns false.
    if (!state->Client()) {
        state->SetClient(make());
        made = true;
    }
    if (candidateToo && !state->Candidate()) {
        state->SetCandidate(make());
        made = true;
    }
    return made;
}

void DateStandAlone::StartDate() {
    // Does nothing without a game state.
    if (const auto& state = Model::GameState::Current()) state->StartDate(Model::DateVenue::British);
}

} // namespace QOVA
