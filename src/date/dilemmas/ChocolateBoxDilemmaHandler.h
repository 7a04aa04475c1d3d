#pragma once
#include "date/dilemmas/DatingDilemmaMiniGameStoryHandler.h"
#include "minigames/prizes/ChocolateBoxMiniGame.h"

namespace QOVA {

// "Chocolate Box": the candidate's favourite flavours, picked from a box with bad ones in it.
class ChocolateBoxDilemmaHandler : public DatingDilemmaMiniGameStoryHandler<ChocolateBoxMiniGame> {
public:
    ChocolateBoxDilemmaHandler();
    std::string StoryName() const override { return "Chocolate Box"; }
    static constexpr const char* FavouriteSymbol = "@FavoriteChocolateFlavour";
    static constexpr const char* WrongSymbol = "@WrongChocolateFlavour";
    void SetupLoadedAsset(Engine::GameObject* loadedObject) override;
    void Cleanup() override;
    static std::optional<std::string> OutputFor(int correctChocolates);

private:
    void PlayMinigame(OrvaData::StoryContext& context);
};

} // namespace QOVA
