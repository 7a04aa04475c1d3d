/*
 * Combines one minigame node with small helper nodes that play sounds, show or hide the introvert
 * trait and branch on it. The helpers finish at once by following an output themselves, while
 * "Play Minigame" leaves that to the game's completion. The "choice" node gets its handler in
 * Setup and offers two localised lines as a truth-or-lie choice. Game result and personality
 * outcome are separate branches: neither affects the other.
 */
#include "date/dilemmas/StifleTheFartDilemmaHandler.h"

#include "model/characters/Character.h"
#include "model/text/GameText.h"
#include "shell/audio/OneShotAudio.h"

namespace QOVA {

StifleTheFartDilemmaHandler::StifleTheFartDilemmaHandler() {
    AddPrototype("Play Minigame", [this](OrvaData::StoryContext& context) { PlayMinigame(context); });
    AddPrototype("Check Personality Outcome",
                 [](OrvaData::StoryContext& context) { context.GoToNamedOutput(PersonalityOutcome()); });
    AddPrototype("Play Start Belly Rumble SFX", [](OrvaData::StoryContext& context) {
        // Event returns a callable, and the second pair of parentheses runs it straight away. The
        // story moves on without waiting for the sound to end.
        OneShotAudio::Event("StifleFartRumblingSFX")();
        context.GoToDefaultOutput();
    });
    AddPrototype("Play Something Happening SFX", [](OrvaData::StoryContext& context) {
        OneShotAudio::Event("StifleFartSomethingHappeningSFX")();
        context.GoToDefaultOutput();
    });
    AddPrototype("Play Clench SFX", [](OrvaData::StoryContext& context) {
        OneShotAudio::Event("StifleFartClenchSFX")();
        context.GoToDefaultOutput();
    });
    // The trait stays up after this node, as the story goes straight on; "Hide Personality UI" is
    // its counterpart.
    AddPrototype("Show Personality UI", [](OrvaData::StoryContext& context) {
        ShowCandidateTrait(IntrovertTrait);
        context.GoToDefaultOutput();
    });
    AddPrototype("Hide Personality UI", [](OrvaData::StoryContext& context) {
        HideCandidateTraits();
        context.GoToDefaultOutput();
    });
}

void StifleTheFartDilemmaHandler::Setup(INodeHandlerRegister& handlerRegister) {
    // The base registers its handlers first, and the "choice" handler is then added on top.
    DatingDilemmaMiniGameStoryHandler::Setup(handlerRegister);
    SetNodeHandler("choice", [](OrvaData::StoryContext& context) {
        // The texts are looked up each time the node runs, not once at registration.
        ShowTruthOrLieChoice(context, Model::GameText::GetString("#stiflefart01"),
                             Model::GameText::GetString("#stiflefart02"));
    });
}

std::optional<std::string> StifleTheFartDilemmaHandler::OutputFor(StifleTheFartMiniGameResult result) {
    switch (result) {
    case StifleTheFartMiniGameResult::Success:
        return "Success";
    case StifleTheFartMiniGameResult::Failure:
        return "Failure";
    }
    UnexpectedResult(nullptr, "Stifle the Fart", static_cast<int>(result));
    return std::nullopt;
}

// Only a known introvert gives "Fail". With no candidate or no personality the answer is
// "Success".
std::string StifleTheFartDilemmaHandler::PersonalityOutcome() {
    auto candidate = Candidate();
    return candidate && candidate->Personality && candidate->Personality->IntrovertTrait() ? "Fail" : "Success";
}

void StifleTheFartDilemmaHandler::PlayMinigame(OrvaData::StoryContext& context) {
    auto* game = GameOrFail(context);
    if (!game) return;
    ActivateMiniGame();
    RestaurantSubSceneRoot* restaurant = FindRestaurant();
    // The game takes its dialogue player from the restaurant, so without one the node stops before
    // Setup.
    if (!restaurant) return;
    Params params = VenueParams();
    params.DialoguePlayer = restaurant->GetDialoguePlayer();
    game->Setup(params);
    game->Show(true);
    game->OnComplete = Completion(context, &OutputFor);
}

} // namespace QOVA
