/*
 * Runs a film-choosing mini-game as a story dilemma: the game is set up at load time, its genre
 * and the chosen film become text symbols, and its result becomes the Success or Fail output.
 */
#include "date/dilemmas/ChooseAMovieDilemmaHandler.h"

#include "model/text/GameText.h"

namespace QOVA {

ChooseAMovieDilemmaHandler::ChooseAMovieDilemmaHandler() {
    AddPrototype("Play Minigame", [this](OrvaData::StoryContext& context) { PlayMinigame(context); });
    AddPrototype("Update Genre", [this](OrvaData::StoryContext& context) {
        if (auto* game = MiniGame())
            Model::GameText::AddLiteralStringForSymbol(ChooseAMovieMiniGame::GenreSymbol,
                                                       game->GetGenreString(game->Genre()));
        // Reached with or without a game, so a failed load leaves the genre symbol untouched but
        // does not stall the story here.
        context.GoToDefaultOutput();
    });
}

void ChooseAMovieDilemmaHandler::SetupLoadedAsset(Engine::GameObject* loadedObject) {
    DatingDilemmaMiniGameStoryHandler::SetupLoadedAsset(loadedObject);
    if (auto* game = MiniGame()) {
        Params params = VenueParams();
        params.Character = Client();
        game->Setup(params);
    }
}

void ChooseAMovieDilemmaHandler::Cleanup() {
    DatingDilemmaMiniGameStoryHandler::Cleanup();
    // The film's name stays for the rest of the evening; its genre was this story's.
    Model::GameText::RemoveSymbolProcessor(ChooseAMovieMiniGame::GenreSymbol);
}

void ChooseAMovieDilemmaHandler::PlayMinigame(OrvaData::StoryContext& context) {
    auto* game = GameOrFail(context);
    if (!game) return;
    ShowMiniGame();
    _completion = game->OnComplete.Subscribe(
        Completion(context, [](ChooseAMovieMiniGameResult result, const std::string& filmName) {
            // The symbol is set before the output is returned, because Completion follows that
            // output right afterwards and the next node's lines may name the film.
            Model::GameText::AddLiteralStringForSymbol(FilmNameSymbol, filmName);
            return std::optional<std::string>(OutputFor(result));
        }));
}

} // namespace QOVA
