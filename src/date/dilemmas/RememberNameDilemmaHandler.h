#pragma once
#include "date/dilemmas/DatingDilemmaMiniGameStoryHandler.h"
#include "minigames/memory/RememberNameMiniGame.h"
#include "model/text/GameTextSubjectProvider.h"

namespace QOVA {

// "Remember the Name": the venue's manager greets the couple and the client must recall the
// candidate's name.
class RememberNameDilemmaHandler : public DatingDilemmaMiniGameStoryHandler<RememberNameMiniGame> {
public:
    static constexpr const char* ManagerNameSymbol = "@ManagerName";

    // Words about "manager" follow the manager the story named.
    class ManagerGameTextSubjectProvider : public Model::GameTextSubjectProvider {
    public:
        explicit ManagerGameTextSubjectProvider(std::shared_ptr<Model::Character> manager)
            : _manager(std::move(manager)) {}
        Model::Gender GetSubjectFromName(std::string_view subjectName) override;

    private:
        std::shared_ptr<Model::Character> _manager;
    };

    RememberNameDilemmaHandler();
    std::string StoryName() const override { return "Remember the Name"; }
    void Cleanup() override;
    const std::shared_ptr<Model::Character>& Manager() const { return _managerCharacter; }

private:
    void UpdateManagerSymbols(OrvaData::StoryContext& context);
    void PlayMinigame(OrvaData::StoryContext& context);
    std::shared_ptr<Model::Character> _managerCharacter;
};

} // namespace QOVA
