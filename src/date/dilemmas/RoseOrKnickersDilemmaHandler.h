#pragma once
#include "date/dilemmas/DatingDilemmaMiniGameStoryHandler.h"
#include "minigames/puzzle/RoseOrKnickersMiniGame.h"

namespace QOVA {

// "Rose or Knickers": a street seller's shell game; a romantic candidate hopes for the rose.
class RoseOrKnickersDilemmaHandler : public DatingDilemmaMiniGameStoryHandler<RoseOrKnickersMiniGame> {
public:
    static constexpr int RomanticTrait = 4;
    RoseOrKnickersDilemmaHandler();
    std::string StoryName() const override { return "Rose or Knickers"; }
    void SetupLoadedAsset(Engine::GameObject* loadedObject) override;
    struct Outcome {
        const char* output;
        bool isGiftExpensive;
    };
    static std::optional<Outcome> OutcomeFor(RoseOrKnickersMiniGameResult result);
    bool PickedRose() const { return _didPickRose; }

private:
    void PlayMinigame(OrvaData::StoryContext& context);
    bool _didPickRose = false;
};

} // namespace QOVA
