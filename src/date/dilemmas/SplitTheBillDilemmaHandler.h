#pragma once
#include "date/dilemmas/DatingDilemmaMiniGameStoryHandler.h"
#include "minigames/prizes/SplitTheBillMiniGame.h"

namespace QOVA {

// "Split the Bill": the coins fall where they fall; an old-fashioned candidate expects the
// client to pay.
class SplitTheBillDilemmaHandler : public DatingDilemmaMiniGameStoryHandler<SplitTheBillMiniGame> {
public:
    static constexpr int OldFashionedTrait = 3;
    SplitTheBillDilemmaHandler();
    std::string StoryName() const override { return "Split the Bill"; }
    static std::optional<std::string> OutputFor(SplitTheBillMiniGameResult result, bool candidateOldFashioned);

private:
    void PlayMinigame(OrvaData::StoryContext& context);
};

} // namespace QOVA
