/*
 * Wraps a generic value tween around interface components, found by the tween interface they
 * implement. Each method resolves its target, logs and returns an idle tween when there is none,
 * and otherwise returns a tween whose callback writes to the component while it still exists.
 */
#include "core/helpers/TweenHelper.h"

#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenTargets.h"
#include "platform/Log.h"

namespace QOVA {

using Engine::ITweenAnchoredPositionTarget;
using Engine::ITweenColorTarget;
using Engine::ObjectTweens;

namespace {
// A tween that only waits, so a caller's chaining still works when the target is unusable.
Engine::TweenPtr Idle(Engine::GameObject* owner, float time) {
    return ObjectTweens::Value(owner, 0.0f, 0.0f, time, {});
}
} // namespace

Engine::TweenPtr TweenHelper::TweenAnchoredPosition(Engine::Component* rectangle, Platform::Vector2 from,
                                                    Platform::Vector2 to, float time) {
    // Casting null gives null, so this one result covers both a missing component and one of the
    // wrong kind.
    auto* target = dynamic_cast<ITweenAnchoredPositionTarget*>(rectangle);
    Engine::GameObject* owner = rectangle ? rectangle->GetGameObject() : nullptr;
    if (!target) {
        Platform::Log::Warning("TweenAnchoredPosition: no rectangle to move");
        return Idle(owner, time);
    }
    target->SetTweenAnchoredPosition(from);
    // The raw target pointer is valid only while the component lives; the reference beside it
    // tells the callback when to stop writing.
    Engine::ObjectRef<Engine::Component> ref(rectangle);
    return ObjectTweens::Value(owner, from, to, time, [ref, target](const Platform::Vector2& v) {
        if (ref) target->SetTweenAnchoredPosition(v);
    });
}

Engine::TweenPtr TweenHelper::TweenTextAlpha(Engine::Component* text, float alpha, float time) {
    auto* target = dynamic_cast<ITweenColorTarget*>(text);
    Engine::GameObject* owner = text ? text->GetGameObject() : nullptr;
    if (!target) {
        Platform::Log::Warning("TweenTextAlpha: no text to fade");
        return Idle(owner, time);
    }
    Engine::ObjectRef<Engine::Component> ref(text);
    return ObjectTweens::Value(owner, target->TweenColor().a, alpha, time, [ref, target](const float& a) {
        if (!ref) return;
        // The colour is read anew each step so that changes made to red, green and blue during the
        // fade are kept.
        Platform::Color c = target->TweenColor();
        c.a = a;
        target->SetTweenColor(c);
    });
}

} // namespace QOVA
