/*
 * Plays the flirting game between the client's and the candidate's figures and maps its result to
 * a story output, with success spread at random over several outputs.
 */
#include "date/dilemmas/FlirtingDilemmaHandler.h"

#include "core/toolbox/RandomToolbox.h"

namespace QOVA {

FlirtingDilemmaHandler::FlirtingDilemmaHandler() {
    AddPrototype("Play Minigame", [this](OrvaData::StoryContext& context) { PlayMinigame(context); });
}

std::string FlirtingDilemmaHandler::SuccessOutput() {
    // The upper bound is exclusive: with SuccessOutputs at 3 the call is Range(1, 4), which gives
    // 1, 2 or 3.
    return "Success" + std::to_string(VXToolbox::RandomToolbox::Range(1, SuccessOutputs + 1, true));
}

void FlirtingDilemmaHandler::PlayMinigame(OrvaData::StoryContext& context) {
    auto* game = GameOrFail(context);
    if (!game) return;
    ActivateMiniGame();
    if (!FindRestaurant()) return;
    Params params = VenueParams();
    params.SceneCharacter1 = ConversationSceneCharacter("client");
    params.SceneCharacter2 = ConversationSceneCharacter("candidate");
    game->Setup(params);
    game->Show(true);
    game->OnComplete = Completion(context, [](FlirtingMiniGameResult result) -> std::optional<std::string> {
        if (result == FlirtingMiniGameResult::Success) return SuccessOutput();
        if (result == FlirtingMiniGameResult::Fail) return "Fail";
        // A result that is neither success nor failure names no output.
        return std::nullopt;
    });
}

} // namespace QOVA
