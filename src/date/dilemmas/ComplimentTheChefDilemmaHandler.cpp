/*
 * Plays a praise-the-chef memory game inside a date story and turns its outcome into a story
 * branch. Separate prototypes branch on the candidate's view of the food and look up the character
 * that Chef() returns.
 */
#include "date/dilemmas/ComplimentTheChefDilemmaHandler.h"

#include "model/state/GameState.h"

namespace QOVA {

ComplimentTheChefDilemmaHandler::ComplimentTheChefDilemmaHandler() {
    AddPrototype("Play Minigame", [this](OrvaData::StoryContext& context) { PlayMinigame(context); });
    AddPrototype("Candidate Food Opinion",
                 [](OrvaData::StoryContext& context) { context.GoToNamedOutput(FoodOpinionOutput()); });
    AddPrototype("Update Chef Symbols", [this](OrvaData::StoryContext& context) { UpdateChefSymbols(context); });
}

std::optional<std::string> ComplimentTheChefDilemmaHandler::OutputFor(ComplimentTheChefMiniGameResult result) {
    switch (result) {
    case ComplimentTheChefMiniGameResult::Success:
        return "Success";
    case ComplimentTheChefMiniGameResult::Fail:
        return "Fail";
    default:
        return std::nullopt;
    }
}

std::string ComplimentTheChefDilemmaHandler::FoodOpinionOutput() {
    const auto& state = Model::GameState::Current();
    if (!state || !state->Date) {
        Platform::Log::Error("Date is null in CandidateFoodOpinionPrototypeHandler");
        return "Indifferent";
    }
    switch (state->Date->CandidateFoodOpinion) {
    case Model::MenuMiniGameResult::Success:
        return "Positive";
    case Model::MenuMiniGameResult::Fail:
        return "Negative";
    // Results other than Success and Fail share the branch used when there is no date.
    default:
        return "Indifferent";
    }
}

void ComplimentTheChefDilemmaHandler::UpdateChefSymbols(OrvaData::StoryContext& context) {
    std::string reference;
    const auto& state = Model::GameState::Current();
    // Without the variable or a game state, _chef keeps whatever an earlier node stored.
    if (context.TryGetVariableReferenceValue("chef", reference) && state) {
        try {
            // std::stoi throws on text such as "abc" and on numbers too large for int; both end
            // with no chef instead of an exception leaving the node.
            _chef = state->GetCharacterByID(std::stoi(reference));
        } catch (const std::exception&) {
            _chef = nullptr;
        }
    }
    // The chef's lines name no symbol of their own; the story simply goes on.
    context.GoToDefaultOutput();
}

void ComplimentTheChefDilemmaHandler::PlayMinigame(OrvaData::StoryContext& context) {
    auto* game = GameOrFail(context);
    if (!game) return;
    ActivateMiniGame();
    RestaurantSubSceneRoot* restaurant = FindRestaurant();
    if (!restaurant) return;
    Params params = VenueParams();
    params.DialoguePlayer = restaurant->GetDialoguePlayer();
    // Setup waits until play time because it needs the restaurant's dialogue player, and it runs
    // before Show so the game has its parameters when it appears.
    game->Setup(params);
    game->Show(true);
    Engine::ObjectRef<RestaurantSubSceneRoot> restaurantRef(restaurant);
    _choice = game->OnChoice.Subscribe([restaurantRef] {
        // The reference is looked up again at each choice, so a restaurant destroyed in the
        // meantime is skipped.
        if (auto* live = restaurantRef.Get()) live->EarpieceTalk();
    });
    game->OnComplete = Completion(context, &OutputFor);
}

} // namespace QOVA
