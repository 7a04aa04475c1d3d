/*
 * Runs two endless decorative loops: rays that turn and fade, and hearts that pulse. Each Play
 * kills the loops it is about to replace, and each Stop, also reached through OnDisable, ends
 * them. The rays wait for a caller to start them, while the hearts start on enable when
 * _playOnShow is set.
 */
#include "menus/level_up/AmbientRaysAnimation.h"

#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Image.h"
#include "platform/Log.h"

namespace QOVA {

using VXToolbox::RandomToolbox;

// Taken afresh on every enable, and Play puts the object back here, so a move made while it is
// disabled becomes the new resting place.
void AmbientRaysAnimation::OnEnable() { _startPosition = GetGameObject()->GetTransform().LocalPosition(); }
void AmbientRaysAnimation::OnDisable() { Stop(); }

void AmbientRaysAnimation::Play() {
    // With no rays listed even the turn is left out.
    if (_rays.empty()) return;
    Platform::Log::Message("Playing Ambient Rays Animation");
    Engine::GameObject* object = GetGameObject();
    // Only the turn is replaced: a grow-in running on this object must reach its end.
    if (_rotation) _rotation->Kill();
    object->GetTransform().SetLocalRotation(RandomToolbox::Range(0.0f, 360.0f));
    object->GetTransform().SetLocalPosition(_startPosition);
    // The turn is relative to the random angle set above, so a full 360 ends where it began and
    // the restart does not show. Linear easing keeps the speed even across that seam: 18 seconds a
    // turn is 20 degrees a second.
    _rotation = Engine::ObjectTweens::RotateZBy(object, 360, RandomToolbox::Range(_minRotationDuration, _maxRotationDuration));
    _rotation->SetEase(Engine::Ease::Linear).SetLoops(-1, Engine::LoopType::Restart);
    for (auto& ref : _rays) {
        Engine::UI::Image* ray = ref.Get();
        if (!ray) continue;
        Engine::GameObject* rayObject = ray->GetGameObject();
        // Otherwise a second Play would leave two fades competing for one image.
        Engine::Tweens::Kill(rayObject);
        // The low end of the fade, for example 0.2 rising to 0.8 and back. It stays above zero, so
        // a ray dims but does not vanish.
        ray->SetAlpha(RandomToolbox::Range(0.1f, 0.3f));
        Engine::ObjectTweens::Alpha(rayObject, RandomToolbox::Range(0.6f, 1.0f),
                                    RandomToolbox::Range(_minAlphaDuration, _maxAlphaDuration))
            ->SetEase(Engine::Ease::InOutSine)
            .SetLoops(-1, Engine::LoopType::Yoyo)
            .SetDelay(RandomToolbox::Range(0.0f, 1.0f));
    }
}

void AmbientRaysAnimation::Stop() {
    if (_rays.empty()) return;
    if (_rotation) _rotation->Kill();
    _rotation.reset();
    for (auto& ref : _rays)
        if (auto* ray = ref.Get()) Engine::Tweens::Kill(ray->GetGameObject());
}

void GenericHeartsAnimation::OnEnable() {
    if (_playOnShow) Play();
}
void GenericHeartsAnimation::OnDisable() { Stop(); }

void GenericHeartsAnimation::Play() {
    for (auto& ref : _hearts) {
        Engine::UI::Image* heart = ref.Get();
        if (!heart) continue;
        Engine::GameObject* object = heart->GetGameObject();
        Engine::Tweens::Kill(object);
        const Platform::Vector3 scale = object->GetTransform().LocalScale();
        // A heart at scale 1 grows to 1 x 1.2 = 1.2 and returns; depth is kept.
        auto tween = Engine::ObjectTweens::Scale(object, {scale.x * _targetScale, scale.y * _targetScale, scale.z},
                                                 _pulseDuration);
        tween->SetEase(Engine::Ease::InOutSine).SetLoops(-1, Engine::LoopType::Yoyo);
        // Out of step: each heart starts part of the way through its beat.
        if (_randomizeDelay) tween->Goto(RandomToolbox::Range(0.0f, _pulseDuration));
    }
}

void GenericHeartsAnimation::Stop() {
    for (auto& ref : _hearts)
        if (auto* heart = ref.Get()) {
            Engine::Tweens::Kill(heart->GetGameObject());
            // A killed pulse leaves the heart at whatever size it had reached, and the next Play
            // measures its target from the current scale.
            heart->GetGameObject()->GetTransform().SetLocalScale({1, 1, 1});
        }
}

} // namespace QOVA
