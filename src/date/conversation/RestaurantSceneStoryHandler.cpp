/*
 * Answers four story nodes of a restaurant evening: two breaks that pass time, a walkout check and
 * a flying bonus game. The story asks for a handler by node name and gets a closure that does the
 * work and sends the story on through an output. A break runs as a routine over many frames, and
 * the bonus ends in a callback from its mini-game, so both hold the story weakly and lock it again
 * before moving it on. Loading a scene clears the mark that limits the game's setup to once, and
 * SetParts has to supply the parts before the bonus can run.
 */
#include "date/conversation/RestaurantSceneStoryHandler.h"

#include <fmt/format.h>

#include "characters/SceneCharacter.h"
#include "core/helpers/DelayedCall.h"
#include "core/story/StoryContext.h"
#include "core/toolbox/RandomToolbox.h"
#include "date/conversation/DateDisplays.h"
#include "date/conversation/SceneConversationHandler.h"
#include "date/flow/DateSceneRoot.h"
#include "date/flow/RestaurantSubSceneRoot.h"
#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "minigames/prizes/FlyingItemMiniGame.h"
#include "model/dates/DateVenueHelper.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/Top.h"
#include "shell/audio/AudioVolumeHelper.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/DialoguePlayer.h"
#include "ui/UIFader.h"

