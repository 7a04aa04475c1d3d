#pragma once
#include <vector>

#include "date/dilemmas/DatingDilemmaMiniGameStoryHandler.h"
#include "minigames/appearance/PhotofitMiniGame.h"

namespace QOVA {

// "Remember the Customer": a diner who has left forgot something, and the player rebuilds the
// diner's look for the waiter.
class RememberTheCustomerDilemmaHandler : public DatingDilemmaMiniGameStoryHandler<PhotofitMiniGame> {
public:
    static constexpr const char* LostItemSymbol = "@LostItem";
    static constexpr const char* LostItemsTable = "photofit_game_lost_items";
    static constexpr const char* ItemsReunitedCounter = "lostItemsReunited";

    RememberTheCustomerDilemmaHandler();
    std::string StoryName() const override { return "Remember the Customer"; }
    void OnSceneLoaded(Engine::GameObject* sceneRootGO) override;
    void Cleanup() override;

    // The diner who may be asked about: no accessories, and glasses always on Hard.
    static void PrepareDiner(Model::Character& diner, Model::Difficulty difficulty);
    // A data row's key of the lost items (never the header); empty without rows.
    static std::string DrawLostItemKey();
    // The diners who have left, the left couple's second member first.
    static std::vector<std::shared_ptr<Model::Character>> DinersWhoLeft();
    const std::string& LostItemKey() const { return _lostItemKey; }

private:
    void PlayMinigame(OrvaData::StoryContext& context);
    std::string _lostItemKey;
};

} // namespace QOVA
