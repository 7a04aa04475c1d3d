#pragma once
#include "date/dilemmas/DatingDilemmaMiniGameStoryHandler.h"
#include "minigames/choice/FlirtingMiniGame.h"

namespace QOVA {

// "Flirting Game": the sequence of flirting techniques the candidate answers to.
class FlirtingDilemmaHandler : public DatingDilemmaMiniGameStoryHandler<FlirtingMiniGame> {
public:
    FlirtingDilemmaHandler();
    std::string StoryName() const override { return "Flirting Game"; }
    static constexpr int SuccessOutputs = 3;
    // "Success1" .. "Success3", drawn as a deterministic event.
    static std::string SuccessOutput();

private:
    void PlayMinigame(OrvaData::StoryContext& context);
};

} // namespace QOVA
