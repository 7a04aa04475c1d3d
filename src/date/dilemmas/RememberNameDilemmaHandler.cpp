/*
 * Runs the test of whether the client recalls the candidate's name and fits the story's texts to
 * the manager who greets the couple. One node branches on who the client is, one plays the game,
 * and one resolves the manager the story refers to. That manager then supplies both a name symbol
 * and the gender behind the word "manager". Both live in the shared text system until Cleanup
 * takes them out.
 */
#include "date/dilemmas/RememberNameDilemmaHandler.h"

#include "model/characters/Character.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"

namespace QOVA {

Model::Gender RememberNameDilemmaHandler::ManagerGameTextSubjectProvider::GetSubjectFromName(std::string_view name) {
    // Without a manager from the story, the venue's own manager answers as before.
    if (name == "manager" && _manager) return _manager->Gender;
    return GameTextSubjectProvider::GetSubjectFromName(name);
}

RememberNameDilemmaHandler::RememberNameDilemmaHandler() {
    AddPrototype("Check Client", [](OrvaData::StoryContext& context) {
        auto client = Client();
        context.GoToNamedOutput(client && client->IsBelvyTressil() ? "Belvy is Client" : "Normal Client");
    });
    AddPrototype("Play Minigame", [this](OrvaData::StoryContext& context) { PlayMinigame(context); });
    AddPrototype("Update Manager Symbols", [this](OrvaData::StoryContext& context) { UpdateManagerSymbols(context); });
}

void RememberNameDilemmaHandler::Cleanup() {
    DatingDilemmaMiniGameStoryHandler::Cleanup();
    // These settings are not owned by the handler, so later stories would still see this manager
    // if they stayed.
    Model::GameText::RemoveSymbolProcessor(ManagerNameSymbol);
    Model::GameText::ResetSubjectProvider();
}

void RememberNameDilemmaHandler::UpdateManagerSymbols(OrvaData::StoryContext& context) {
    std::string reference;
    const auto& state = Model::GameState::Current();
    if (state && context.TryGetVariableReferenceValue("manager", reference)) {
        try {
            // std::stoi throws for text that does not start with a number and for one out of
            // range; both end below with no manager.
            _managerCharacter = state->GetCharacterByID(std::stoi(reference));
        } catch (const std::exception&) {
            _managerCharacter = nullptr;
        }
    }
    if (_managerCharacter)
        Model::GameText::AddLiteralStringForSymbol(ManagerNameSymbol, _managerCharacter->FirstName());
    // Installed even without a manager: the provider then passes "manager" on to its base class.
    Model::GameText::SetSubjectProvider(std::make_shared<ManagerGameTextSubjectProvider>(_managerCharacter));
    context.GoToDefaultOutput();
}

void RememberNameDilemmaHandler::PlayMinigame(OrvaData::StoryContext& context) {
    auto* game = GameOrFail(context);
    if (!game) return;
    ActivateMiniGame();
    if (!FindRestaurant()) return;
    auto client = Client();
    auto candidate = Candidate();
    Params params = VenueParams();
    // Without a candidate the game gets an empty name and the gender Male.
    params.CorrectName = candidate ? candidate->FirstName() : std::string();
    params.Gender = candidate ? candidate->Gender : Model::Gender::Male;
    params.ClientSceneCharacter = client ? SceneCharacterForID(client->ID()) : nullptr;
    game->Setup(params);
    game->Show(true);
    game->OnComplete = Completion(
        context, [](bool remembered) { return std::optional<std::string>(remembered ? "Success" : "Fail"); });
}

} // namespace QOVA
