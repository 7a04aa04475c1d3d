/*
 * Runs a search in a crowded picture, with the candidate's venue named in the story's text. The
 * game is set up as soon as its asset has loaded, and the handler reports itself unloaded until
 * the crowd is ready. The play node then only has to show the game and pass on the result.
 */
#include "date/dilemmas/FindInPictureDilemmaHandler.h"

#include <fmt/format.h>

#include "model/characters/Character.h"
#include "model/text/GameText.h"

namespace QOVA {

FindInPictureDilemmaHandler::FindInPictureDilemmaHandler() {
    AddPrototype("Play Minigame", [this](OrvaData::StoryContext& context) { PlayMinigame(context); });
}

std::string FindInPictureDilemmaHandler::VenueKey(Model::Stereotype stereotype) {
    // Keys count from 1 with two digits, so stereotype 0 gives "#findpicvenue01" and 9 gives
    // "#findpicvenue10".
    return fmt::format("#findpicvenue{:02d}", static_cast<int>(stereotype) + 1);
}

std::optional<std::string> FindInPictureDilemmaHandler::OutputFor(FindInPictureMiniGameResult result) {
    switch (result) {
    case FindInPictureMiniGameResult::Found:
        return "Success";
    case FindInPictureMiniGameResult::NotFound:
        return "Fail";
    }
    UnexpectedResult(nullptr, "Find in Picture", static_cast<int>(result));
    return std::nullopt;
}

void FindInPictureDilemmaHandler::Setup(INodeHandlerRegister& handlerRegister) {
    DatingDilemmaMiniGameStoryHandler::Setup(handlerRegister);
    // Without a candidate the venue symbol is simply not set.
    if (auto candidate = Candidate())
        Model::GameText::AddLiteralStringForSymbol(VenueSymbol,
                                                   Model::GameText::GetString(VenueKey(candidate->Stereotype)));
}

void FindInPictureDilemmaHandler::Cleanup() {
    DatingDilemmaMiniGameStoryHandler::Cleanup();
    Model::GameText::RemoveSymbolProcessor(VenueSymbol);
}

void FindInPictureDilemmaHandler::OnAllDependenciesLoaded() {
    auto* game = MiniGame();
    if (!game) return;
    // The crowd builds itself after set-up; the date waits for it.
    SetHasLoadedDependencies(false);
    Engine::ObjectRef<FindInPictureDilemmaHandler> self(this);
    // Subscribed before the game's Setup below, so a signal sent during that call is not missed.
    _charactersLoaded = game->OnCharactersLoaded.Subscribe([self] {
        auto* handler = self.Get();
        if (!handler) return;
        handler->SetHasLoadedDependencies(true);
        // Drops the subscription after the first signal, so a later one cannot mark the handler as
        // loaded again.
        handler->_charactersLoaded.Reset();
    });
    Params params = VenueParams();
    params.Character = Candidate();
    game->Setup(params);
}

void FindInPictureDilemmaHandler::PlayMinigame(OrvaData::StoryContext& context) {
    auto* game = GameOrFail(context);
    if (!game) return;
    ShowMiniGame();
    game->OnComplete = Completion(context, &OutputFor);
}

} // namespace QOVA
