#pragma once
#include "date/dilemmas/DatingDilemmaMiniGameStoryHandler.h"
#include "minigames/memory/ChildhoodMemoriesMiniGame.h"

namespace QOVA {

// "Childhood Memories": the pairs of memory clouds, told through the restaurant's dialogue.
class ChildhoodMemoriesDilemmaHandler : public DatingDilemmaMiniGameStoryHandler<ChildhoodMemoriesMiniGame> {
public:
    ChildhoodMemoriesDilemmaHandler();
    std::string StoryName() const override { return "Childhood Memories"; }
    static std::optional<std::string> OutputFor(ChildhoodMemoriesMiniGameResult result);

private:
    void PlayMinigame(OrvaData::StoryContext& context);
};

} // namespace QOVA
