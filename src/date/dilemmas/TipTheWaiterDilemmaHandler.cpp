/*
 * Links the tipping mini-game to its story nodes. SetupLoadedAsset prepares the bill as soon as
 * the asset is in, so the node that publishes the percentage can run before the one that starts
 * play. Cleanup takes the published symbol away again.
 */
#include "date/dilemmas/TipTheWaiterDilemmaHandler.h"

#include "model/text/GameText.h"
#include "shell/Top.h"

namespace QOVA {

TipTheWaiterDilemmaHandler::TipTheWaiterDilemmaHandler() {
    AddPrototype("Play Minigame", [this](OrvaData::StoryContext& context) { PlayMinigame(context); });
    AddPrototype("Update Tip Percentage", [this](OrvaData::StoryContext& context) {
        // Without a loaded game the symbol is left alone, but the story still moves on.
        if (auto* game = MiniGame()) Model::GameText::AddLiteralStringForSymbol(TipSymbol, game->TipPercentage());
        context.GoToDefaultOutput();
    });
}

std::optional<std::string> TipTheWaiterDilemmaHandler::OutputFor(TipTheWaiterMiniGameResult result) {
    switch (result) {
    case TipTheWaiterMiniGameResult::Success:
        return "Success";
    case TipTheWaiterMiniGameResult::Fail:
        return "Fail";
    case TipTheWaiterMiniGameResult::Unknown:
        return std::nullopt;
    }
    // Reached only by a value that has no case above; it is reported and then treated like
    // Unknown, with no output.
    UnexpectedResult(nullptr, "Tip the Waiter", static_cast<int>(result));
    return std::nullopt;
}

void TipTheWaiterDilemmaHandler::SetupLoadedAsset(Engine::GameObject* loadedObject) {
    // The base goes first, since MiniGame() is asked for right after it.
    DatingDilemmaMiniGameStoryHandler::SetupLoadedAsset(loadedObject);
    // The bill and the percentage are known before the story asks for them.
    if (auto* game = MiniGame()) game->Setup(VenueParams());
}

void TipTheWaiterDilemmaHandler::Cleanup() {
    DatingDilemmaMiniGameStoryHandler::Cleanup();
    Model::GameText::RemoveSymbolProcessor(TipSymbol);
}

void TipTheWaiterDilemmaHandler::PlayMinigame(OrvaData::StoryContext& context) {
    auto* game = GameOrFail(context);
    if (!game) return;
    game->OnComplete = Completion(context, [](TipTheWaiterMiniGameResult result) {
        // The earpiece line is optional: without a restaurant scene the result still goes out.
        RestaurantSubSceneRoot* restaurant = nullptr;
        if (Top* top = Top::Instance()) top->TryGetSubSceneRoot(restaurant, false);
        if (restaurant) restaurant->EarpieceTalk();
        return OutputFor(result);
    });
    ShowMiniGame();
}

} // namespace QOVA
