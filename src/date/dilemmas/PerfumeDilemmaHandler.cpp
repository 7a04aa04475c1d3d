/*
 * Plays the perfume game for the client and spreads its outcome over two story nodes. The play
 * node stores the result and leaves by the single output "default", whatever the result was. The
 * result node later turns the stored value into a named output, or logs an error if it has no
 * name.
 */
#include "date/dilemmas/PerfumeDilemmaHandler.h"

#include <fmt/format.h>

namespace QOVA {

PerfumeDilemmaHandler::PerfumeDilemmaHandler() {
    AddPrototype("Play Minigame", [this](OrvaData::StoryContext& context) { PlayMinigame(context); });
    AddPrototype("Minigame Result", [this](OrvaData::StoryContext& context) { MinigameResult(context); });
}

std::optional<std::string> PerfumeDilemmaHandler::OutputFor(PerfumeMiniGameResult result) {
    switch (result) {
    case PerfumeMiniGameResult::NotEnough:
        return "not enough";
    case PerfumeMiniGameResult::TooMuch:
        return "too much";
    case PerfumeMiniGameResult::Average:
        return "neutral";
    case PerfumeMiniGameResult::Good:
        return "good";
    case PerfumeMiniGameResult::Great:
        return "great";
    case PerfumeMiniGameResult::Perfect:
        return "perfect";
    // Unknown, the value held until a game completes, ends up here, so a result node reached too
    // early logs an error instead of choosing a branch.
    default:
        return std::nullopt;
    }
}

void PerfumeDilemmaHandler::PlayMinigame(OrvaData::StoryContext& context) {
    auto* game = GameOrFail(context);
    if (!game) return;
    ActivateMiniGame();
    Params params = VenueParams();
    params.Character = Client();
    game->Setup(params);
    game->Show(true);
    Engine::ObjectRef<PerfumeDilemmaHandler> self(this);
    game->OnComplete = Completion(context, [self](PerfumeMiniGameResult result) {
        // Stored before the output is returned, so the value is in place when the story moves on.
        if (auto* handler = self.Get()) handler->_result = result;
        return std::optional<std::string>("default");
    });
}

void PerfumeDilemmaHandler::MinigameResult(OrvaData::StoryContext& context) {
    if (std::optional<std::string> output = OutputFor(_result)) {
        context.GoToNamedOutput(*output);
        return;
    }
    context.LogError(fmt::format("Failed to find output for perfume mini game result {0}", static_cast<int>(_result)),
                     true);
}

} // namespace QOVA
