#pragma once
#include "date/dilemmas/DatingDilemmaMiniGameStoryHandler.h"
#include "minigames/appearance/SpotTheWaiterMiniGame.h"

namespace QOVA {

// "Spot the Waiter": which of the line-up served the couple tonight.
class SpotTheWaiterDilemmaHandler : public DatingDilemmaMiniGameStoryHandler<SpotTheWaiterMiniGame> {
public:
    SpotTheWaiterDilemmaHandler();
    std::string StoryName() const override { return "Spot the Waiter"; }
    static std::string OutputFor(bool spotted) { return spotted ? "Success" : "Fail"; }

private:
    void PlayMinigame(OrvaData::StoryContext& context);
};

} // namespace QOVA
