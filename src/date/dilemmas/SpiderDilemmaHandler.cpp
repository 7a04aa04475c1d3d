/*
 * Drives the spider dilemma through five story nodes around one minigame. "Animate Spider"
 * configures the game and drops the spider; "Play Minigame" attaches the callbacks and shows it.
 * "Show Choice Bubble" parks the story in _choiceFollower until the player answers, and
 * OnChoiceMade records the answer and releases it. "Choice Outcome" then branches on the two
 * recorded flags, and "Remove Spider" clears up.
 */
#include "date/dilemmas/SpiderDilemmaHandler.h"

#include <utility>

#include "core/helpers/DelayedCall.h"
#include "date/flow/DiningSetup.h"
#include "date/flow/RestaurantBackgroundSubSceneRoot.h"
#include "model/characters/Character.h"
#include "model/progression/MinigameStatTracker.h"
#include "shell/Top.h"

namespace QOVA {

SpiderDilemmaHandler::SpiderDilemmaHandler() {
    AddPrototype("Play Minigame", [this](OrvaData::StoryContext& context) { PlayMinigame(context); });
    AddPrototype("Animate Spider", [this](OrvaData::StoryContext& context) { AnimateSpider(context); });
    AddPrototype("Show Choice Bubble", [this](OrvaData::StoryContext& context) { ShowChoiceBubble(context); });
    // Uses the flags left by RecordChoice, so a choice must have been made before this node. The
    // restaurant is optional here: without one only the EarpieceTalk call is skipped.
    AddPrototype("Choice Outcome", [this](OrvaData::StoryContext& context) {
        RestaurantSubSceneRoot* restaurant = nullptr;
        if (Top* top = Top::Instance()) top->TryGetSubSceneRoot(restaurant, false);
        if (restaurant) restaurant->EarpieceTalk();
        context.GoToNamedOutput(ChoiceOutcome(_showedCandidate, _success));
    });
    AddPrototype("Remove Spider", [this](OrvaData::StoryContext& context) { RemoveSpider(context); });
}

// A missing candidate or personality counts as not controlling, which makes showing the spider the
// right choice.
bool SpiderDilemmaHandler::CandidateIsControlling() {
    auto candidate = Candidate();
    return candidate && candidate->Personality && candidate->Personality->ControllingTrait();
}

std::string SpiderDilemmaHandler::ChoiceOutcome(bool showedCandidate, bool success) {
    if (showedCandidate) return success ? "Showed Candidate Success" : "Showed Candidate Fail";
    return success ? "Called Waiter Success" : "Called Waiter Fail";
}

// The right answer depends on the candidate: calling the waiter succeeds with a controlling one,
// showing the spider with any other. ShowedCandidate with candidateControlling true stores
// _showedCandidate = true and _success = false, which ChoiceOutcome turns into "Showed Candidate
// Fail". Other values return false and leave the flags alone.
bool SpiderDilemmaHandler::RecordChoice(SpiderMiniGameResult choice, bool candidateControlling) {
    if (choice == SpiderMiniGameResult::CalledWaiter) {
        Model::MinigameStatTracker::TrackUniqueFlag("Spider Called Waiter", Model::MinigameStatType::SpiderOutcomes,
                                                    OutcomesCounter);
        _showedCandidate = false;
        _success = candidateControlling;
        return true;
    }
    if (choice == SpiderMiniGameResult::ShowedCandidate) {
        Model::MinigameStatTracker::TrackUniqueFlag("Spider Showed To Candidate",
                                                    Model::MinigameStatType::SpiderOutcomes, OutcomesCounter);
        _showedCandidate = true;
        _success = !candidateControlling;
        return true;
    }
    return false;
}

// More than a lookup: a miss also sets its unique stat flag. A catch sets none here, as the choice
// sets its own in RecordChoice.
std::optional<std::string> SpiderDilemmaHandler::CompletionOutput(SpiderMiniGameResult result) {
    if (result == SpiderMiniGameResult::SpiderCaught) return "Caught Spider";
    if (result == SpiderMiniGameResult::SpiderMissed) {
        Model::MinigameStatTracker::TrackUniqueFlag("Spider Missed", Model::MinigameStatType::SpiderOutcomes,
                                                    OutcomesCounter);
        return "Missed Spider";
    }
    UnexpectedResult(nullptr, "Spider", static_cast<int>(result));
    return std::nullopt;
}

void SpiderDilemmaHandler::AnimateSpider(OrvaData::StoryContext& context) {
    auto* game = GameOrFail(context);
    if (!game) return;
    ActivateMiniGame();
    RestaurantSubSceneRoot* restaurant = FindRestaurant();
    RestaurantBackgroundSubSceneRoot* background = nullptr;
    if (Top* top = Top::Instance()) top->TryGetSubSceneRoot(background, true);
    // Both scene roots are needed, the background for the client's dish and the restaurant as the
    // spider's new parent, so the node stops before Setup if either is missing.
    if (!restaurant || !background) return;
    Params params = VenueParams();
    DiningSetup* clientDining = background->ClientDining();
    // Bowl food means a dining setup that exists and is not a plate; with no setup at all the flag
    // is false.
    params.IsBowlFood = clientDining && !clientDining->IsPlate();
    game->Setup(params);
    game->ReparentToRestaurant(&restaurant->GetTransform());
    OutputFollower follow = FollowerFor(context);
    game->AnimateSpider([follow] { follow("default"); });
}

void SpiderDilemmaHandler::PlayMinigame(OrvaData::StoryContext& context) {
    auto* game = GameOrFail(context);
    if (!game) return;
    const bool controlling = CandidateIsControlling();
    Platform::Log::Message(std::string("Correct Choice: <b>") + (controlling ? "Call Waiter" : "Show Candidate") +
                           "</b>");
    // Both callbacks are in place before Show, so an early choice or result is not lost.
    game->OnComplete = Completion(context, &CompletionOutput);
    Engine::ObjectRef<SpiderDilemmaHandler> self(this);
    game->OnChoiceMade = [self](SpiderMiniGameResult choice) {
        auto* handler = self.Get();
        // The trait is read again when the choice is made, not taken from the value logged above.
        // A value that is no choice stops here, so the story keeps waiting. Below, exchange
        // empties the member before the follower runs: a repeated choice cannot follow twice, and
        // a follower stored during the call is not wiped.
        if (!handler || !handler->RecordChoice(choice, CandidateIsControlling())) return;
        // The story waits at "Show Choice Bubble" for this answer.
        if (handler->_choiceFollower) std::exchange(handler->_choiceFollower, nullptr)("default");
        if (choice == SpiderMiniGameResult::ShowedCandidate)
            if (auto* spider = handler->MiniGame()) spider->ShowSpiderToCandidate();
    };
    ActivateMiniGame();
    game->Show(true);
}

void SpiderDilemmaHandler::ShowChoiceBubble(OrvaData::StoryContext& context) {
    auto* game = GameOrFail(context);
    if (!game) return;
    if (!FindRestaurant()) return;
    ShowCandidateTrait(ControllingTrait);
    // Stored before the bubble appears, because OnChoiceMade moves the story on only if it finds a
    // follower here. AwaitingChoice is true from this point until the answer.
    _choiceFollower = FollowerFor(context);
    game->ShowChoices();
}

// Unlike the other nodes, this one carries on without a minigame, since the story can still
// continue; it only skips the removal.
void SpiderDilemmaHandler::RemoveSpider(OrvaData::StoryContext& context) {
    auto* game = MiniGame();
    if (game) game->RemoveSpider();
    if (!FindRestaurant()) return;
    HideCandidateTraits();
    OutputFollower follow = FollowerFor(context);
    Engine::ObjectRef<SpiderDilemmaHandler> self(this);
    // The story moves on after one second, and the game is hidden after that. The handler may be
    // gone by then, so it is looked up again, while follow is held by value and runs either way.
    DelayedCall::AfterSeconds(1.0f, [self, follow] {
        follow("default");
        if (auto* handler = self.Get())
            if (auto* spider = handler->MiniGame()) spider->Hide();
    });
}

} // namespace QOVA
