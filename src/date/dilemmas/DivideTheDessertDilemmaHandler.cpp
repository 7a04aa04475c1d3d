/*
 * Lets the player cut a dessert for the couple and then shows it being eaten. The first node sets
 * up and shows the mini-game, swaps the table's place settings for dessert plates when the game
 * signals it, and turns the result into a story output. The second clears the food from both
 * places, through the screen fader if there is one. Both reach the table through the restaurant's
 * background scene, looked up when needed.
 */
#include "date/dilemmas/DivideTheDessertDilemmaHandler.h"

#include "core/helpers/DelayedCall.h"
#include "date/flow/DiningSetup.h"
#include "date/flow/RestaurantBackgroundSubSceneRoot.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/UIFader.h"

namespace QOVA {

namespace {
RestaurantBackgroundSubSceneRoot* Background(bool logWhenMissing) {
    RestaurantBackgroundSubSceneRoot* background = nullptr;
    if (Top* top = Top::Instance()) top->TryGetSubSceneRoot(background, logWhenMissing);
    return background;
}
} // namespace

DivideTheDessertDilemmaHandler::DivideTheDessertDilemmaHandler() {
    AddPrototype("Play Minigame", [this](OrvaData::StoryContext& context) { PlayMinigame(context); });
    AddPrototype("Eat Dessert", [this](OrvaData::StoryContext& context) { EatDessert(context); });
}

// The strings must match the output names of the story's node letter for letter, including their
// capitals and spaces.
std::optional<std::string> DivideTheDessertDilemmaHandler::OutputFor(DivideTheDessertMiniGameResult result) {
    switch (result) {
    case DivideTheDessertMiniGameResult::Success:
        return "Success";
    case DivideTheDessertMiniGameResult::Perfect:
        return "Perfect";
    case DivideTheDessertMiniGameResult::TooMuchClient:
        return "Too much client";
    case DivideTheDessertMiniGameResult::TooMuchCandidate:
        return "Too much candidate";
    }
    UnexpectedResult(nullptr, "Divide the Dessert", static_cast<int>(result));
    return std::nullopt;
}

Engine::SpritePtr DivideTheDessertDilemmaHandler::DessertSpriteFor(Model::Difficulty difficulty) const {
    switch (difficulty) {
    case Model::Difficulty::Easy:
        return easyDessertSprite;
    case Model::Difficulty::Medium:
        return mediumDessertSprite;
    case Model::Difficulty::Hard:
        return hardDessertSprite;
    default:
        return nullptr;
    }
}

void DivideTheDessertDilemmaHandler::PlayMinigame(OrvaData::StoryContext& context) {
    auto* game = GameOrFail(context);
    if (!game) return;
    // Looked up before the game is activated, so a missing background leaves nothing half shown.
    RestaurantBackgroundSubSceneRoot* background = Background(true);
    if (!background) return;
    Engine::ObjectRef<DiningSetup> client(background->ClientDining());
    Engine::ObjectRef<DiningSetup> candidate(background->CandidateDining());
    ActivateMiniGame();
    const Model::Difficulty difficulty = CurrentVenueDifficulty();
    game->Setup(VenueParams());
    game->Show(true);
    Engine::SpritePtr sprite = DessertSpriteFor(difficulty);
    // The callback runs later, so it holds the two places by reference and skips one that has
    // gone, while the sprite is fixed now from the venue's difficulty. Each place is emptied
    // before its dessert plate is set up. The subscription is kept in a member because it has to
    // last beyond this call.
    _platesHideTable = game->OnPlatesHideTable.Subscribe([client, candidate, sprite] {
        for (DiningSetup* place : {client.Get(), candidate.Get()})
            if (place) {
                place->HideAll();
                place->Setup(sprite, DiningSetup::DiningSetupType::DessertPlate);
            }
    });
    game->OnComplete = Completion(context, &OutputFor);
}

void DivideTheDessertDilemmaHandler::EatDessert(OrvaData::StoryContext& context) {
    OutputFollower follow = FollowerFor(context);
    UIFader* fader = Top::Instance() ? Top::Instance()->Fader() : nullptr;
    // Captures nothing and finds the background again when it runs, this time without logging if
    // it is missing; the sounds play either way.
    auto eat = [] {
        if (RestaurantBackgroundSubSceneRoot* background = Background(false)) {
            for (DiningSetup* place : {background->ClientDining(), background->CandidateDining()})
                if (place) place->HideFoodAndCutlery();
        }
        OneShotAudio::Event("EatChocolateSFX")();
        // Both delays count from the same moment, so the three bites sound at 0, 0.45 and 1
        // second.
        DelayedCall::AfterSeconds(0.45f, [] { OneShotAudio::Event("EatChocolateSFX")(); });
        DelayedCall::AfterSeconds(1.0f, [] { OneShotAudio::Event("EatChocolateSFX")(); });
    };
    // Without a fader the dessert is cleared at once and the story moves on in the same call, so
    // it cannot get stuck here.
    if (!fader) {
        eat();
        follow("default");
        return;
    }
    fader->FadeInOut(
        eat, [follow] { follow("default"); }, 1.0f, 2.0f);
}

} // namespace QOVA
