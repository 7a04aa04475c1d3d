#pragma once
#include "date/dilemmas/DatingDilemmaMiniGameStoryHandler.h"
#include "minigames/timing/TakeSelfieMiniGame.h"

namespace QOVA {

// "Selfie": the couple's photograph; the real couple and the foreground leave the game's own
// camera picture while it runs.
class TakeSelfieDilemmaHandler : public DatingDilemmaMiniGameStoryHandler<TakeSelfieMiniGame> {
public:
    static constexpr const char* HiddenLayer = "HideInMinigameRenderCamera";
    TakeSelfieDilemmaHandler();
    std::string StoryName() const override { return "Selfie"; }
    static std::optional<std::string> OutputFor(TakeSelfieMiniGameResult result);
    // The couple's figures and the foreground, with all their children, onto the layer.
    static void PutTableSceneOnLayer(int layer);

private:
    void PlayMinigame(OrvaData::StoryContext& context);
};

} // namespace QOVA
