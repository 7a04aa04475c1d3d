/*
 * Drives one selectable place on the map through its looks: black, pulsing, enlarged and
 * unlocking. Setup fixes the state from two flags, and the selection callbacks then change scale,
 * label, prompt and particles while reporting to listeners through three events. The scale is
 * shared by the pulse, the enlargement and the unlock animation, so running tweens are killed
 * before another step takes it over. A pending confirmation keeps the enlarged look after the
 * focus has moved elsewhere.
 */
#include "menus/town_map/LocationController.h"

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "input/InputManager.h"
#include "input/InputRoot.h"
#include "input/InputType.h"
#include "model/characters/Character.h"
#include "model/characters/StereotypeHelper.h"
#include "shell/audio/OneShotAudio.h"

namespace QOVA {

namespace {
const Platform::Color White{1, 1, 1, 1};
const Platform::Color Black{0, 0, 0, 1};

// Accepts null, so the optional label and prompt can be passed without a check.
void ScaleOf(Engine::Component* c, float scale) {
    if (c) c->GetGameObject()->GetTransform().SetLocalScale({scale, scale, 1});
}
} // namespace

bool LocationController::GamepadInUse() {
    InputManager* manager = InputRoot::CurrentInputManager();
    return manager && manager->CurrentInputType() == InputType::Gamepad;
}

void LocationController::StopTweens() { Engine::Tweens::Kill(GetGameObject()); }

void LocationController::SetPromptShown(bool shown) {
    if (Engine::SpriteRenderer* prompt = _buttonPrompt.Get()) prompt->GetGameObject()->SetActive(shown);
}

void LocationController::SetLabelShown(bool shown) {
    if (Engine::TextRenderer* label = _stereotypeLabel.Get()) label->GetGameObject()->SetActive(shown);
}

// Can be called again on a location already in use: it first undoes whatever an earlier state left
// behind (pulse, scale, padlock, disabled collider or navigation) and only then applies the new
// state.
void LocationController::Setup(Model::Stereotype stereotype, bool isUnlocked, bool isUnlockable) {
    _isLocked = !isUnlocked;
    _stereotype = stereotype;
    _isUnlockable = isUnlockable;
    _isPendingConfirmation = false;
    SetPromptShown(false);
    if (Engine::TextRenderer* label = _stereotypeLabel.Get())
        label->SetText(Model::StereotypeHelper::GetDisplayString(stereotype, Model::Gender::Female));
    SetLabelShown(false);
    StopTweens();
    GetTransform().SetLocalScale({1, 1, 1});
    navigation.mode = Engine::UI::NavigationMode::Automatic;
    if (Engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(true);
    if (Engine::SpriteRenderer* padlock = _lockedIcon.Get()) padlock->GetGameObject()->SetActive(false);
    Engine::SpriteRenderer* picture = _spriteRenderer.Get();
    if (_isLocked && _isUnlockable) {
        if (picture) picture->color = White;
        PlayUnlockableFeedback();
    } else if (_isLocked) {
        // A location that is locked and not unlockable is taken out of both input paths: no
        // navigation for the gamepad, no collider for the pointer.
        navigation.mode = Engine::UI::NavigationMode::None;
        if (Engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(false);
        if (picture) picture->color = Black;
    } else if (picture) {
        picture->color = White;
    }
}

// The pulse grows from the scale found at the call, so callers reset it to 1 first; it then swings
// between 1 and 1.15. Started on an enlarged location it would swing between 1.2 and 1.38.
void LocationController::PlayUnlockableFeedback() {
    Engine::GameObject* go = GetGameObject();
    Platform::Vector3 scale = go->GetTransform().LocalScale();
    Engine::ObjectTweens::Scale(go, {scale.x * 1.15f, scale.y * 1.15f, scale.z}, 0.5f)
        ->SetLoops(-1, Engine::LoopType::Yoyo);
    if (Engine::ParticleSystem* stars = _unlockableParticlesStars.Get()) stars->Play();
}

void LocationController::SetInteractable(bool flag) {
    // A request to enable is refused for a location that is locked and not unlockable, so callers
    // can pass true to the whole row without opening those.
    const bool on = flag && (!_isLocked || _isUnlockable);
    if (Engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(on);
    Selectable::SetInteractable(on);
}

void LocationController::OnPointerDown(Engine::UI::PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (!IsInteractable()) return;
    // Taking the focus first runs OnSelect, so listeners hear of the hover before the selection
    // that Interact reports.
    if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(GetGameObject());
    SetPromptShown(false);
    Interact();
}

void LocationController::OnSubmit() {
    if (IsInteractable()) Interact();
}

// Listeners run before the prompt is hidden, and they may move the focus or mark this location as
// pending during the call.
void LocationController::Interact() {
    OnLocationSelected.Invoke(this);
    if (_isLocked) SetPromptShown(false);
}

void LocationController::OnSelect() {
    Selectable::OnSelect();
    OnLocationHovered.Invoke(this);
    StopTweens();
    ScaleOf(this, _selectedScale);
    // The prompt and the label are children of the enlarged object, so they get the inverse scale
    // to keep their size: at 1.2 they are set to 0.833, and 1.2 x 0.833 is 1. A scale of zero
    // would divide by zero and falls back to 1.
    const float keep = _selectedScale != 0 ? 1 / _selectedScale : 1;
    ScaleOf(_buttonPrompt.Get(), keep);
    ScaleOf(_stereotypeLabel.Get(), keep);
    if (Engine::SpriteRenderer* picture = _spriteRenderer.Get()) picture->color = White;
    if (Engine::ParticleSystem* rays = _unlockableParticlesRays.Get()) rays->Play();
    SetLabelShown(true);
    SetPromptShown(GamepadInUse() && _isLocked);
}

void LocationController::OnDeselect() {
    Selectable::OnDeselect();
    OnLocationDeselected.Invoke(this);
    // While a confirmation is pending the location stays enlarged and labelled, although the focus
    // is now on the continue button.
    if (!_isPendingConfirmation) {
        StopTweens();
        GetTransform().SetLocalScale({1, 1, 1});
        SetLabelShown(false);
        if (Engine::ParticleSystem* rays = _unlockableParticlesRays.Get()) rays->Stop(true, true);
        if (_isLocked && _isUnlockable) PlayUnlockableFeedback();
    }
    SetPromptShown(false);
}

// The flag is cleared before OnDeselect, which would otherwise start the pulse again. Listeners of
// OnLocationDeselected are called as well.
void LocationController::TurnOffUnlockable() {
    _isUnlockable = false;
    OnDeselect();
}

// Only ever hides the prompt. After a switch to a gamepad it comes back with the next OnSelect.
void LocationController::UpdateButtonPrompt() {
    // The prompt's picture is the pad's submit cap; it shows only while a gamepad is in use.
    if (!GamepadInUse()) SetPromptShown(false);
}

void LocationController::PlayUnlockAnimation() {
    Engine::ObjectRef<LocationController> self(this);
    auto afterPadlock = [self] {
        LocationController* live = self.Get();
        if (!live) return;
        if (Engine::Animator* animator = live->_animator.Get()) animator->SetTrigger("Unlock");
        if (OneShotAudio::Event("UnlockStereotypeLocationSFX").IsBound())
            OneShotAudio::Event("UnlockStereotypeLocationSFX")();
        live->StopTweens();
        Engine::ObjectTweens::Scale(live->GetGameObject(), {1, 1, 1}, 0.2f)->SetEase(Engine::Ease::InSine);
        Engine::Tweens::DelayedCall(0.5f, [self] {
            LocationController* again = self.Get();
            if (!again) return;
            if (Engine::ParticleSystem* burst = again->_unlockParticles.Get()) burst->Play();
            if (Engine::ParticleSystem* rays = again->_unlockableParticlesRays.Get()) rays->Stop(true, true);
        });
    };
    Engine::SpriteRenderer* padlock = _lockedIcon.Get();
    if (!padlock) {
        afterPadlock();
        return;
    }
    padlock->GetGameObject()->SetActive(true);
    padlock->color.a = 0;
    Engine::ObjectTweens::Alpha(padlock->GetGameObject(), 1, 0.35f)->OnComplete(afterPadlock);
}

// The subscriptions live from enable to disable. With no input manager at this moment none are
// made, and the prompt is only brought up to date once.
void LocationController::OnEnable() {
    Selectable::OnEnable();
    if (InputManager* manager = InputRoot::CurrentInputManager()) {
        Engine::ObjectRef<LocationController> self(this);
        _inputTypeChanged = manager->OnInputTypeChanged.Subscribe([self](InputType) {
            if (LocationController* live = self.Get()) live->UpdateButtonPrompt();
        });
        _inputDeviceChanged = manager->OnInputDeviceChanged.Subscribe([self](Engine::InputDevice*) {
            if (LocationController* live = self.Get()) live->UpdateButtonPrompt();
        });
    }
    UpdateButtonPrompt();
}

void LocationController::OnDisable() {
    _inputTypeChanged.Reset();
    _inputDeviceChanged.Reset();
    Selectable::OnDisable();
}

} // namespace QOVA
