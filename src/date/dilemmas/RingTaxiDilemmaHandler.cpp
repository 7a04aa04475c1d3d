/*
 * Plays the taxi minigame from a single story node: the waiter reference is resolved first, then
 * the game is set up with that figure and shown. Its result comes back through OutputFor as the
 * name of the story output to follow.
 */
#include "date/dilemmas/RingTaxiDilemmaHandler.h"

namespace QOVA {

RingTaxiDilemmaHandler::RingTaxiDilemmaHandler() {
    AddPrototype("Play Minigame", [this](OrvaData::StoryContext& context) { PlayMinigame(context); });
}

std::optional<std::string> RingTaxiDilemmaHandler::OutputFor(RingTaxiMiniGameResult result) {
    switch (result) {
    case RingTaxiMiniGameResult::Success:
        return "Success";
    case RingTaxiMiniGameResult::Fail:
        return "Fail";
    // Unknown ends without an output and without a report, while a value outside the enum falls
    // out of the switch and is reported.
    case RingTaxiMiniGameResult::Unknown:
        return std::nullopt;
    }
    UnexpectedResult(nullptr, "Ring the Taxi", static_cast<int>(result));
    return std::nullopt;
}

void RingTaxiDilemmaHandler::PlayMinigame(OrvaData::StoryContext& context) {
    const std::int32_t waiterID = ReferenceID(context, "waiter", "Failed to get waiter character reference.");
    if (waiterID < 0) return;
    auto* game = GameOrFail(context);
    if (!game) return;
    ActivateMiniGame();
    if (!FindRestaurant()) return;
    Params params = VenueParams();
    params.SceneCharacter = SceneCharacterForID(waiterID);
    game->Setup(params);
    game->Show(true);
    // OnComplete is subscribed to here, not assigned, so the subscription is kept in a member that
    // outlives this call.
    _completion = game->OnComplete.Subscribe(Completion(context, &OutputFor));
}

} // namespace QOVA
