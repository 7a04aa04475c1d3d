/*
 * Runs the screen shown when the player has been left alone on a date. SceneLoaded dresses the
 * figure as the client and wires the tap; SceneBegin starts the title's pulse, the ambience and
 * the thunder. The tap leads to GoToNextScene, which hands over to DateSceneRoot. Parts come in
 * through SetParts and are checked at each use, so a missing one only drops its own effect.
 */
#include "date/flow/DateFailedSubSceneRoot.h"

#include "characters/CharacterEmote.h"
#include "characters/SceneCharacter.h"
#include "core/toolbox/RandomToolbox.h"
#include "date/flow/DateSceneRoot.h"
#include "date/flow/DateStandAlone.h"
#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioManager.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "model/characters/Character.h"
#include "model/state/GameState.h"
#include "shell/Top.h"
#include "ui/UIFullscreenButton.h"

namespace QOVA {

void DateFailedSubSceneRoot::SetParts(const Parts& parts) {
    _dumpedCharacter = parts.dumpedCharacter;
    _thunderAnimation = parts.thunderAnimation;
    _dumpedLabel = parts.dumpedLabel;
    _caption = parts.caption;
    _fullscreenButton = parts.fullscreenButton;
}

void DateFailedSubSceneRoot::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    const auto& state = Model::GameState::Current();
    if (auto* c = _dumpedCharacter.Get(); c && state && state->Client()) {
        c->Setup(state->Client());
        // The expression comes after Setup, once the figure has its character.
        if (c->Emote()) c->Emote()->ChangeExpression("distraught player");
    }
    if (auto* button = _fullscreenButton.Get()) {
        // The click holds a checked reference in place of a bare `this`, so a tap that outlives
        // the screen does nothing.
        Engine::ObjectRef<DateFailedSubSceneRoot> self(this);
        button->AssignOnClick([self] {
            if (auto* root = self.Get()) root->GoToNextScene();
        });
    }
}

void DateFailedSubSceneRoot::SceneBegin() {
    SubSceneRoot::SceneBegin();
    // Cleared at each start, or a screen shown again would ignore its tap.
    _continued = false;
    if (Engine::GameObject* title = _dumpedLabel.Get()) {
        // An old pulse is ended and the size reset first, so the new one starts from full size and
        // not from mid-pulse.
        Engine::Tweens::Kill(title);
        title->GetTransform().SetLocalScale({1, 1, 1});
        Engine::ObjectTweens::Scale(title, {1.1f, 0.8f, 1}, PulseSeconds)
            ->SetEase(Engine::Ease::InOutCubic)
            .SetPingPong(-1);
    }
    if (auto* c = _dumpedCharacter.Get()) c->PlayAnimation("characterAnim_distraught_player", false, 1);
    _failedAmbienceSFX = Engine::AudioManager::Play(AmbienceGroup, 1);
    if (auto* button = _fullscreenButton.Get()) {
        button->GetGameObject()->SetActive(true);
        // The tap takes the focus, so Submit moves on as a tap does.
        if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(button->GetGameObject());
    }
    StartRoutine(ThunderLoop());
}

Engine::Routine DateFailedSubSceneRoot::ThunderLoop() {
    co_await Engine::Wait::Seconds(0.4);
    // The loop has no exit of its own and runs as long as the routine does.
    while (true) {
        if (auto* thunder = _thunderAnimation.Get()) thunder->Play(ThunderClip);
        ++_thunderClaps;
        // The storm keeps its own time: not a game event.
        co_await Engine::Wait::Seconds(VXToolbox::RandomToolbox::Range(1.0f, 3.0f, false));
        co_await Engine::Wait::Seconds(0.4);
    }
}

void DateFailedSubSceneRoot::GoToNextScene() {
    // A second tap while the screen hands over would start the hand-over again.
    if (_continued) return;
    _continued = true;
    if (auto* button = _fullscreenButton.Get()) button->GetGameObject()->SetActive(false);
    // The ambience is stopped before the hand-over, so it does not play on into the next screen.
    _failedAmbienceSFX.Stop();
    DateSceneRoot* date = nullptr;
    if (Top* top = Top::Instance(); top && top->TryGetSceneRoot(date)) date->GoToNextScreen();
}

void DateFailedSubSceneRoot::CreateTestData() {
    DateStandAlone::MakeMissingCouple(false);
}

} // namespace QOVA
