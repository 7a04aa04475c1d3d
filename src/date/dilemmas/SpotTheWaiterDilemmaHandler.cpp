/*
 * Plays the line-up minigame from one story node, using the story's waiter reference as the
 * character to find, and follows "Success" or "Fail" from the game's yes-or-no result.
 */
#include "date/dilemmas/SpotTheWaiterDilemmaHandler.h"

#include "model/state/GameState.h"

namespace QOVA {

SpotTheWaiterDilemmaHandler::SpotTheWaiterDilemmaHandler() {
    AddPrototype("Play Minigame", [this](OrvaData::StoryContext& context) { PlayMinigame(context); });
}

void SpotTheWaiterDilemmaHandler::PlayMinigame(OrvaData::StoryContext& context) {
    const std::int32_t waiterID = ReferenceID(context, "waiter", "Failed to get waiter character reference.");
    // A negative ID means the reference was not found, so the node ends before the minigame is
    // touched.
    if (waiterID < 0) return;
    auto* game = GameOrFail(context);
    if (!game) return;
    ActivateMiniGame();
    const auto& state = Model::GameState::Current();
    Params params = VenueParams();
    params.Character = state ? state->GetCharacterByID(waiterID) : nullptr;
    game->Setup(params);
    game->Show(true);
    // A bool has no unexpected value, so OutputFor returns a plain string, wrapped here as an
    // optional that is always filled.
    game->OnComplete = Completion(context, [](bool spotted) { return std::optional<std::string>(OutputFor(spotted)); });
}

} // namespace QOVA
