/*
 * Drives a pull lever by two routes that end in the same OnLeverPulled event. A tap plays the pull
 * clip, whose key-frame events come back through OnClipEvent to sound the lever and raise the pull
 * at the bottom; a drag moves the handle directly and raises the pull by distance. Both routes
 * start only while _interactable is set, and a pull clears it. Showing, dragging and springing
 * back all measure from _originalHandlePosition, so that has to be read while the handle is at
 * rest.
 */
#include "minigames/topics/ConversationPicker2Lever.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/InputManager.h"
#include "input/InputRoot.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/topics/TopicsPlaceholderUi.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/UIButton.h"
#include "model/text/GameText.h"

namespace QOVA {

void LeverTuning::Read(const MiniGameTuningReader& reader) {
    reader.Number("leverMoveDistanceToActivate", moveDistanceToActivate, 20.0f, 400.0f);
    reader.Number("leverPullDepth", pullDepth, 20.0f, 400.0f);
    reader.Number("leverPullDownSeconds", pullDownSeconds, 0.05f, 2.0f);
    reader.Number("leverHoldSeconds", holdSeconds, 0.0f, 2.0f);
    reader.Number("leverBackUpSeconds", backUpSeconds, 0.05f, 2.0f);
}

void ConversationPicker2Lever::SetParts(const Parts& parts) {
    _parts = parts;
    // The scene-loaded hook takes it again; this covers a lever driven before it.
    if (_parts.handle) _originalHandlePosition = _parts.handle->AnchoredPosition();
    // SetParts may be called again with other parts: the old subscription is dropped first, so one
    // key frame doesn't reach the lever twice.
    _clipEvents.Reset();
    if (_parts.animation)
        _clipEvents = _parts.animation->OnEvent.Subscribe(
            [this](const Engine::AnimationEvent& clipEvent) { OnClipEvent(clipEvent); });
}

// The names have to match the ones BuildPullClip puts on its key frames; an event with another
// name is ignored.
void ConversationPicker2Lever::OnClipEvent(const Engine::AnimationEvent& clipEvent) {
    if (clipEvent.name == "LeverPulled")
        LeverPulled();
    else if (clipEvent.name == "LeverAnimateBackUp")
        LeverAnimateBackUp();
    else if (clipEvent.name == "LeverReturnedToTop")
        LeverReturnedToTop();
}

bool ConversationPicker2Lever::IsGamepad() {
    InputManager* manager = InputRoot::CurrentInputManager();
    return manager && manager->CurrentInputType() == InputType::Gamepad;
}

void ConversationPicker2Lever::OnSceneLoaded() {
    if (_parts.handle) _originalHandlePosition = _parts.handle->AnchoredPosition();
    if (_parts.gamepadPromptButton) _parts.gamepadPromptButton->GetGameObject()->SetActive(true);
}

// Sets the flag directly, so the prompt button keeps whatever state it had; SetInteractable
// changes both together.
void ConversationPicker2Lever::OnEnable() {
    _interactable = true;
    if (_parts.animation) _parts.animation->Play(IdleClip);
}

void ConversationPicker2Lever::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (_parts.gamepadPromptButton) _parts.gamepadPromptButton->GetGameObject()->SetActive(interactable);
}

// Undoes Hide: the fade of the base is stopped and its alpha restored at once. With animate,
// SetInteractable(true) waits for the handle's tween to complete; without it, or with no handle,
// it comes immediately.
void ConversationPicker2Lever::Show(bool animate) {
    if (Engine::GameObject* base = _parts.base) {
        Engine::Tweens::Kill(base);
        if (auto* group = base->GetComponent<Engine::UI::CanvasGroup>()) group->alpha = 1;
    }
    Engine::UI::RectTransform* handle = _parts.handle;
    if (!handle) {
        SetInteractable(true);
        return;
    }
    Engine::GameObject* object = handle->GetGameObject();
    Engine::Tweens::Kill(object);
    if (animate) {
        // The tween can outlive the lever, so its callback holds an ObjectRef and does nothing
        // once that no longer resolves.
        Engine::ObjectRef<ConversationPicker2Lever> self(this);
        Engine::ObjectTweens::AnchoredY(object, _originalHandlePosition.y, ShowSeconds)->OnComplete([self] {
            if (auto* lever = self.Get()) lever->SetInteractable(true);
        });
    } else {
        handle->SetAnchoredPosition(_originalHandlePosition);
        SetInteractable(true);
    }
}

