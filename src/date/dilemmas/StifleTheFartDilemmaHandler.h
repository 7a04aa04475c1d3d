#pragma once
#include "date/dilemmas/DatingDilemmaMiniGameStoryHandler.h"
#include "minigames/memory/StifleTheFartMiniGame.h"

namespace QOVA {

// "Stifle the Fart": the client holds it in while the conversation goes on; an introvert
// candidate would rather not hear about it.
class StifleTheFartDilemmaHandler : public DatingDilemmaMiniGameStoryHandler<StifleTheFartMiniGame> {
public:
    static constexpr int IntrovertTrait = 2;
    StifleTheFartDilemmaHandler();
    std::string StoryName() const override { return "Stifle the Fart"; }
    void Setup(INodeHandlerRegister& handlerRegister) override;
    static std::optional<std::string> OutputFor(StifleTheFartMiniGameResult result);
    static std::string PersonalityOutcome();

private:
    void PlayMinigame(OrvaData::StoryContext& context);
};

} // namespace QOVA
