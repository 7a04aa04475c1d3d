/*
 * Builds tweens that read and write properties of scene objects. Transform tweens go through
 * Track, and tweens of colour, anchored position or size go through TrackTarget, which finds the
 * component and then uses Track. The callbacks hold an ObjectRef instead of the raw pointer and
 * check it before touching the object. Own then sets the object as the tween's target and gives
 * the tween a liveness test, which TweenManager asks before each advance.
 */
#include "engine/tween/ObjectTweens.h"

#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenTargets.h"
#include "platform/Log.h"

namespace Engine {

using Platform::Vector2;
using Platform::Vector3;

namespace {

// Returns the first component, in the object's component order, that casts to T. A null object or
// one without a match gives nullptr, so callers must check the result.
template <class T>
T* FindTarget(GameObject* object) {
    if (!object) return nullptr;
    for (auto& c : object->Components())
        if (auto* t = ComponentCast<T>(c.get())) return t;
    return nullptr;
}

// A tween whose start is read from the object when it begins and whose steps write back;
// both skip once the object is gone.
template <class V>
TweenPtr Track(GameObject* object, std::function<V(GameObject&)> get, V to, float seconds,
               std::function<void(GameObject&, const V&)> set) {
    // The check inside the callbacks is needed besides the one set by Own: Tween::Goto does not
    // ask TargetAlive, so a direct jump or a completing kill can reach them after the object is
    // gone.
    ObjectRef<GameObject> ref(object);
    auto tween = Tweens::FromCurrent(object, std::function<V()>([ref, get] {
                                         GameObject* go = ref.Get();
                                         // The V{} returned for a missing object is only a
                                         // placeholder start value; the setter below makes the
                                         // same check and writes nothing.
                                         return go ? get(*go) : V{};
                                     }),
                                     to, seconds, [ref, set](const V& v) {
                                         if (GameObject* go = ref.Get()) set(*go, v);
                                     });
    return ObjectTweens::Own(tween, object);
}

// Like Track, but for a value that lives on a component. The component is looked up again at the
// start and at every step rather than kept, so one that is removed midway is skipped and one that
// is added during the delay is still picked up.
template <class Target, class V>
TweenPtr TrackTarget(GameObject* object, const char* what, std::function<V(Target&)> get, V to, float seconds,
                     std::function<void(Target&, const V&)> set) {
    // A missing component only logs a warning. The tween is made all the same, so callers can
    // chain setters on the result, and its steps write nothing while no component matches.
    if (!FindTarget<Target>(object)) {
        Platform::Log::Warning(std::string("Tween: ") + (object ? object->Name() : "(none)") + " has no " + what);
    }
    return Track<V>(
        object,
        [get](GameObject& go) {
            Target* t = FindTarget<Target>(&go);
            return t ? get(*t) : V{};
        },
        to, seconds,
        [set](GameObject& go, const V& v) {
            if (Target* t = FindTarget<Target>(&go)) set(*t, v);
        });
}

} // namespace

TweenPtr ObjectTweens::Own(const TweenPtr& tween, GameObject* object) {
    ObjectRef<GameObject> ref(object);
    // SetTarget replaces both the target and the liveness test, so any set earlier on this tween
    // are lost.
    tween->SetTarget(object, [ref] { return static_cast<bool>(ref); });
    return tween;
}

TweenPtr ObjectTweens::Move(GameObject* object, Vector3 to, float seconds) {
    return Track<Vector3>(
        object, [](GameObject& go) { return go.GetTransform().Position(); }, to, seconds,
        [](GameObject& go, const Vector3& v) { go.GetTransform().SetPosition(v); });
}

TweenPtr ObjectTweens::MoveLocal(GameObject* object, Vector3 to, float seconds) {
    return Track<Vector3>(
        object, [](GameObject& go) { return go.GetTransform().LocalPosition(); }, to, seconds,
        [](GameObject& go, const Vector3& v) { go.GetTransform().SetLocalPosition(v); });
}

namespace {
// One axis of the local position; the other two keep whatever they have at each step.
TweenPtr MoveLocalAxis(GameObject* object, float Vector3::*axis, float value, float seconds) {
    return Track<float>(
        object, [axis](GameObject& go) { return go.GetTransform().LocalPosition().*axis; }, value, seconds,
        [axis](GameObject& go, const float& v) {
            // Reading the position again at each step lets an x tween and a y tween run on the
            // same object without undoing each other.
            Vector3 p = go.GetTransform().LocalPosition();
            p.*axis = v;
            go.GetTransform().SetLocalPosition(p);
        });
}
} // namespace

TweenPtr ObjectTweens::MoveLocalX(GameObject* object, float x, float seconds) {
    return MoveLocalAxis(object, &Vector3::x, x, seconds);
}

TweenPtr ObjectTweens::MoveLocalY(GameObject* object, float y, float seconds) {
    return MoveLocalAxis(object, &Vector3::y, y, seconds);
}

TweenPtr ObjectTweens::MovePath(GameObject* object, std::vector<Vector3> points, float seconds, bool local) {
    ObjectRef<GameObject> ref(object);
    // The points are fixed by this call; unlike the Track tweens, nothing is read from the object
    // when the path starts.
    auto tween = Tweens::Path(object, std::move(points), seconds, [ref, local](const Vector3& p) {
        GameObject* go = ref.Get();
        if (!go) return;
        if (local)
            go->GetTransform().SetLocalPosition(p);
        else
            go->GetTransform().SetPosition(p);
    });
    return Own(tween, object);
}

TweenPtr ObjectTweens::Scale(GameObject* object, Vector3 to, float seconds) {
    return Track<Vector3>(
        object, [](GameObject& go) { return go.GetTransform().LocalScale(); }, to, seconds,
        [](GameObject& go, const Vector3& v) { go.GetTransform().SetLocalScale(v); });
}

// The angle is handled as a plain float, so nothing here picks the shorter way round: going from
// 350 to 10 runs down through 340 degrees rather than up through 20.
TweenPtr ObjectTweens::RotateZ(GameObject* object, float degrees, float seconds) {
    return Track<float>(
        object, [](GameObject& go) { return go.GetTransform().LocalRotation(); }, degrees, seconds,
        [](GameObject& go, const float& v) { go.GetTransform().SetLocalRotation(v); });
}

TweenPtr ObjectTweens::RotateZBy(GameObject* object, float degrees, float seconds) {
    ObjectRef<GameObject> ref(object);
    // The begin callback writes the start angle and the apply callback reads it. They are separate
    // lambdas, so they share it through a shared_ptr; a float captured by value would stay 0 in
    // the apply callback.
    auto start = std::make_shared<float>(0);
    auto tween = std::make_shared<Tween>(
        seconds,
        [ref, start, degrees](float e) {
            // Each step is computed from the start angle, not added to the previous step, so
            // rounding does not build up. From 30 with degrees = 360, progress 0.5 gives 210 and
            // progress 1 gives 390.
            if (GameObject* go = ref.Get()) go->GetTransform().SetLocalRotation(*start + degrees * e);
        },
        [ref, start] {
            if (GameObject* go = ref.Get()) *start = go->GetTransform().LocalRotation();
        });
    // This tween is built directly instead of through a Tweens factory, so it has to be started
    // here.
    Tweens::Start(tween, object);
    return Own(tween, object);
}

TweenPtr ObjectTweens::Alpha(GameObject* object, float alpha, float seconds) {
    return TrackTarget<ITweenColorTarget, float>(
        object, "colour to fade", [](ITweenColorTarget& t) { return t.TweenColor().a; }, alpha, seconds,
        [](ITweenColorTarget& t, const float& a) {
            // Only the alpha is replaced; the other channels are read afresh, so other code may
            // change them during the fade.
            Platform::Color c = t.TweenColor();
            c.a = a;
            t.SetTweenColor(c);
        });
}

// Writes all channels, alpha included. If Alpha runs on the same target at the same time, both set
// the alpha and the later write in a frame wins.
TweenPtr ObjectTweens::Color(GameObject* object, Platform::Color to, float seconds) {
    return TrackTarget<ITweenColorTarget, Platform::Color>(
        object, "colour to tween", [](ITweenColorTarget& t) { return t.TweenColor(); }, to, seconds,
        [](ITweenColorTarget& t, const Platform::Color& c) { t.SetTweenColor(c); });
}

// The value travels as a Vector3, and XY() drops the z again at each write.
TweenPtr ObjectTweens::AnchoredPosition(GameObject* object, Vector2 to, float seconds) {
    return TrackTarget<ITweenAnchoredPositionTarget, Vector3>(
        object, "anchored position", [](ITweenAnchoredPositionTarget& t) { return Vector3(t.TweenAnchoredPosition()); },
        Vector3(to), seconds,
        [](ITweenAnchoredPositionTarget& t, const Vector3& v) { t.SetTweenAnchoredPosition(v.XY()); });
}

TweenPtr ObjectTweens::AnchoredX(GameObject* object, float x, float seconds) {
    return TrackTarget<ITweenAnchoredPositionTarget, float>(
        object, "anchored position", [](ITweenAnchoredPositionTarget& t) { return t.TweenAnchoredPosition().x; }, x,
        seconds,
        [](ITweenAnchoredPositionTarget& t, const float& v) {
            // The y is taken from the target at this step, so AnchoredX and AnchoredY can run
            // together.
            t.SetTweenAnchoredPosition({v, t.TweenAnchoredPosition().y});
        });
}

TweenPtr ObjectTweens::AnchoredY(GameObject* object, float y, float seconds) {
    return TrackTarget<ITweenAnchoredPositionTarget, float>(
        object, "anchored position", [](ITweenAnchoredPositionTarget& t) { return t.TweenAnchoredPosition().y; }, y,
        seconds,
        [](ITweenAnchoredPositionTarget& t, const float& v) {
            t.SetTweenAnchoredPosition({t.TweenAnchoredPosition().x, v});
        });
}

TweenPtr ObjectTweens::Size(GameObject* object, Vector2 to, float seconds) {
    return TrackTarget<ITweenSizeTarget, Vector3>(
        object, "size", [](ITweenSizeTarget& t) { return Vector3(t.TweenSize()); }, Vector3(to), seconds,
        [](ITweenSizeTarget& t, const Vector3& v) { t.SetTweenSize(v.XY()); });
}

TweenPtr ObjectTweens::OrthographicSize(Camera* camera, float size, float seconds) {
    ObjectRef<Camera> ref(camera);
    auto tween = Tweens::FromCurrent(camera ? camera->GetGameObject() : nullptr,
                                     std::function<float()>([ref] { return ref ? ref->orthographicSize : 0.0f; }), size,
                                     seconds, [ref](const float& v) {
                                         if (Camera* c = ref.Get()) c->orthographicSize = v;
                                     });
    // Own is not used here because the two roles differ: the target to match is the game object,
    // while the liveness follows the camera. The tween thus ends when the camera component goes,
    // even if its object stays.
    tween->SetTarget(camera ? camera->GetGameObject() : nullptr, [ref] { return static_cast<bool>(ref); });
    return tween;
}

namespace {
// Shared body of the Value overloads. Both ends are given by the caller, so unlike Track nothing
// is read from the owner when the tween starts.
template <class V>
TweenPtr OwnedValue(GameObject* owner, V from, V to, float seconds, Tweens::Step<V> step) {
    ObjectRef<GameObject> ref(owner);
    auto tween = Tweens::Value(owner, from, to, seconds, [ref, step = std::move(step)](const V& v) {
        // An empty step is allowed and skipped; calling an empty std::function would throw.
        if (ref && step) step(v);
    });
    return ObjectTweens::Own(tween, owner);
}
} // namespace

TweenPtr ObjectTweens::Value(GameObject* owner, float from, float to, float seconds, Tweens::Step<float> step) {
    return OwnedValue(owner, from, to, seconds, std::move(step));
}
TweenPtr ObjectTweens::Value(GameObject* owner, Vector2 from, Vector2 to, float seconds, Tweens::Step<Vector2> step) {
    return OwnedValue(owner, from, to, seconds, std::move(step));
}
TweenPtr ObjectTweens::Value(GameObject* owner, Vector3 from, Vector3 to, float seconds, Tweens::Step<Vector3> step) {
    return OwnedValue(owner, from, to, seconds, std::move(step));
}
TweenPtr ObjectTweens::Value(GameObject* owner, Platform::Color from, Platform::Color to, float seconds,
                             Tweens::Step<Platform::Color> step) {
    return OwnedValue(owner, from, to, seconds, std::move(step));
}

} // namespace Engine
