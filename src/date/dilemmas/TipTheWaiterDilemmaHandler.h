#pragma once
#include "date/dilemmas/DatingDilemmaMiniGameStoryHandler.h"
#include "minigames/puzzle/TipTheWaiterMiniGame.h"

namespace QOVA {

// "Tip the Waiter": the right tip of the bill, worked out in the head.
class TipTheWaiterDilemmaHandler : public DatingDilemmaMiniGameStoryHandler<TipTheWaiterMiniGame> {
public:
    TipTheWaiterDilemmaHandler();
    std::string StoryName() const override { return "Tip the Waiter"; }
    static constexpr const char* TipSymbol = "@TipPerc";
    void SetupLoadedAsset(Engine::GameObject* loadedObject) override;
    void Cleanup() override;
    static std::optional<std::string> OutputFor(TipTheWaiterMiniGameResult result);

private:
    void PlayMinigame(OrvaData::StoryContext& context);
};

} // namespace QOVA
