/*
 * Builds the pop-up scale animations from ObjectTweens. BounceDisappear ends at the zero scale
 * from which BounceAppear starts.
 */
#include "core/helpers/GameTweenLibrary.h"

#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"

namespace QOVA {

using Engine::Ease;
using Engine::ObjectTweens;
using Platform::Vector3;

namespace {
constexpr Vector3 kUIZero{0, 0, 1};
constexpr Vector3 kUIOne{1, 1, 1};
} // namespace

Engine::TweenPtr GameTweenLibrary::BounceAppear(Engine::GameObject* object) {
    // Set before the tween is made, so the object grows from nothing rather than from whatever
    // scale it has.
    if (object) object->GetTransform().SetLocalScale(kUIZero);
    auto tween = ObjectTweens::Scale(object, kUIOne, 0.35f);
    tween->SetEase(Ease::OutBack);
    return tween;
}

Engine::TweenPtr GameTweenLibrary::BounceDisappear(Engine::GameObject* object) {
    auto tween = ObjectTweens::Scale(object, kUIZero, 0.35f);
    tween->SetEase(Ease::InBack);
    return tween;
}

Engine::TweenSequencePtr GameTweenLibrary::BounceAttract(Engine::GameObject* object) {
    // Read before the swell is built, because the sequence has to end on this scale. A call made
    // in mid-swell remembers the scale of that moment.
    Vector3 remembered = object ? object->GetTransform().LocalScale() : kUIOne;
    auto sequence = Engine::Tweens::Sequence();
    auto swell = ObjectTweens::Scale(object, {1.25f, 1.25f, 1}, 0.2f);
    swell->SetEase(Ease::OutCubic);
    auto back = ObjectTweens::Scale(object, remembered, 0.2f);
    back->SetEase(Ease::InCubic);
    sequence->Append(swell).AppendInterval(0.05f).Append(back);
    ObjectTweens::Own(sequence, object);
    return sequence;
}

} // namespace QOVA
