/*
 * Runs a topic button that turns between a back and a front face by squeezing their x scales.
 * Setup puts it on one face and locks it, SetType gives it a topic and click action, and
 * FlipToBack or FlipToFront plays a clip. The clip's closing event comes back through the
 * subscription made in SetParts, updates the spin state and informs the listeners. BuildFlipClip
 * makes clips that carry the event names SetParts listens for.
 */
#include "minigames/topics/ConversationPicker2Button.h"

#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/topics/ConversationPicker2MiniGame.h"
#include "model/dates/ConversationTypeHelper.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"
#include "ui/UIImage.h"

namespace QOVA {

namespace {
void SetScaleX(Engine::UI::RectTransform* rect, float x) {
    if (!rect) return;
    Engine::Transform& t = rect->GetTransform();
    Platform::Vector3 s = t.LocalScale();
    t.SetLocalScale({x, s.y, s.z});
}
} // namespace

void ConversationPicker2Button::SetParts(const Parts& parts) {
    _parts = parts;
    // Dropping the old subscription first keeps a previous animation from still reaching this
    // button, also when the new parts have no animation.
    _clipEvents.Reset();
    if (_parts.animation)
        _clipEvents = _parts.animation->OnEvent.Subscribe([this](const Engine::AnimationEvent& clipEvent) {
            // These names must match the events that BuildFlipClip adds. With any other name the
            // clip would still play, but the state would not change and no listener would hear of
            // it.
            if (clipEvent.name == "OnFlipToBacksideComplete")
                OnFlipToBacksideComplete();
            else if (clipEvent.name == "OnFlipToFrontsideComplete")
                OnFlipToFrontsideComplete();
        });
}

bool ConversationPicker2Button::Interactable() const {
    Engine::UI::Button* inner = _parts.button ? _parts.button->Button() : nullptr;
    return inner && inner->Interactable();
}

// Puts the button back to a known face without playing a flip or raising an event. The animation
// is stopped before the scales are set, since a clip still running would overwrite them.
void ConversationPicker2Button::Setup(ConversationPicker2MiniGame* miniGame, bool forceBackSide) {
    _miniGame = miniGame;
    _timesSpun = 0;
    SetInteractable(false);
    if (_parts.animation) _parts.animation->Stop();
    SetScaleX(_parts.backsideRectTransform, forceBackSide ? 1.0f : 0.0f);
    SetScaleX(_parts.frontsideRectTransform, forceBackSide ? 0.0f : 1.0f);
    _buttonHalfSpun = forceBackSide;
}

void ConversationPicker2Button::SetType(Model::ConversationType type) {
    _conversationType = type;
    if (_parts.icon) _parts.icon->ChangeSprite(Model::ConversationTypeHelper::GetIcon(type));
    if (_parts.label) _parts.label->SetText(Model::ConversationTypeHelper::GetDisplayString(type));
    // The handlers copy this reference and the topic as they are now, so Setup has to run before
    // SetType. With no game set, the cost is 0 and a click does nothing.
    Engine::ObjectRef<ConversationPicker2MiniGame> game = _miniGame;
    // A cheat button takes precedence: when there is one, the click goes to OnTopicCheatAttempt
    // and the plain button gets no handler here.
    if (_parts.cheatButton) {
        const int cost = game.Get() ? game.Get()->TopicCheatCost() : 0;
        _parts.cheatButton->Setup(
            cost,
            [game, type] {
                if (auto* live = game.Get()) live->OnTopicCheatAttempt(type);
            },
            false);
    } else if (_parts.button) {
        _parts.button->AssignOnClick([game, type] {
            if (auto* live = game.Get()) live->ChooseConversationTopic(type);
        });
    }
}

// Also shows or hides the label and the cost, so a locked button does not reveal its topic's name.
// The icon is left alone.
void ConversationPicker2Button::SetInteractable(bool interactable) {
    if (_parts.button)
        if (auto* inner = _parts.button->Button()) inner->SetInteractable(interactable);
    if (_parts.label) _parts.label->GetGameObject()->SetActive(interactable);
    if (_parts.cost) _parts.cost->SetActive(interactable);
}

// On an inactive or disabled button nothing starts, so OnButtonHalfSpun will not fire; a caller
// must not wait for it in that case.
void ConversationPicker2Button::FlipToBack(float delay) {
    if (IsActiveAndEnabled()) StartRoutine(FlipRoutine(delay, FlipToBackside));
}

void ConversationPicker2Button::FlipToFront(float delay) {
    if (IsActiveAndEnabled()) StartRoutine(FlipRoutine(delay, FlipToFrontside));
}

// The clip name is taken by value because the routine outlives the call that started it; a
// reference to the caller's temporary string would dangle after the wait.
Engine::Routine ConversationPicker2Button::FlipRoutine(float delay, std::string clip) {
    if (delay > 0) co_await Engine::Wait::Seconds(delay);
    // The speed is set only after Play has succeeded, on the state of the clip just started.
    if (_parts.animation && _parts.animation->Play(clip))
        if (Engine::AnimationState* state = _parts.animation->GetState(clip)) state->speed = FlipSpeed;
}

void ConversationPicker2Button::OnFlipToBacksideComplete() {
    // The flag changes before the event goes out, so listeners already see the new state.
    _buttonHalfSpun = true;
    OnButtonHalfSpun.Invoke(this);
}

void ConversationPicker2Button::OnFlipToFrontsideComplete() {
    _buttonHalfSpun = false;
    // Only arriving at the front counts as a spin, so going to the back and returning adds one,
    // not two.
    ++_timesSpun;
    OnButtonSpun.Invoke(this);
}

Engine::AnimationClipPtr ConversationPicker2Button::BuildFlipClip(const std::string& name, bool toFront,
                                                                  float seconds) {
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->name = name;
    const float half = seconds / 2;
    // The face showing narrows to nothing, then the other one widens.
    const std::string away = toFront ? "Back" : "Front";
    const std::string towards = toFront ? "Front" : "Back";
    // With seconds at 0.4, the visible face shrinks from 1 to 0 by 0.2, the other is held at 0
    // until 0.2 and reaches 1 at 0.4, and the event fires at 0.4. Without the key at half, the
    // second face would start to widen while the first is still showing.
    clip->AddTrack(away, Engine::AnimatedProperty::ScaleX, Engine::AnimationCurve::Linear(0, 1, half, 0));
    Engine::AnimationCurve rise;
    rise.AddKey({0, 0, 0, 0});
    rise.AddKey({half, 0, 0, 0});
    rise.AddKey({seconds, 1, 0, 0});
    clip->AddTrack(towards, Engine::AnimatedProperty::ScaleX, rise);
    clip->AddEvent(seconds, toFront ? "OnFlipToFrontsideComplete" : "OnFlipToBacksideComplete");
    clip->length = seconds;
    return clip;
}

} // namespace QOVA
