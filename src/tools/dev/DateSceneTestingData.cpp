/*
 * Writes test values straight into the current game state so that a date can be tried under chosen
 * conditions. Run changes a game that already exists, one override flag at a time, while
 * SetupGameStateForDebugVenue fills in the people and starts a date. Both do nothing without a
 * current game.
 */
#include "tools/dev/DateSceneTestingData.h"

#include <fmt/format.h>

#include "core/helpers/DelayedCall.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/state/GameState.h"
#include "platform/Log.h"

namespace QOVA::Tools {

int DateSceneTestingData::FakeItemCountForRating(int rating) {
    // Ratings outside the scale are held to its ends: -1 gives 0 and 9 gives 6.
    if (rating <= 0) return 0;
    if (rating >= 5) return 6;
    return rating;
}

void DateSceneTestingData::Run() {
    const auto& state = Model::GameState::Current();
    if (!state) return;
    // A running date carries its own info; before one starts, the info on the state is used.
    auto preDate = state->Date ? state->Date->PreDateInfo : state->PreDateInfo;
    if (_overrideGift && !_giftKey.empty() && preDate) preDate->SelectedGiftID = _giftKey;
    if (_overrideMakeoverRating && preDate) {
        preDate->AppearanceChanges.clear();
        for (int i = 0; i < FakeItemCountForRating(_makeoverRating); ++i)
            preDate->AppearanceChanges.push_back(fmt::format(fmt::runtime(FakeItemFormat), i));
    }
    auto history = state->CurrentClientCandidateHistory();
    if (_overrideIsFirstDate && history) {
        auto& dates = history->Dates;
        // A first date means exactly one entry, so a history of three is cut to its first.
        // Otherwise the history is padded to at least two, and longer ones stay whole.
        if (_isFirstDate) {
            if (dates.empty()) dates.emplace_back();
            dates.resize(1);
        } else {
            while (dates.size() < 2) dates.emplace_back();
        }
    }
    if (_overrideChemistry && _numChemistryPoints > 0 && history && state->Progression.DateChemistryUnlocked) {
        // One point a second, so the gauge shows each one arrive.
        std::weak_ptr<Model::ClientDatingHistoryWithCandidate> weakHistory = history;
        // Three points fire after 0, 1 and 2 seconds. The game may have changed by then, so each
        // call locks the weak pointer and asks for the current state again.
        for (int n = 0; n < _numChemistryPoints; ++n)
            DelayedCall::AfterSeconds(static_cast<float>(n), [weakHistory] {
                auto h = weakHistory.lock();
                const auto& current = Model::GameState::Current();
                if (h && current) h->AddChemistry(Model::ClientDatingHistoryWithCandidate::MAX_CHEMISTRY_VALUE, *current);
            });
    }
}

void DateSceneTestingData::SetupGameStateForDebugVenue() {
    Platform::Log::Message("Setting up debug GameState client, candidate and date in DateSceneTestingData");
    const auto& state = Model::GameState::Current();
    if (!state) return;
    auto randomCharacter = [&] {
        auto character = Model::Character::Create(state->GenerateID());
        Model::CharacterCreator::SetupRandomCharacter(*character, false);
        return character;
    };
    // People already chosen are kept. Both places are filled before StartDate is called.
    if (!state->Client()) state->SetClient(randomCharacter());
    if (!state->Candidate()) state->SetCandidate(randomCharacter());
    state->StartDate(_dateVenue);
}

} // namespace QOVA::Tools
