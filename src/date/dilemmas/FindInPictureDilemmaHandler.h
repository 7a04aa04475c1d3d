#pragma once
#include "date/dilemmas/DatingDilemmaMiniGameStoryHandler.h"
#include "minigames/prizes/FindInPictureMiniGame.h"
#include "model/characters/Stereotype.h"

namespace QOVA {

// "Find in Picture": the candidate hidden in a crowd picture; the restaurant waits for the crowd.
class FindInPictureDilemmaHandler : public DatingDilemmaMiniGameStoryHandler<FindInPictureMiniGame> {
public:
    FindInPictureDilemmaHandler();
    std::string StoryName() const override { return "Find in Picture"; }
    static constexpr const char* VenueSymbol = "@PictureVenue";
    void Setup(INodeHandlerRegister& handlerRegister) override;
    void Cleanup() override;
    void OnAllDependenciesLoaded() override;
    // The text key of the crowd picture's place for a stereotype ("#findpicvenue01" ..).
    static std::string VenueKey(Model::Stereotype stereotype);
    static std::optional<std::string> OutputFor(FindInPictureMiniGameResult result);

private:
    void PlayMinigame(OrvaData::StoryContext& context);
    Engine::Subscription _charactersLoaded;
};

} // namespace QOVA
