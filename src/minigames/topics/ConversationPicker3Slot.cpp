/*
 * Drives one panel through a round: Setup puts it back to its resting look, PlaySpinningAnimation
 * flips it a set number of times, and HideBackingAndShowButton swaps the panel for a button.
 * During the spin a callback runs at the moment the face is turned away, the time to call SetType
 * unseen. Whatever type was set last is the one the button picks. HasFinishedSpinning tells the
 * outside when the last flip is over.
 */
#include "minigames/topics/ConversationPicker3Slot.h"

#include "core/helpers/DelayedCall.h"
#include "core/helpers/UIToolbox.h"
#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/animation/Animation.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "minigames/topics/ConversationPicker3MiniGame.h"
#include "model/dates/ConversationTypeHelper.h"
#include "ui/UIButton.h"
#include "ui/UIImage.h"

namespace QOVA {

// Undoes what the fades and flashes of a previous round left behind. Running tweens are killed
// before the values are set; otherwise they would go on writing over them.
void ConversationPicker3Slot::Setup(int numberOfSpins) {
    // Falls back to an Animation on the slot's own object when the parts did not name one.
    if (!_parts.animation) _parts.animation = GetComponent<Engine::Animation>();
    _numberOfSpins = numberOfSpins;
    if (_parts.button) _parts.button->GetGameObject()->SetActive(false);
    if (_parts.frontsideBackingImage) {
        Engine::Tweens::Kill(_parts.frontsideBackingImage->GetGameObject());
        _parts.frontsideBackingImage->SetColor(Engine::Color::White());
    }
    if (_parts.iconImage) {
        Engine::Tweens::Kill(_parts.iconImage->GetGameObject());
        _parts.iconImage->SetColor(Engine::Color::White());
    }
    if (_parts.backingImage) _parts.backingImage->GetGameObject()->SetActive(true);
    if (_parts.sideImage) _parts.sideImage->GetGameObject()->SetActive(true);
    // Reverses the fade to 0 in HideBackingAndShowButton; without this the next spin would turn an
    // invisible face.
    if (_parts.frontsideCanvasGroup) {
        Engine::Tweens::Kill(_parts.frontsideCanvasGroup->GetGameObject());
        _parts.frontsideCanvasGroup->alpha = 1;
    }
    // Cleared here, so that a result left from the last round is not taken for the coming one.
    HasFinishedSpinning = false;
}

// Updates the spinning face and the button together, so the button that comes in later already
// matches the panel.
void ConversationPicker3Slot::SetType(Model::ConversationType type) {
    _conversationType = type;
    const std::string icon = Model::ConversationTypeHelper::GetIcon(type);
    if (_parts.iconImage) _parts.iconImage->ChangeSprite(icon);
    if (_parts.buttonIconImage) _parts.buttonIconImage->ChangeSprite(icon);
    if (_parts.buttonLabel) _parts.buttonLabel->SetText(Model::ConversationTypeHelper::GetDisplayString(type));
    // The machine is found by walking up the tree. A slot outside a machine still shows its type
    // but gets no click handler from here.
    auto* machine = GetGameObject()->GetComponentInParent<ConversationPicker3MiniGame>();
    if (_parts.button && machine) {
        Engine::ObjectRef<ConversationPicker3MiniGame> ref(machine);
        _parts.button->AssignOnClick([ref, type] {
            if (auto* live = ref.Get()) live->ChooseConversationTopic(type);
        });
    }
}

// Stops the earlier spin first, so two routines do not play clips on the same panel at once.
void ConversationPicker3Slot::PlaySpinningAnimation(std::function<void(int)> onFlipped) {
    StopRoutine(_spin);
    _spin = StartRoutine(SpinRoutine(std::move(onFlipped)));
}

// One spin is flip away, callback with its index, flip back. Three spins of 0.12 s clips take 3 *
// 0.24 = 0.72 s at speed 1 and 0.36 s at speed 2. The callback is taken by value because it has to
// survive the waits. With no spins the slot counts as finished at once.
Engine::Routine ConversationPicker3Slot::SpinRoutine(std::function<void(int)> onFlipped) {
    Engine::Animation* animation = _parts.animation;
    // Zero or a negative modifier counts as 1, which keeps the division below valid.
    const float speed = _spinSpeedModifier > 0 ? _spinSpeedModifier : 1;
    auto playTime = [&](const std::string& name) {
        // A missing animation or clip gives a time of 0, so the callbacks still run and the slot
        // still finishes.
        Engine::AnimationClipPtr clip = animation ? animation->GetClip(name) : nullptr;
        return clip ? clip->length / speed : 0.0f;
    };
    const float backTime = playTime(_flipToBacksideAnimName);
    const float frontTime = playTime(_flipToFrontsideAnimName);
    auto play = [&](const std::string& name) {
        if (!animation || !animation->Play(name)) return;
        // The clip must run at the same speed its wait was computed with, or the callback would
        // change the picture while the face is still visible.
        if (Engine::AnimationState* state = animation->GetState(name)) state->speed = speed;
    };
    for (int k = 0; k < _numberOfSpins; ++k) {
        play(_flipToBacksideAnimName);
        co_await Engine::Wait::Seconds(backTime);
        if (onFlipped) onFlipped(k);
        play(_flipToFrontsideAnimName);
        co_await Engine::Wait::Seconds(frontTime);
    }
    // Reached after the last flip to the front; a spin stopped midway leaves the flag false.
    HasFinishedSpinning = true;
}

// Returns at once, while the button comes in over time: 0.1 s delay plus 0.35 s scaling make the
// 0.45 s returned. That sum is a separate constant, so a change to either part has to be carried
// over.
float ConversationPicker3Slot::HideBackingAndShowButton() {
    if (_parts.backingImage) _parts.backingImage->GetGameObject()->SetActive(false);
    if (_parts.sideImage) _parts.sideImage->GetGameObject()->SetActive(false);
    if (_parts.frontsideCanvasGroup)
        Engine::ObjectTweens::Alpha(_parts.frontsideCanvasGroup->GetGameObject(), 0, FaceFadeSeconds);
    Engine::ObjectRef<UIButton> button(_parts.button);
    DelayedCall::AfterSeconds(ButtonShowDelay, [button] {
        UIButton* live = button.Get();
        if (!live) return;
        Engine::GameObject* object = live->GetGameObject();
        // Taps are blocked while the button grows and allowed again when the scaling completes.
        // OutBack overshoots full size a little before it settles.
        if (auto* inner = live->Button()) inner->SetInteractable(false);
        object->SetActive(true);
        object->GetTransform().SetLocalScale(VXToolbox::UIToolbox::UIVec3Zero());
        Engine::ObjectTweens::Scale(object, VXToolbox::UIToolbox::UIVec3One(), ButtonScaleSeconds)
            ->SetEase(Engine::Ease::OutBack)
            .OnComplete([button] {
                if (UIButton* done = button.Get())
                    if (auto* inner = done->Button()) inner->SetInteractable(true);
            });
    });
    return ButtonAnimationSeconds;
}

// Dims the icon to half and leaves its plate alone; Setup makes it full again.
void ConversationPicker3Slot::PartiallyFadeOutIcons(float time) {
    if (_parts.iconImage) Engine::ObjectTweens::Alpha(_parts.iconImage->GetGameObject(), 0.5f, time);
}

void ConversationPicker3Slot::AnimateBackingColor(float time) {
    if (!_parts.frontsideBackingImage) return;
    // Two yoyo loops of half the time each: with time 1 the plate takes 0.5 s to reach the flash
    // colour and 0.5 s to return.
    Engine::ObjectTweens::Color(_parts.frontsideBackingImage->GetGameObject(), _animationColor, time * 0.5f)
        ->SetLoops(2, Engine::LoopType::Yoyo);
}

// The two directions mirror each other, width 1 to 0 for turning away and 0 to 1 for coming back,
// so one clip starts where the other ends.
Engine::AnimationClipPtr ConversationPicker3Slot::BuildFlipClip(const std::string& name, const std::string& panelPath,
                                                                bool toFront, float seconds) {
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->name = name;
    // A panel is turned away when its width is gone.
    clip->AddTrack(panelPath, Engine::AnimatedProperty::ScaleX,
                   Engine::AnimationCurve::EaseInOut(0, toFront ? 0.0f : 1.0f, seconds, toFront ? 1.0f : 0.0f));
    // SpinRoutine reads this length to time its waits, so it must equal the end of the curve.
    clip->length = seconds;
    return clip;
}

} // namespace QOVA
