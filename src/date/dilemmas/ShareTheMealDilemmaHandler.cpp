/*
 * Plays the food-flinging minigame between two screen fades. The first fade hides the couple and
 * the foreground and starts the game; the second, begun by the game's result, puts them back and
 * then lets the story continue. The swaps happen in the faded-in callbacks, so the player does not
 * see them. Callbacks may run long after the node began, so they look the handler up again through
 * an ObjectRef.
 */
#include "date/dilemmas/ShareTheMealDilemmaHandler.h"

#include "characters/SceneCharacter.h"
#include "date/flow/RestaurantBackgroundSubSceneRoot.h"
#include "model/characters/Character.h"
#include "shell/Top.h"
#include "ui/UIFader.h"

namespace QOVA {

namespace {
// Without a fader both callbacks run at once, in the same order, before this returns. Callers must
// therefore have everything in place before calling it.
void FadeThrough(std::function<void()> onFadedIn, std::function<void()> onFadedOut) {
    UIFader* fader = Top::Instance() ? Top::Instance()->Fader() : nullptr;
    if (!fader) {
        onFadedIn();
        onFadedOut();
        return;
    }
    fader->FadeInOut(std::move(onFadedIn), std::move(onFadedOut), ShareTheMealDilemmaHandler::FadeSeconds,
                     ShareTheMealDilemmaHandler::HoldSeconds);
}
} // namespace

ShareTheMealDilemmaHandler::ShareTheMealDilemmaHandler() {
    AddPrototype("Play Minigame", [this](OrvaData::StoryContext& context) { PlayMinigame(context); });
}

std::string ShareTheMealDilemmaHandler::OutputFor(FlingFoodMiniGameResult result) {
    switch (result) {
    case FlingFoodMiniGameResult::ThrownOverCandidate:
        return "Miss";
    case FlingFoodMiniGameResult::HitCandidate:
        return "HitCandidate";
    case FlingFoodMiniGameResult::DroppedOnTable:
        return "Dropped";
    case FlingFoodMiniGameResult::InMouth:
        return "InMouth";
    // Every value not listed above counts as "Success", so this mapping has no unexpected-result
    // path and always yields an output.
    default:
        return "Success";
    }
}

// Each figure and object is checked for null on its own, so a missing candidate, for example, does
// not stop the client or the foreground from being switched.
void ShareTheMealDilemmaHandler::ShowTableScene(bool on) {
    for (auto character : {Client(), Candidate()})
        if (character)
            if (SceneCharacter* figure = SceneCharacterForID(character->ID())) figure->GetGameObject()->SetActive(on);
    RestaurantBackgroundSubSceneRoot* background = nullptr;
    if (Top* top = Top::Instance()) top->TryGetSubSceneRoot(background, false);
    if (background)
        for (Engine::GameObject* object : background->ForegroundObjects())
            if (object) object->SetActive(on);
}

void ShareTheMealDilemmaHandler::PlayMinigame(OrvaData::StoryContext& context) {
    auto* game = GameOrFail(context);
    if (!game) return;
    OutputFollower follow = AwaitResult(context);
    Engine::ObjectRef<ShareTheMealDilemmaHandler> self(this);
    game->OnComplete = [self, follow](FlingFoodMiniGameResult result) {
        const std::string output = OutputFor(result);
        FadeThrough(
            [self] {
                // Only the minigame needs the handler. ShowTableScene is static, so the table
                // comes back even if the handler has gone.
                if (auto* handler = self.Get()) handler->DeactivateMiniGame();
                ShowTableScene(true);
            },
            [follow, output] { follow(output); });
    };
    // OnComplete is already assigned here because, with no fader, the game is set up and shown
    // before this call returns.
    FadeThrough(
        [self] {
            auto* handler = self.Get();
            FlingFoodMiniGame* fling = handler ? handler->MiniGame() : nullptr;
            // Leaves before anything is hidden, so the table stays visible when there is no game
            // to play over it.
            if (!fling) return;
            ShowTableScene(false);
            handler->ActivateMiniGame();
            Params params = handler->VenueParams();
            params.Character = Candidate();
            fling->Setup(params);
            fling->Show(true);
            fling->SetRenderTextureCameraPosition({0, 0.1f, -10});
        },
        [] {});
}

} // namespace QOVA
