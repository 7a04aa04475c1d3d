#pragma once
#include "date/dilemmas/DatingDilemmaMiniGameStoryHandler.h"
#include "minigames/appearance/RuinedClothesMiniGame.h"

namespace QOVA {

// "Ruined Clothes": the ordered dish lands on the client, who needs an outfit the candidate likes.
class RuinedClothesDilemmaHandler : public DatingDilemmaMiniGameStoryHandler<RuinedClothesMiniGame> {
public:
    RuinedClothesDilemmaHandler();
    std::string StoryName() const override { return "Ruined Clothes"; }
    static std::optional<std::string> OutputFor(RuinedClothesMiniGameResult result);
    // The sprite name of the ordered dish; empty (with a log line) when it cannot be found.
    static std::string FoodSpriteName();

private:
    void SpillFood(OrvaData::StoryContext& context);
    void PlayMinigame(OrvaData::StoryContext& context);
};

} // namespace QOVA
