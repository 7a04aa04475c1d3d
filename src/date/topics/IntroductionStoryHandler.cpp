/*
 * Adds three story nodes about the couple's meeting, which read the pre-date info or the game
 * state and go straight to a named output.
 */
#include "date/topics/IntroductionStoryHandler.h"

#include "core/story/StoryContext.h"
#include "model/characters/Character.h"
#include "model/dates/PreDateInfo.h"
#include "model/state/GameState.h"

namespace QOVA {

IntroductionStoryHandler::IntroductionStoryHandler() {
    AddPrototype("Client is Late?", [](OrvaData::StoryContext& context) {
        // Without pre-date info the client counts as on time, so the story goes to "Not Late".
        const auto* preDate = CurrentPreDateInfo();
        const bool late = preDate && preDate->WasLateEnoughForWalkout();
        context.GoToNamedOutput(late ? "Late" : "Not Late");
    });
    AddPrototype("Share First Name?", [](OrvaData::StoryContext& context) {
        // With no game state, client or candidate there is nothing to compare, and the answer is
        // No.
        const auto& state = Model::GameState::Current();
        GoToYesNo(context, state && state->Client() && state->Candidate() &&
                               state->Client()->FirstName() == state->Candidate()->FirstName());
    });
    AddPrototype("Share Last Name?", [](OrvaData::StoryContext& context) {
        const auto& state = Model::GameState::Current();
        GoToYesNo(context, state && state->Client() && state->Candidate() &&
                               state->Client()->LastName() == state->Candidate()->LastName());
    });
}

} // namespace QOVA
