#pragma once
#include "date/dilemmas/DatingDilemmaMiniGameStoryHandler.h"
#include "minigames/appearance/FindInTheDarkMiniGame.h"

namespace QOVA {

// "Find in the Dark": the lights go out and the player must find the candidate among the diners.
class FindInTheDarkDilemmaHandler : public DatingDilemmaMiniGameStoryHandler<FindInTheDarkMiniGame>,
                                    public IUpdateInRestaurantTransition {
public:
    FindInTheDarkDilemmaHandler();
    std::string StoryName() const override { return "Find in the Dark"; }
    void Setup(INodeHandlerRegister& handlerRegister) override;
    void InTransitionUpdate(int transitionNumber) override;

private:
    void PlayMinigame(OrvaData::StoryContext& context);
    bool _listening = false;
};

} // namespace QOVA
