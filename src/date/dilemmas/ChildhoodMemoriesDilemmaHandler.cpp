/*
 * Runs the memory minigame from a story node and turns its result into the name of the node's
 * output, with OutputFor passed to the completion callback as the translator.
 */
#include "date/dilemmas/ChildhoodMemoriesDilemmaHandler.h"

namespace QOVA {

ChildhoodMemoriesDilemmaHandler::ChildhoodMemoriesDilemmaHandler() {
    AddPrototype("Play Minigame", [this](OrvaData::StoryContext& context) { PlayMinigame(context); });
}

std::optional<std::string> ChildhoodMemoriesDilemmaHandler::OutputFor(ChildhoodMemoriesMiniGameResult result) {
    switch (result) {
    case ChildhoodMemoriesMiniGameResult::Success:
        return "Success";
    case ChildhoodMemoriesMiniGameResult::Fail:
        return "Fail";
    // A known value without an output, so it returns nothing and skips the unexpected-result
    // report below.
    case ChildhoodMemoriesMiniGameResult::Unknown:
        return std::nullopt;
    }
    UnexpectedResult(nullptr, "Childhood Memories", static_cast<int>(result));
    return std::nullopt;
}

void ChildhoodMemoriesDilemmaHandler::PlayMinigame(OrvaData::StoryContext& context) {
    auto* game = GameOrFail(context);
    if (!game) return;
    ActivateMiniGame();
    RestaurantSubSceneRoot* restaurant = FindRestaurant();
    if (!restaurant) return;
    Params params = VenueParams();
    // Added on top of the venue's parameters, and before Setup receives them.
    params.DialoguePlayer = restaurant->GetDialoguePlayer();
    game->Setup(params);
    game->Show(true);
    game->OnComplete = Completion(context, &OutputFor);
}

} // namespace QOVA
