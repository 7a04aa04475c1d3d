/*
 * Sets up the bill minigame with the client and the candidate, shows the candidate's old-fashioned
 * trait while it runs and picks the story output from who paid. The same result can be a success
 * or a failure depending on that trait, which is read when the game ends.
 */
#include "date/dilemmas/SplitTheBillDilemmaHandler.h"

#include "model/characters/Character.h"

namespace QOVA {

SplitTheBillDilemmaHandler::SplitTheBillDilemmaHandler() {
    AddPrototype("Play Minigame", [this](OrvaData::StoryContext& context) { PlayMinigame(context); });
}

// Only an even split ignores the trait. DatePays gives "Candidate Pays Fail" for an old-fashioned
// candidate and "Candidate Pays Success" for any other; ClientPays is the reverse.
std::optional<std::string> SplitTheBillDilemmaHandler::OutputFor(SplitTheBillMiniGameResult result,
                                                                 bool candidateOldFashioned) {
    switch (result) {
    case SplitTheBillMiniGameResult::ClientPays:
        return candidateOldFashioned ? "Client Pays Success" : "Client Pays Fail";
    case SplitTheBillMiniGameResult::SplitEvenly:
        return "Split the Bill";
    case SplitTheBillMiniGameResult::DatePays:
        return candidateOldFashioned ? "Candidate Pays Fail" : "Candidate Pays Success";
    }
    UnexpectedResult(nullptr, "Split the Bill", static_cast<int>(result));
    return std::nullopt;
}

void SplitTheBillDilemmaHandler::PlayMinigame(OrvaData::StoryContext& context) {
    auto* game = GameOrFail(context);
    if (!game) return;
    ActivateMiniGame();
    if (!FindRestaurant()) return;
    ShowCandidateTrait(OldFashionedTrait);
    Params params = VenueParams();
    params.Character1 = Client();
    params.Character2 = Candidate();
    game->Setup(params);
    game->Show(true);
    // The trait display is taken down first, whatever the result. A missing candidate or
    // personality counts as not old-fashioned.
    game->OnComplete = Completion(context, [](SplitTheBillMiniGameResult result) {
        HideCandidateTraits();
        auto candidate = Candidate();
        return OutputFor(result, candidate && candidate->Personality && candidate->Personality->OldTrait());
    });
}

} // namespace QOVA
