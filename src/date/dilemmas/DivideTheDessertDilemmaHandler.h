#pragma once
#include "date/dilemmas/DatingDilemmaMiniGameStoryHandler.h"
#include "engine/render/Sprites.h"
#include "minigames/slicing/DivideTheDessertMiniGame.h"

namespace QOVA {

// "Divide the Dessert": one dessert cut in two fair halves, then eaten behind the fader.
class DivideTheDessertDilemmaHandler : public DatingDilemmaMiniGameStoryHandler<DivideTheDessertMiniGame> {
public:
    DivideTheDessertDilemmaHandler();
    std::string StoryName() const override { return "Divide the Dessert"; }
    static std::optional<std::string> OutputFor(DivideTheDessertMiniGameResult result);
    // The plate's picture for a difficulty; none for any other value.
    Engine::SpritePtr DessertSpriteFor(Model::Difficulty difficulty) const;

    Engine::SpritePtr easyDessertSprite;
    Engine::SpritePtr mediumDessertSprite;
    Engine::SpritePtr hardDessertSprite;

private:
    void PlayMinigame(OrvaData::StoryContext& context);
    void EatDessert(OrvaData::StoryContext& context);
    Engine::Subscription _platesHideTable;
};

} // namespace QOVA
