/*
 * Runs the shell game in two stages. SetupLoadedAsset configures the minigame as soon as its asset
 * is loaded, and the "Play Minigame" node later only shows it and attaches the result callback.
 * That callback stores which item was picked, publishes whether the gift was expensive and then
 * moves the story on. A later node branches on the stored pick, and another node supplies the
 * seller's character.
 */
#include "date/dilemmas/RoseOrKnickersDilemmaHandler.h"

#include "model/state/GameState.h"

namespace QOVA {

RoseOrKnickersDilemmaHandler::RoseOrKnickersDilemmaHandler() {
    AddPrototype("Play Minigame", [this](OrvaData::StoryContext& context) { PlayMinigame(context); });
    AddPrototype("Get Seller Character", [](OrvaData::StoryContext& context) {
        const auto& state = Model::GameState::Current();
        std::shared_ptr<Model::Character> seller;
        if (state) {
            // The container is created on first use, so the salesperson can be fetched from a
            // state that has none yet.
            if (!state->PersistentCharacters)
                state->PersistentCharacters = std::make_shared<Model::PersistentCharacters>();
            seller = state->PersistentCharacters->GetOrCreateRoseOrKnickersSalesperson(*state);
        }
        if (seller)
            StoreCharacterOutput(context, "character", *seller);
        else
            context.LogError("No rose seller without a game", false);
        context.GoToDefaultOutput();
    });
    // Reads what the last finished game stored, so it belongs after "Play Minigame"; until then
    // the flag is false and the branch is "Knickers".
    AddPrototype("Picked Rose or Knickers?", [this](OrvaData::StoryContext& context) {
        context.GoToNamedOutput(_didPickRose ? "Rose" : "Knickers");
    });
}

// Splits one result into an output name and a price flag: FailExpensive becomes {"Fail", true}.
// The names are string literals, so the pointers in Outcome stay valid. An unlisted value gives
// nullopt, which the caller reports.
std::optional<RoseOrKnickersDilemmaHandler::Outcome>
RoseOrKnickersDilemmaHandler::OutcomeFor(RoseOrKnickersMiniGameResult result) {
    switch (result) {
    case RoseOrKnickersMiniGameResult::SuccessCheap:
        return Outcome{"Success", false};
    case RoseOrKnickersMiniGameResult::SuccessExpensive:
        return Outcome{"Success", true};
    case RoseOrKnickersMiniGameResult::FailCheap:
        return Outcome{"Fail", false};
    case RoseOrKnickersMiniGameResult::FailExpensive:
        return Outcome{"Fail", true};
    }
    return std::nullopt;
}

void RoseOrKnickersDilemmaHandler::SetupLoadedAsset(Engine::GameObject* loadedObject) {
    // The base handles the loaded object first; only then is MiniGame() asked for.
    DatingDilemmaMiniGameStoryHandler::SetupLoadedAsset(loadedObject);
    if (!FindRestaurant()) return;
    if (auto* game = MiniGame()) {
        Params params = VenueParams();
        params.Character = Candidate();
        game->Setup(params);
    }
}

void RoseOrKnickersDilemmaHandler::PlayMinigame(OrvaData::StoryContext& context) {
    auto* game = GameOrFail(context);
    if (!game) return;
    if (!FindRestaurant()) return;
    ShowCandidateTrait(RomanticTrait);
    ShowMiniGame();
    OutputFollower follow = AwaitResult(context);
    // The callback can fire after the story or this handler has gone, so it holds the story weakly
    // and the handler through an ObjectRef, and checks both before use.
    std::weak_ptr<OrvaData::StoryContext> story = context.weak_from_this();
    const std::string nodeId = context.CurrentNode().ID();
    Engine::ObjectRef<RoseOrKnickersDilemmaHandler> self(this);
    game->OnComplete = [self, follow, story, nodeId](RoseOrKnickersMiniGameResult result, bool pickedRose) {
        HideCandidateTraits();
        if (auto* handler = self.Get()) handler->_didPickRose = pickedRose;
        std::optional<Outcome> outcome = OutcomeFor(result);
        auto live = story.lock();
        if (!outcome) {
            UnexpectedResult(live.get(), "Rose or Knickers", static_cast<int>(result));
            return;
        }
        // The variable is written only while the story is still on the node that started the game,
        // otherwise it would land on another node. It must come before follow, which may move the
        // story on.
        if (live && live->CurrentNode().ID() == nodeId)
            live->NodeOutputData().MakeNodeOutputVariable(live->CurrentNode(), "isGiftExpensive", "bool",
                                                          outcome->isGiftExpensive);
        follow(outcome->output);
    };
}

} // namespace QOVA