void ConversationPicker2Lever::Hide() {
    // Its prompt goes with it: left alone it would stand over what comes in where the lever was.
    SetInteractable(false);
    if (_parts.base) Engine::ObjectTweens::Alpha(_parts.base, 0, HideSeconds);
    Engine::UI::RectTransform* handle = _parts.handle;
    if (!handle) return;
    // The drop is measured from where the handle is now: a handle at 160 goes to -840. Show can
    // still bring it back because the rest position is kept apart.
    Engine::ObjectTweens::AnchoredY(handle->GetGameObject(), handle->AnchoredPosition().y - HideDistance, HideSeconds);
}

// On a gamepad the screen position doesn't matter; with other input the tap has to fall inside the
// input rectangle, and without that rectangle no such tap counts.
void ConversationPicker2Lever::HandlePrimaryTap(Platform::Vector2 screenPosition) {
    if (!_interactable) return;
    const bool inside = _parts.handleInputColliderRT &&
                        _parts.handleInputColliderRT->ContainsScreenPoint(screenPosition);
    if (!IsGamepad() && !inside) return;
    if (_parts.gamepadPromptButton) _parts.gamepadPromptButton->GetGameObject()->SetActive(false);
    PlayAnimation();
}

void ConversationPicker2Lever::PlayAnimation() {
    if (!_interactable) return;
    // Cleared before the clip starts, so a second tap during the travel can't restart it.
    // OnLeverPulled isn't raised here but later, when the clip reaches its LeverPulled event.
    _interactable = false;
    if (_parts.animation) {
        _parts.animation->Stop();
        _parts.animation->Play(PullClip);
    }
    OneShotAudio::Event("LoveHandleLeverTravelDownSFX")();
}

void ConversationPicker2Lever::LeverPulled() {
    OneShotAudio::Event("LoveHandleLeverHitBottomSFX")();
    // Cleared before the listeners run, so one that calls Show(false) or SetInteractable(true)
    // leaves the lever ready for another pull.
    _interactable = false;
    OnLeverPulled.Invoke();
}

void ConversationPicker2Lever::LeverAnimateBackUp() { OneShotAudio::Event("LoveHandleLeverTravelUpSFX")(); }

void ConversationPicker2Lever::LeverReturnedToTop() { OneShotAudio::Event("LoveHandleLeverHitTopSFX")(); }

void ConversationPicker2Lever::HandlePointerMoved(Platform::Vector2 screenPosition, bool isDragging) {
    if (!_interactable || IsGamepad() || !isDragging) return;
    Engine::UI::RectTransform* handle = _parts.handle;
    Engine::UI::RectTransform* parent = handle ? handle->ParentRect() : nullptr;
    if (!parent) return;
    Platform::Vector2 local;
    if (!parent->ScreenPointToLocalPoint(screenPosition, local)) return;
    // The first move inside the input rectangle only starts the drag. It stores the gap between
    // finger and handle, so the handle doesn't jump to the finger: finger at 150 and handle at 160
    // give -10.
    if (!_isDragging) {
        if (!_parts.handleInputColliderRT || !_parts.handleInputColliderRT->ContainsScreenPoint(screenPosition)) return;
        _isDragging = true;
        _startFingerOffsetY = local.y - handle->AnchoredPosition().y;
        return;
    }
    // With rest at 160 and a distance of 100, the handle stays between 60 and 160. A finger at 40
    // with the offset -10 asks for 50 and gets 60, and that travel of 100 pulls without waiting
    // for the release.
    const float lowest = _originalHandlePosition.y - _moveDistanceToActivate;
    const float y = std::clamp(local.y - _startFingerOffsetY, lowest, _originalHandlePosition.y);
    handle->SetAnchoredPosition({_originalHandlePosition.x, y});
    if (_originalHandlePosition.y - y >= _moveDistanceToActivate) {
        OnLeverPulled.Invoke();
        _interactable = false;
        SpringBack();
    }
}

// A drag that already pulled while moving has gone through SpringBack, which clears _isDragging,
// so its release stops here and doesn't raise the pull again.
void ConversationPicker2Lever::HandleHoldEnded() {
    if (!_isDragging) return;
    Engine::UI::RectTransform* handle = _parts.handle;
    if (handle && _originalHandlePosition.y - handle->AnchoredPosition().y >= _moveDistanceToActivate) {
        OnLeverPulled.Invoke();
        _interactable = false;
    }
    SpringBack();
}

void ConversationPicker2Lever::SpringBack() {
    _isDragging = false;
    if (Engine::UI::RectTransform* handle = _parts.handle) {
        Engine::Tweens::Kill(handle->GetGameObject());
        Engine::ObjectTweens::AnchoredY(handle->GetGameObject(), _originalHandlePosition.y, SpringBackSeconds);
    }
}