namespace QOVA {

namespace {
using OrvaData::StoryContext;

// Starts from null and looks the sub-scene up afresh on each call, so callers must test the
// result; it stays null when there is no Top.
RestaurantSubSceneRoot* Restaurant() {
    RestaurantSubSceneRoot* root = nullptr;
    if (Top* top = Top::Instance()) top->TryGetSubSceneRoot(root, false);
    return root;
}
} // namespace

void RestaurantSceneStoryHandler::SetParts(const Parts& parts) {
    _flyingItemMiniGame = parts.flyingItemMiniGame;
    _dateStrikes = parts.dateStrikes;
    _sceneConversationHandler = parts.sceneConversationHandler;
}

// A new scene needs its mini-game set up again, so the next FlyingBonus that gets as far as
// playing calls Setup once more.
void RestaurantSceneStoryHandler::OnSceneLoaded(Engine::GameObject*) { _hasSetupFlyingDateEvent = false; }

OrvaData::PrototypeNodeHandler RestaurantSceneStoryHandler::GetPrototypeNodeHandler(StoryContext&,
                                                                                    const std::string& name) {
    // The closures outlive this call, so those that need the handler keep a reference they can
    // test, not a bare this.
    Engine::ObjectRef<RestaurantSceneStoryHandler> self(this);
    if (name == PassTime1 || name == PassTime2) {
        const int number = name == PassTime1 ? 1 : 2;
        return [self, number](StoryContext& context, const std::string&) {
            if (auto* h = self.Get()) h->PassTimeTransition(number, context);
        };
    }
    if (name == CandidateWalkout)
        return [](StoryContext& context, const std::string&) {
            // Without a state or a date the answer is "No", so the story carries on as if the
            // strike limit had not been reached.
            const auto& state = Model::GameState::Current();
            const bool walkout = state && state->Date && state->Date->HasReachedMaxStrikes();
            context.GoToNamedOutput(walkout ? "Yes" : "No");
        };
    if (name == FlyingBonusEvent)
        return [self](StoryContext& context, const std::string&) {
            if (auto* h = self.Get()) h->FlyingBonus(context);
        };
    // An unknown name gives an empty handler, which tells the caller that this class does not deal
    // with the node.
    return nullptr;
}

void RestaurantSceneStoryHandler::PassTimeTransition(int number, StoryContext& context) {
    StartRoutine(PassTimeRoutine(number, context.shared_from_this()));
}

Engine::Routine RestaurantSceneStoryHandler::PassTimeRoutine(int number, std::weak_ptr<StoryContext> story) {
    ++_breaksRunning;
    // Read before the fade to silence starts, because this is the level the music returns to at
    // the end of the break.
    const float musicVolume = AudioVolumeHelper::GameplayMusicVolume();
    AudioVolumeHelper::FadeGameplayMusicToVolume(0, 1);
    const std::string caption = Model::GameText::GetString(number == 1 ? "#restaurant08" : "#restaurant09");
    DateSceneRoot* date = nullptr;
    if (Top* top = Top::Instance()) top->TryGetSceneRoot(date, false);
    UIFader* fader = date ? date->Fader() : nullptr;
    // Flags the fader's callbacks set: shared, as a switched-off screen ends the routine first.
    auto covered = std::make_shared<bool>(false);
    // Changes the scene, plays the break's sound and then sets the flag. As the fader's callback
    // it runs once the screen is covered, so the player does not see the scene change.
    auto onCovered = [covered, number] {
        if (auto* restaurant = Restaurant()) restaurant->UpdateSceneInTransition(number);
        number == 1 ? OneShotAudio::Event("TransitionLaterThatEveningSFX")()
                    : OneShotAudio::Event("TransitionEvenLaterThatEveningSFX")();
        *covered = true;
    };
    if (fader) {
        fader->FadeIn(onCovered, FadeSeconds, caption);
        // The wait reads the flag through the frame's own pointer: a shared pointer copied into an
        // awaited temporary is released twice by this compiler.
        const bool* isCovered = covered.get();
        co_await Engine::Wait::Until([isCovered] { return *isCovered; });
    } else {
        // With no fader there is nothing to wait for, so the scene changes at once and the break
        // still keeps its hold time.
        onCovered();
    }
    co_await Engine::Wait::Seconds(HoldSeconds);
    // The screen stays covered until the restaurant reports that it has loaded. A restaurant that
    // has gone also ends the wait, which would otherwise never finish.
    co_await Engine::Wait::Until([] {
        auto* restaurant = Restaurant();
        return !restaurant || restaurant->IsLoaded();
    });
    auto uncovered = std::make_shared<bool>(false);
    fader = date ? date->Fader() : nullptr;
    if (fader) {
        fader->FadeOut([uncovered] { *uncovered = true; }, FadeSeconds);
        const bool* isUncovered = uncovered.get();
        co_await Engine::Wait::Until([isUncovered] { return *isUncovered; });
    }
    AudioVolumeHelper::FadeGameplayMusicToVolume(musicVolume, 0.4f);
    --_breaksRunning;
    // The story may have ended during the waits; then the lock fails and there is nothing to move
    // on.
    if (auto context = story.lock()) context->GoToDefaultOutput();
}

void RestaurantSceneStoryHandler::FlyingBonus(StoryContext& context) {
    auto* restaurant = Restaurant();
    if (!restaurant) return;
    auto* game = _flyingItemMiniGame.Get();
    // Tested before the chance is drawn, so a game that cannot spawn uses up no draw. Both ways of
    // skipping still take the default output, which keeps the story moving.
    if (!game || !game->CanSpawn()) {
        Platform::Log::Message("Skipping flying bonus as it can't spawn any more items.");
        context.GoToDefaultOutput();
        return;
    }
    if (!VXToolbox::RandomToolbox::ProbabilityCheck(1, 10, true)) {
        Platform::Log::Message("Skipping flying bonus as the probability check wasn't passed.");
        context.GoToDefaultOutput();
        return;
    }
    // The difficulty, the two characters and the strikes display are handed over once per loaded
    // scene; later bonuses in that scene go straight to Show with the same setup.
    if (!_hasSetupFlyingDateEvent) {
        FlyingItemMiniGameParams params;
        const auto& state = Model::GameState::Current();
        if (state && state->Date) params.Difficulty = Model::DateVenueHelper::GetDifficultyForVenue(state->Date->Venue);
        if (auto* player = restaurant->GetDialoguePlayer()) {
            for (auto& entry : player->conversationCharacters) {
                if (entry.Identifier == "client") params.SceneCharacter1 = entry.SceneCharacter.Get();
                if (entry.Identifier == "candidate") params.SceneCharacter2 = entry.SceneCharacter.Get();
            }
        }
        params.DateStrikes = _dateStrikes.Get();
        game->Setup(params);
        _hasSetupFlyingDateEvent = true;
    }
    std::weak_ptr<StoryContext> story = context.shared_from_this();
    Engine::ObjectRef<RestaurantSceneStoryHandler> self(this);
    Engine::ObjectRef<FlyingItemMiniGame> gameRef(game);
    // Set before Show, so a result cannot arrive with nobody listening. A result that names
    // neither the candidate nor the client changes no score, but the story still moves on after
    // the delay.
    game->OnComplete = [self, gameRef, story](FlyingItemMiniGameResult result, std::int32_t intensity, float delay) {
        // Clearing the callback destroys this closure: keep what it holds first.
        const auto handlerRef = self;
        const auto storyRef = story;
        if (auto* g = gameRef.Get()) g->OnComplete = nullptr;
        Platform::Log::Message(fmt::format("Cherub intensity: {0}", intensity));
        auto* handler = handlerRef.Get();
        auto* conversation = handler ? handler->_sceneConversationHandler.Get() : nullptr;
        if (conversation && result == FlyingItemMiniGameResult::CherubHitCandidate)
            conversation->IncreaseDateScore(Model::Date::ScoringCharacter::Candidate, intensity);
        if (conversation && result == FlyingItemMiniGameResult::CherubHitClient)
            conversation->IncreaseDateScore(Model::Date::ScoringCharacter::Client, intensity);
        DelayedCall::AfterSeconds(delay, [storyRef] {
            if (auto c = storyRef.lock()) c->GoToDefaultOutput();
        });
    };
    game->Show(true);
}

} // namespace QOVA
