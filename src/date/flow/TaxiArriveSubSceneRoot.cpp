/*
 * Plays the taxi's arrival as a story step, over street ambience and a loop of passing cars.
 * SceneLoaded hides the client, taxi and car, and SceneBegin starts the sounds and the car loop.
 * When the story reaches the taxi prototype node, TaxiEnter chains taxi clip, client exit and
 * tutorial through delayed calls, and only the end of that chain moves the story on.
 */
#include "date/flow/TaxiArriveSubSceneRoot.h"

#include "characters/SceneCharacter.h"
#include "core/helpers/DelayedCall.h"
#include "core/story/StoryContext.h"
#include "core/toolbox/RandomToolbox.h"
#include "date/flow/RandomSpriteColor.h"
#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioManager.h"
#include "model/state/GameState.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"

namespace QOVA {

namespace {
// Gives 0 for a missing animation or clip, so waits built on it shrink instead of failing.
float ClipLength(Engine::Animation* animation, const char* clip) {
    auto* state = animation ? animation->GetState(clip) : nullptr;
    return state ? state->Length() : 0;
}
} // namespace

void TaxiArriveSubSceneRoot::SetParts(const Parts& parts) {
    _parts = parts;
    _taxiAnimation = parts.taxiAnimation;
    _passingCarAnimation = parts.passingCarAnimation;
    _passingCarRandomColor = parts.passingCarRandomColor;
    _rainGO = parts.rainGO;
    _taxiReflectionGO = parts.taxiReflectionGO;
}

// With no current state or no date the weather counts as good, so rain, reflection and rain sound
// stay off.
bool TaxiArriveSubSceneRoot::IsBadWeather() {
    const auto& state = Model::GameState::Current();
    return state && state->Date && !state->Date->IsGoodWeather;
}

void TaxiArriveSubSceneRoot::SceneLoaded(int flow) {
    OutsideRestaurantSubSceneRoot::SceneLoaded(flow);
    if (auto* client = ClientCharacter()) client->GetGameObject()->SetActive(false);
    if (auto* car = _passingCarAnimation.Get()) car->GetGameObject()->SetActive(false);
    if (auto* taxi = _taxiAnimation.Get()) taxi->GetGameObject()->SetActive(false);
    bool bad = IsBadWeather();
    if (auto* rain = _rainGO.Get()) rain->SetActive(bad);
    if (auto* reflection = _taxiReflectionGO.Get()) reflection->SetActive(bad);
}

void TaxiArriveSubSceneRoot::SceneBegin() {
    OutsideRestaurantSubSceneRoot::SceneBegin();
    _ambienceSound = Engine::AudioManager::Play(AmbienceGroup, 1);
    if (IsBadWeather()) _ambienceRainSound = Engine::AudioManager::Play(RainAmbienceGroup, 1);
    StartRoutine(PassingCars());
}

OrvaData::PrototypeNodeHandler TaxiArriveSubSceneRoot::GetPrototypeNodeHandler(OrvaData::StoryContext&,
                                                                               const std::string& prototypeNodeName) {
    // An empty handler tells the caller that this root does not handle the node.
    if (prototypeNodeName != TaxiEnterPrototype) return nullptr;
    Engine::ObjectRef<TaxiArriveSubSceneRoot> self(this);
    return [self](OrvaData::StoryContext& context, const std::string&) {
        if (auto* root = self.Get()) root->TaxiEnter(context);
    };
}

void TaxiArriveSubSceneRoot::TaxiEnter(OrvaData::StoryContext& context) {
    // The delayed steps hold the story weakly: they do not prolong its life, and if it has gone by
    // the end, nothing is advanced.
    std::weak_ptr<OrvaData::StoryContext> story = context.shared_from_this();
    Engine::ObjectRef<TaxiArriveSubSceneRoot> self(this);
    auto* taxi = _taxiAnimation.Get();
    if (taxi) {
        taxi->GetGameObject()->SetActive(true);
        taxi->Play(TaxiClip);
        taxi->Sample();
    }
    OneShotAudio::Event("CarArriveSFX")();
    // The client stays hidden until the taxi clip is over. With a 3 second clip and a 2 second
    // exit animation, the client appears at 3 seconds and the tutorial step runs at 5.
    DelayedCall::AfterSeconds(ClipLength(taxi, TaxiClip), [self, story] {
        auto* root = self.Get();
        if (!root) return;
        float exitLength = 0;
        if (auto* client = root->ClientCharacter()) {
            client->GetGameObject()->SetActive(true);
            exitLength = client->PlayAnimation(ClientExitClip, true, 1);
        }
        OneShotAudio::Event("CarDoorOpenSFX")();
        DelayedCall::AfterSeconds(exitLength, [story] {
            auto done = [story] {
                if (auto context = story.lock()) context->GoToDefaultOutput();
            };
            // The story waits on this node until done runs, so without a Top it is called
            // directly.
            if (Top* top = Top::Instance())
                top->ShowTutorial(ArrivalTutorial, done);
            else
                done();
        });
    });
}

void TaxiArriveSubSceneRoot::UpdateAfterStoryEnded() {
    if (_ambienceSound.IsPlaying()) _ambienceSound.Stop();
    if (_ambienceRainSound.IsPlaying()) _ambienceRainSound.Stop();
}

Engine::Routine TaxiArriveSubSceneRoot::PassingCars() {
    // Cosmetic timings: not counted as game events.
    co_await Engine::Wait::Seconds(
        VXToolbox::RandomToolbox::Range(_parts.passingCarInitialDelay.x, _parts.passingCarInitialDelay.y, false));
    // Without a car the routine ends here, before any car sound or count.
    auto* car = _passingCarAnimation.Get();
    if (!car) co_return;
    car->GetGameObject()->SetActive(true);
    while (true) {
        if (auto* c = _passingCarAnimation.Get()) c->Play(PassingCarClip);
        OneShotAudio::Event("CarForegroundSFX")();
        ++_passingCars;
        // The pause starts after the clip: a 4 second clip with a delay range of 2 to 5 puts 6 to
        // 9 seconds between starts.
        co_await Engine::Wait::Seconds(
            ClipLength(_passingCarAnimation.Get(), PassingCarClip) +
            VXToolbox::RandomToolbox::Range(_parts.passingCarDelay.x, _parts.passingCarDelay.y, false));
        // Recolouring comes after the wait, so the colour changes between passes and not during
        // one.
        if (auto* colour = _passingCarRandomColor.Get()) colour->ApplyRandomColor();
    }
}

} // namespace QOVA
