#pragma once
#include <vector>

#include "date/dilemmas/DatingDilemmaMiniGameStoryHandler.h"
#include "minigames/physics/FlingFoodMiniGame.h"

namespace QOVA {

// "Share the Meal": a mouthful of the client's food flung across to the candidate, played over
// the restaurant with the couple and the foreground taken out of the picture.
class ShareTheMealDilemmaHandler : public DatingDilemmaMiniGameStoryHandler<FlingFoodMiniGame> {
public:
    static constexpr float FadeSeconds = 0.25f;
    static constexpr float HoldSeconds = 0.1f;
    ShareTheMealDilemmaHandler();
    std::string StoryName() const override { return "Share the Meal"; }
    static std::string OutputFor(FlingFoodMiniGameResult result);
    // The couple's figures and the restaurant's foreground, switched together.
    static void ShowTableScene(bool on);

private:
    void PlayMinigame(OrvaData::StoryContext& context);
};

} // namespace QOVA
