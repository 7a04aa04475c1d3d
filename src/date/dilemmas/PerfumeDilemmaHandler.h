#pragma once
#include "date/dilemmas/DatingDilemmaMiniGameStoryHandler.h"
#include "minigames/timing/PerfumeMiniGame.h"

namespace QOVA {

// "Perfume Game": the client sprays on just enough scent before joining the table.
class PerfumeDilemmaHandler : public DatingDilemmaMiniGameStoryHandler<PerfumeMiniGame> {
public:
    PerfumeDilemmaHandler();
    std::string StoryName() const override { return "Perfume Game"; }
    static std::optional<std::string> OutputFor(PerfumeMiniGameResult result);
    PerfumeMiniGameResult StoredResult() const { return _result; }

private:
    void PlayMinigame(OrvaData::StoryContext& context);
    void MinigameResult(OrvaData::StoryContext& context);
    PerfumeMiniGameResult _result = PerfumeMiniGameResult::Unknown;
};

} // namespace QOVA