Engine::AnimationClipPtr ConversationPicker2Lever::BuildPullClip(const std::string& handlePath, float restY,
                                                                 const LeverTuning& tuning) {
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->name = PullClip;
    const float bottom = tuning.pullDownSeconds;
    const float leave = bottom + tuning.holdSeconds;
    const float top = leave + tuning.backUpSeconds;
    Engine::AnimationCurve curve;
    curve.AddKey({0, restY, 0, 0});
    curve.AddKey({bottom, restY - tuning.pullDepth, 0, 0});
    curve.AddKey({leave, restY - tuning.pullDepth, 0, 0});
    curve.AddKey({top, restY, 0, 0});
    clip->AddTrack(handlePath, Engine::AnimatedProperty::PositionY, curve);
    // The three sounds and the pull itself hang on these key frames, in this order.
    clip->AddEvent(bottom, "LeverPulled");
    clip->AddEvent(leave, "LeverAnimateBackUp");
    clip->AddEvent(top, "LeverReturnedToTop");
    clip->length = top;
    return clip;
}

ConversationPicker2Lever* ConversationPicker2Lever::Build(Engine::GameObject* parent, Platform::Vector2 position,
                                                          const LeverTuning& tuning) {
    using namespace MiniGameUi;
    using namespace TopicsUi;
    Engine::GameObject* root = Rect(parent, "Lever", position, {200, 560})->GetGameObject();
    Engine::GameObject* base = Rect(root, "Base", {0, 0}, {200, 560})->GetGameObject();
    base->AddComponent<Engine::UI::CanvasGroup>();
    Panel(base, "Slot", {0, -20}, {44, 440}, {0.2f, 0.12f, 0.18f, 1})->raycastTarget = false;
    Panel(base, "Mount", {0, -250}, {140, 60}, {0.85f, 0.65f, 0.15f, 1})->raycastTarget = false;
    const float restY = 160;
    // The clips find "Handle" and "Handle/Knob" by path from the root, which carries the
    // Animation, so a renamed or moved object needs its track path changed too. The pull clip is
    // built from the same restY.
    Engine::GameObject* handle = Rect(root, "Handle", {0, restY}, {120, 120})->GetGameObject();
    Panel(handle, "Stick", {0, -90}, {22, 180}, {0.75f, 0.75f, 0.8f, 1})->raycastTarget = false;
    Engine::GameObject* knob = Panel(handle, "Knob", {0, 0}, {110, 110}, {0.9f, 0.15f, 0.25f, 1})->GetGameObject();
    knob->GetComponent<Engine::UI::Image>()->raycastTarget = false;
    knob->GetComponent<Engine::UI::Image>()->sprite = CircleSprite();
    BoldText(knob, "Caption", {0, 0}, {110, 50}, 26, {1, 1, 1, 1})->SetText(Model::GameText::GetString("#leverPull"));
    // A sibling of the handle, not its child, so the area that accepts taps stays put while the
    // handle travels.
    Engine::UI::RectTransform* input = Rect(root, "HandleInput", {0, restY - 60}, {200, 300});

    UIButton* prompt = Button(root, "PullPrompt", {0, -270}, {180, 56}, {1, 0.9f, 0.5f, 1}, {0.5f, 0.3f, 0.05f, 1},
                              Model::GameText::GetString("#leverPullMe"), 30);

    auto* animation = root->AddComponent<Engine::Animation>();
    auto idle = std::make_shared<Engine::AnimationClip>();
    idle->name = IdleClip;
    idle->wrapMode = Engine::WrapMode::Loop;
    Engine::AnimationCurve wiggle;
    wiggle.AddKey({0, 1, 0, 0});
    wiggle.AddKey({0.5f, 1.08f, 0, 0});
    wiggle.AddKey({1.0f, 1, 0, 0});
    idle->AddTrack("Handle/Knob", Engine::AnimatedProperty::ScaleX, wiggle);
    idle->AddTrack("Handle/Knob", Engine::AnimatedProperty::ScaleY, wiggle);
    idle->length = 1.0f;
    animation->AddClip(idle, IdleClip);
    animation->AddClip(BuildPullClip("Handle", restY, tuning), PullClip);

    auto* lever = root->AddComponent<ConversationPicker2Lever>();
    Parts parts;
    parts.handle = handle->GetComponent<Engine::UI::RectTransform>();
    parts.handleInputColliderRT = input;
    parts.animation = animation;
    parts.gamepadPromptButton = prompt;
    parts.base = base;
    lever->SetParts(parts);
    lever->SetMoveDistanceToActivate(tuning.moveDistanceToActivate);
    return lever;
}

} // namespace QOVA
