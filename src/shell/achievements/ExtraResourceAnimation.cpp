/*
 * Builds and plays the reward flight that coins and pearls share. Each Play method passes through
 * PreparePlay, turns its own kind of starting point into canvas coordinates and hands over to
 * ExecuteAnimation. That chains tweens through their completion callbacks: rise, fly to the
 * target, fade out, pay, call back. The subclass supplies the target and the payout. Since the
 * callbacks run long after the call has returned, they hold object references and look the player
 * up again instead of keeping raw pointers.
 */
#include "shell/achievements/ExtraResourceAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "model/state/GameState.h"
#include "platform/Log.h"

namespace QOVA {

namespace {
// Null when no game state is current. The pointer leads into that state, so it must not be kept
// beyond it.
Model::Player* CurrentStatePlayer() {
    const auto& state = Model::GameState::Current();
    return state ? &state->Player : nullptr;
}

// The group and the label share the widget's object, so the group is tweened by value.
Engine::TweenPtr FadeGroup(Engine::UI::CanvasGroup* group, float to, float seconds) {
    // The reference is checked on each step, so a step that comes after the group is gone changes
    // nothing.
    Engine::ObjectRef<Engine::UI::CanvasGroup> ref(group);
    return Engine::ObjectTweens::Value(group->GetGameObject(), group->alpha, to, seconds, [ref](const float& a) {
        if (auto* live = ref.Get()) live->alpha = a;
    });
}
} // namespace

Engine::UI::RectTransform* ExtraResourceAnimation::RectOfDisplay(Engine::GameObject* display) {
    return display ? display->GetComponent<Engine::UI::RectTransform>() : nullptr;
}

ExtraResourceAnimation*
ExtraResourceAnimation::BuildParts(Engine::GameObject* parent, const char* name, Platform::Color colour,
                                   const std::function<ExtraResourceAnimation*(Engine::GameObject&)>& add) {
    auto* object = Engine::GameObject::Create(name, parent ? &parent->GetTransform() : nullptr);
    object->SetActive(false);
    auto* rect = object->AddComponent<Engine::UI::RectTransform>();
    rect->SetSizeDelta({360, 90});
    auto* group = object->AddComponent<Engine::UI::CanvasGroup>();
    auto* label = object->AddComponent<Engine::UI::Label>();
    label->fontSize = 56;
    label->bold = true;
    label->alignment = Engine::TextAlignment::Center;
    label->SetColor(colour);
    label->raycastTarget = false;
    // The callback adds the concrete class. BuildFlight casts the result back to the same type it
    // added, which is what makes its static_cast valid.
    ExtraResourceAnimation* flight = add(*object);
    flight->SetParts(group, label);
    object->SetActive(true);
    return flight;
}

void ExtraResourceAnimation::SetParts(Engine::UI::CanvasGroup* canvasGroup, Engine::UI::Label* resourceText) {
    _canvasGroup = canvasGroup;
    _resourceText = resourceText;
}

// Out-of-range speeds are pulled to the nearest limit: 200 becomes 500 and 4000 becomes 3000. The
// lower limit also keeps the speed that ExecuteAnimation divides by above zero.
void ExtraResourceAnimation::SetTravelSpeed(float speed) { _travelSpeed = std::clamp(speed, 500.0f, 3000.0f); }

void ExtraResourceAnimation::Awake() {
    _player = CurrentStatePlayer();
    _canvas = GetGameObject()->GetComponentInParent<Engine::UI::Canvas>();
    _rectTransform = GetComponent<Engine::UI::RectTransform>();
    // Only a warning, because ExecuteAnimation asks for the target again at each play and a
    // display that turns up later is still used.
    if (!TargetRectTransform())
        Platform::Log::Warning(ClassName() + " could not find its target display. Will use default end position.");
}

void ExtraResourceAnimation::SetAmount(int amount) {
    if (auto* label = _resourceText.Get()) label->SetText("+" + std::to_string(amount));
}

// The gate shared by all the Play methods. On false, onComplete has already been called, so the
// caller must just return and not call it again.
bool ExtraResourceAnimation::PreparePlay(int amount, const std::function<void()>& onComplete) {
    // Tried again here for a widget that had no canvas above it when it woke.
    if (!_canvas) _canvas = GetGameObject()->GetComponentInParent<Engine::UI::Canvas>();
    if (!_canvas) {
        Platform::Log::Error(ClassName() + " is missing Parent Canvas! Cannot play animation.");
        if (onComplete) onComplete();
        return false;
    }
    // Taken afresh: a player kept from creation would dangle once another game state is made current.
    _player = CurrentStatePlayer();
    if (!_player) {
        // Still call back, so a game waiting on the reward carries on; nothing is paid.
        Platform::Log::Error("Player object is null in " + ClassName() + ".");
        if (onComplete) onComplete();
        return false;
    }
    SetAmount(amount);
    return true;
}

// Needs _canvas, so call it only after PreparePlay has returned true. The depth is dropped.
Platform::Vector2 ExtraResourceAnimation::WorldToCanvas(Platform::Vector3 world) const {
    Platform::Vector3 local = _canvas->GetTransform().InverseTransformPoint(world);
    return {local.x, local.y};
}

void ExtraResourceAnimation::PlayAnimation(Platform::Vector3 worldPoint, int amount, std::function<void()> onComplete,
                                           bool animateInAlpha) {
    if (!PreparePlay(amount, onComplete)) return;
    ExecuteAnimation(WorldToCanvas(worldPoint), amount, std::move(onComplete), animateInAlpha);
}

void ExtraResourceAnimation::PlayAnimationFromUI(Engine::UI::RectTransform* startingElement, int amount,
                                                 std::function<void()> onComplete, bool animateInAlpha) {
    if (!PreparePlay(amount, onComplete)) return;
    // Without a starting element the flight leaves from the widget's own position.
    Platform::Vector3 world = startingElement ? startingElement->WorldCenter()
                                              : GetGameObject()->GetTransform().Position();
    ExecuteAnimation(WorldToCanvas(world), amount, std::move(onComplete), animateInAlpha);
}

void ExtraResourceAnimation::PlayAnimationFromScreenPoint(Platform::Vector2 screenPoint, int amount,
                                                          std::function<void()> onComplete, bool animateInAlpha) {
    if (!PreparePlay(amount, onComplete)) return;
    Platform::Vector2 local{};
    if (auto* canvasRect = _canvas->GetComponent<Engine::UI::RectTransform>()) {
        canvasRect->ScreenPointToLocalPoint(screenPoint, local);
        // A thing taken at the screen's very edge (a coin caught by a button press as it flies off) starts its
        // amount wholly on the screen, not cut by the edge.
        const Platform::Rect area = canvasRect->GetRect();
        // Half the widget's size is the margin kept from each edge. With a 360 wide widget and a
        // canvas running from -960 to 960, x is held between -780 and 780.
        const Platform::Vector2 half = _rectTransform ? _rectTransform->SizeDelta() * 0.5f : Platform::Vector2{};
        // The size test keeps the lower bound below the upper one, as std::clamp requires. On an
        // axis where the canvas is no larger than the widget, the point stays as it was.
        if (area.width > 2 * half.x) local.x = std::clamp(local.x, area.xMin() + half.x, area.xMax() - half.x);
        if (area.height > 2 * half.y) local.y = std::clamp(local.y, area.yMin() + half.y, area.yMax() - half.y);
    }
    ExecuteAnimation(local, amount, std::move(onComplete), animateInAlpha);
}

void ExtraResourceAnimation::PlayAnimationFromCurrentPosition(int amount, std::function<void()> onComplete,
                                                              bool animateInAlpha) {
    if (!PreparePlay(amount, onComplete)) return;
    Platform::Vector3 world = _rectTransform ? _rectTransform->WorldCenter()
                                             : GetGameObject()->GetTransform().Position();
    ExecuteAnimation(WorldToCanvas(world), amount, std::move(onComplete), animateInAlpha);
}

// Uses world x and y directly as the screen point, with no camera projection; a null rectangle
// gives the origin.
Platform::Vector2 ExtraResourceAnimation::GetRectTransformScreenPoint(Engine::UI::RectTransform* rect) {
    if (!rect) return {};
    Platform::Vector3 centre = rect->WorldCenter();
    return {centre.x, centre.y};
}

void ExtraResourceAnimation::ExecuteAnimation(Platform::Vector2 start, int amount, std::function<void()> onComplete,
                                              bool animateInAlpha) {
    // Already in canvas coordinates, so unlike the target's centre it needs no conversion. It
    // stays in use when there is no target or the target has no canvas above it.
    Platform::Vector2 end = _defaultEndPosition;
    if (Engine::UI::RectTransform* target = TargetRectTransform()) {
        if (target->GetGameObject()->GetComponentInParent<Engine::UI::Canvas>())
            end = WorldToCanvas(target->WorldCenter());
        else
            Platform::Log::Error(ClassName() + ": Target display has no parent Canvas! Falling back to default.");
    }
    Engine::GameObject* object = GetGameObject();
    // When this is false the group's alpha is left as it stands.
    if (animateInAlpha) {
        if (auto* group = _canvasGroup.Get()) {
            group->alpha = 0;
            FadeGroup(group, 1, FadeSeconds);
        }
    }
    // The flight moves in canvas units; the widget sits straight under the canvas, centred.
    Engine::Transform& transform = object->GetTransform();
    transform.SetLocalPosition({start.x, start.y, 0});
    // Local distances are multiplied by the canvas scale on screen, so the speed is divided by it.
    // At 1500 and a scale of 2 the widget covers 750 local units a second. The floor avoids a
    // division by zero.
    const float scale = _canvas ? std::max(_canvas->ScaleFactor(), 0.0001f) : 1.0f;
    const float speed = _travelSpeed / scale;
    // If the widget is destroyed during the rise or the flight, the chain stops there and
    // onComplete is not called. A caller that waits must therefore watch the object too, as the
    // achievement pop-up does.
    Engine::ObjectRef<ExtraResourceAnimation> self(this);
    Engine::ObjectTweens::MoveLocalY(object, start.y + RiseDistance, RiseSeconds)
        ->SetEase(Engine::Ease::InOutSine)
        .OnComplete([self, end, speed, amount, onComplete] {
            ExtraResourceAnimation* flight = self.Get();
            if (!flight) return;
            Engine::GameObject* go = flight->GetGameObject();
            Platform::Vector3 from = go->GetTransform().LocalPosition();
            // Measured after the rise, so the duration fits the path that is left. From (0, 100)
            // to (300, 500) the distance is 500, which takes a third of a second at 1500.
            float distance = std::hypot(end.x - from.x, end.y - from.y);
            Engine::ObjectTweens::MoveLocal(go, {end.x, end.y, 0}, distance / speed)
                ->SetEase(Engine::Ease::InSine)
                .OnComplete([self, amount, onComplete] {
                    ExtraResourceAnimation* arrived = self.Get();
                    if (!arrived) return;
                    arrived->PlayTargetSparkleEffect();
                    auto pay = [self, amount, onComplete] {
                        ExtraResourceAnimation* done = self.Get();
                        // The game state may have changed during the flight, so the reward goes to
                        // whichever player is current now.
                        Model::Player* player = CurrentStatePlayer();
                        if (done && done->_paysOnArrival && player) done->AwardResource(*player, amount);
                        // Called whether or not anything was paid, so the caller's flow does not
                        // depend on the payout.
                        if (onComplete) onComplete();
                    };
                    // Payment waits for the fade-out to finish; without a group there is nothing
                    // to fade and it happens at once.
                    if (auto* group = arrived->_canvasGroup.Get())
                        FadeGroup(group, 0, FadeSeconds)->OnComplete(pay);
                    else
                        pay();
                });
        });
    // Runs beside the movement and fades the label's own colour, not the group's alpha. It begins
    // at 0.4 seconds and ends at 0.6, just after the 0.5 second rise.
    if (auto* label = _resourceText.Get()) {
        Engine::Color faded = label->GetColor();
        faded.a = 0;
        Engine::Tween& fade = *Engine::ObjectTweens::Value(
            object, label->GetColor(), faded, FadeSeconds,
            [ref = Engine::ObjectRef<Engine::UI::Label>(label)](const Engine::Color& c) {
                if (auto* l = ref.Get()) l->SetColor(c);
            });
        fade.SetDelay(TextFadeDelay);
    }
}

} // namespace QOVA
