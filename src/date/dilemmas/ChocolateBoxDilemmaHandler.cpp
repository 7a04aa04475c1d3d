/*
 * Connects a chocolate-picking mini-game to the nodes of its dilemma story. SetupLoadedAsset
 * prepares the game as soon as its template is in; the prototypes registered in the constructor
 * then show it, publish its flavours as text symbols and branch on its state, and Cleanup
 * withdraws those symbols.
 */
#include "date/dilemmas/ChocolateBoxDilemmaHandler.h"

#include "model/text/GameText.h"

namespace QOVA {

ChocolateBoxDilemmaHandler::ChocolateBoxDilemmaHandler() {
    AddPrototype("Play Minigame", [this](OrvaData::StoryContext& context) { PlayMinigame(context); });
    AddPrototype("Update Flavours", [this](OrvaData::StoryContext& context) {
        if (auto* game = MiniGame()) {
            Model::GameText::AddLiteralStringForSymbol(FavouriteSymbol, game->FavoriteChocolateFlavour());
            Model::GameText::AddLiteralStringForSymbol(WrongSymbol, game->WrongChocolateFlavour());
        }
        context.GoToDefaultOutput();
    });
    AddPrototype("Found Favourite?", [this](OrvaData::StoryContext& context) {
        auto* game = MiniGame();
        // A missing game counts as not found, so this branch needs no Fail output.
        context.GoToNamedOutput(game && game->FavoriteChocolateSelected() ? "Found" : "Not Found");
    });
}

std::optional<std::string> ChocolateBoxDilemmaHandler::OutputFor(int correctChocolates) {
    switch (correctChocolates) {
    case 0:
        return "None Correct";
    case 1:
        return "Win 1 Correct";
    case 2:
        return "Win 2 Correct";
    case 3:
        return "Win 3 Correct";
    // A count outside 0 to 3, such as 4, names no output, so Completion leaves the story at its
    // node.
    default:
        return std::nullopt;
    }
}

void ChocolateBoxDilemmaHandler::SetupLoadedAsset(Engine::GameObject* loadedObject) {
    // The base call stores the game that MiniGame() returns below; without it the setup would be
    // skipped.
    DatingDilemmaMiniGameStoryHandler::SetupLoadedAsset(loadedObject);
    // The box is filled before the story reaches it.
    if (auto* game = MiniGame()) {
        Params params = VenueParams();
        params.SceneCharacter = ConversationSceneCharacter("candidate");
        game->Setup(params);
    }
}

void ChocolateBoxDilemmaHandler::Cleanup() {
    DatingDilemmaMiniGameStoryHandler::Cleanup();
    Model::GameText::RemoveSymbolProcessor(FavouriteSymbol);
    Model::GameText::RemoveSymbolProcessor(WrongSymbol);
}

void ChocolateBoxDilemmaHandler::PlayMinigame(OrvaData::StoryContext& context) {
    auto* game = GameOrFail(context);
    if (!game) return;
    ShowMiniGame();
    game->OnComplete = Completion(context, &OutputFor);
}

} // namespace QOVA
