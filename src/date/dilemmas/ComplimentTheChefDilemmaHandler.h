#pragma once
#include "date/dilemmas/DatingDilemmaMiniGameStoryHandler.h"
#include "minigames/memory/ComplimentTheChefMiniGame.h"

namespace QOVA {

// "Compliment the Chef": the chef comes out and the client must repeat the right praise.
class ComplimentTheChefDilemmaHandler : public DatingDilemmaMiniGameStoryHandler<ComplimentTheChefMiniGame> {
public:
    ComplimentTheChefDilemmaHandler();
    std::string StoryName() const override { return "Compliment the Chef"; }
    static std::optional<std::string> OutputFor(ComplimentTheChefMiniGameResult result);
    // The candidate's opinion of the ordered food as the story's branch.
    static std::string FoodOpinionOutput();
    const std::shared_ptr<Model::Character>& Chef() const { return _chef; }

private:
    void PlayMinigame(OrvaData::StoryContext& context);
    void UpdateChefSymbols(OrvaData::StoryContext& context);
    Engine::Subscription _choice;
    std::shared_ptr<Model::Character> _chef;
};

} // namespace QOVA
