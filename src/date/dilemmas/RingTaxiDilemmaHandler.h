#pragma once
#include "date/dilemmas/DatingDilemmaMiniGameStoryHandler.h"
#include "minigames/timing/RingTaxiMiniGame.h"

namespace QOVA {

// "Ring the Taxi": the waiter stands by while the player dials the cab firm.
class RingTaxiDilemmaHandler : public DatingDilemmaMiniGameStoryHandler<RingTaxiMiniGame> {
public:
    RingTaxiDilemmaHandler();
    std::string StoryName() const override { return "Ring the Taxi"; }
    static std::optional<std::string> OutputFor(RingTaxiMiniGameResult result);

private:
    void PlayMinigame(OrvaData::StoryContext& context);
    Engine::Subscription _completion;
};

} // namespace QOVA
