/*
 * Runs the story nodes of a hunt for the candidate with the room lights off and turns the game's
 * outcome into the story's next output. The two light nodes act at once and move on, while the
 * play node waits for the game's completion callback. A wrong pick is handed over to the story
 * before the Fail output is followed. The handler also listens to the restaurant's transitions to
 * rebuild the candidate's figure.
 */
#include "date/dilemmas/FindInTheDarkDilemmaHandler.h"

#include "characters/SceneCharacter.h"
#include "core/helpers/DelayedCall.h"
#include "model/characters/Character.h"
#include "model/state/GameState.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"

namespace QOVA {

FindInTheDarkDilemmaHandler::FindInTheDarkDilemmaHandler() {
    AddPrototype("Play Minigame", [this](OrvaData::StoryContext& context) { PlayMinigame(context); });
    AddPrototype("Turn Off Lights", [this](OrvaData::StoryContext& context) {
        if (auto* game = MiniGame()) game->TurnLights(false);
        OneShotAudio::Event("FindInDarkNeedleScratchSFX")();
        // The story does not wait for the gasp. The delayed call captures nothing, so it does not
        // depend on the handler still being there.
        DelayedCall::AfterSeconds(0.8f, [] { OneShotAudio::Event("FindInDarkCrowdGaspSFX")(); });
        context.GoToDefaultOutput();
    });
    AddPrototype("Turn On Lights", [this](OrvaData::StoryContext& context) {
        if (auto* game = MiniGame()) game->TurnLights(true);
        context.GoToDefaultOutput();
    });
}

void FindInTheDarkDilemmaHandler::Setup(INodeHandlerRegister& handlerRegister) {
    DatingDilemmaMiniGameStoryHandler::Setup(handlerRegister);
    // Registers the listener once, however often Setup runs. The flag is set only after
    // registration, so a Setup without a restaurant leaves the next one free to try again.
    if (_listening) return;
    RestaurantSubSceneRoot* restaurant = nullptr;
    if (Top* top = Top::Instance()) top->TryGetSubSceneRoot(restaurant, false);
    if (!restaurant) return;
    restaurant->AddTransitionListener(this);
    _listening = true;
}

void FindInTheDarkDilemmaHandler::InTransitionUpdate(int transitionNumber) {
    if (transitionNumber != 2) return;
    RestaurantSubSceneRoot* restaurant = nullptr;
    if (Top* top = Top::Instance()) top->TryGetSubSceneRoot(restaurant, false);
    if (!restaurant) return;
    // The figure is built again from the candidate's own look, whatever it wore in the dark.
    if (SceneCharacter* figure = ConversationSceneCharacter("candidate"))
        if (auto candidate = Candidate()) figure->Setup(candidate);
}

void FindInTheDarkDilemmaHandler::PlayMinigame(OrvaData::StoryContext& context) {
    auto* game = GameOrFail(context);
    if (!game) return;
    ActivateMiniGame();
    Params params = VenueParams();
    params.Character = Candidate();
    game->Setup(params);
    game->Show(true);
    OutputFollower follow = AwaitResult(context);
    std::weak_ptr<OrvaData::StoryContext> story = context.weak_from_this();
    // Kept as a copy so the callback can tell whether the story still stands on the node that
    // started the game.
    const std::string nodeId = context.CurrentNode().ID();
    Engine::ObjectRef<FindInTheDarkDilemmaHandler> self(this);
    game->OnComplete = [self, follow, story, nodeId](FindInTheDarkMiniGameResult result,
                                                     std::shared_ptr<Model::Character> picked) {
        if (result == FindInTheDarkMiniGameResult::Success) {
            follow("Success");
            return;
        }
        // The wrong person stays findable by id for the rest of the story, and the room goes dark again.
        const auto& state = Model::GameState::Current();
        auto live = story.lock();
        if (picked && state) state->TemporaryCharacters.push_back(picked);
        // The output belongs to the starting node, so it is stored only while the story is still
        // there, and before follow is called.
        if (picked && live && live->CurrentNode().ID() == nodeId)
            StoreCharacterOutput(*live, "wrongCharacter", *picked);
        if (auto* handler = self.Get())
            if (auto* dark = handler->MiniGame()) dark->TurnLights(false);
        follow("Fail");
    };
}

} // namespace QOVA
