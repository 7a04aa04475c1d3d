/*
 * Uses one minigame from two story nodes. "Change Candidate Appearance" activates and configures
 * it, then has it alter the candidate and continues when that is done. "Play Minigame" only shows
 * the game and waits for the result, so the change has to come first.
 */
#include "date/dilemmas/SpotTheDifferenceDilemmaHandler.h"

namespace QOVA {

SpotTheDifferenceDilemmaHandler::SpotTheDifferenceDilemmaHandler() {
    AddPrototype("Change Candidate Appearance",
                 [this](OrvaData::StoryContext& context) { ChangeCandidateAppearance(context); });
    AddPrototype("Play Minigame", [this](OrvaData::StoryContext& context) { PlayMinigame(context); });
}

void SpotTheDifferenceDilemmaHandler::ChangeCandidateAppearance(OrvaData::StoryContext& context) {
    auto* game = GameOrFail(context);
    if (!game) return;
    ActivateMiniGame();
    // The change needs both sides of the candidate: the figure in the scene, passed to the call
    // below, and the model character, passed through Setup.
    SceneCharacter* candidateFigure = ConversationSceneCharacter("candidate");
    Params params = VenueParams();
    params.Character = Candidate();
    game->Setup(params);
    OutputFollower follow = FollowerFor(context);
    game->ChangeCandidateAppearance(true, candidateFigure, [follow] { follow("default"); });
}

void SpotTheDifferenceDilemmaHandler::PlayMinigame(OrvaData::StoryContext& context) {
    auto* game = GameOrFail(context);
    if (!game) return;
    ShowMiniGame();
    std::weak_ptr<OrvaData::StoryContext> story = context.weak_from_this();
    // OutputFor reports nothing itself, so an unmapped result is logged here against the story.
    // The weak pointer keeps the callback from holding the story alive, and the log is skipped if
    // it has ended.
    game->OnComplete = Completion(context, [story](SpotTheDifferenceMiniGameResult result) {
        std::optional<std::string> output = OutputFor(result);
        if (!output)
            if (auto live = story.lock())
                live->LogError("Unexpected minigame result: " + std::to_string(static_cast<int>(result)), true);
        return output;
    });
}

} // namespace QOVA
