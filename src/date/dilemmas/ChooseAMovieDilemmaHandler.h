#pragma once
#include "date/dilemmas/DatingDilemmaMiniGameStoryHandler.h"
#include "minigames/choice/ChooseAMovieMiniGame.h"

namespace QOVA {

// "Choose A Movie": a film of the genre the candidate likes for the next date.
class ChooseAMovieDilemmaHandler : public DatingDilemmaMiniGameStoryHandler<ChooseAMovieMiniGame> {
public:
    ChooseAMovieDilemmaHandler();
    std::string StoryName() const override { return "Choose A Movie"; }
    static constexpr const char* FilmNameSymbol = "@filmName";
    void SetupLoadedAsset(Engine::GameObject* loadedObject) override;
    void Cleanup() override;
    static std::string OutputFor(ChooseAMovieMiniGameResult result) {
        return result == ChooseAMovieMiniGameResult::Success ? "Success" : "Fail";
    }

private:
    void PlayMinigame(OrvaData::StoryContext& context);
    Engine::Subscription _completion;
};

} // namespace QOVA
