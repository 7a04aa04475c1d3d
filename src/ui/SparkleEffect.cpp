/*
 * Throws each sparkle from the centre to a random point around it while it shrinks and fades.
 * Awake leaves them at rest through ResetSparkles; Play makes them visible again and starts their
 * tweens, and may be called again while a burst is still running.
 */
#include "ui/SparkleEffect.h"

#include <cmath>

#include "core/toolbox/RandomGenerator.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace QOVA {

namespace {
// A stream of its own: cosmetic draws must never disturb the game's replayable ones.
float Uniform(float min, float max) {
    // An empty or reversed range yields its minimum and takes no number from the stream.
    if (max <= min) return min;
    return VXToolbox::RandomToolbox::Stream("sparkles").Range(min, max);
}
} // namespace

void SparkleEffect::ResetSparkles() {
    for (auto& sparkle : sparkles) {
        if (!sparkle) continue;
        sparkle->SetAnchoredPosition({0, 0});
        sparkle->GetTransform().SetLocalScale({0, 0, 0});
        if (auto* graphic = sparkle->GetComponent<Engine::UI::Graphic>()) graphic->SetAlpha(0);
    }
}

void SparkleEffect::Play() {
    GetGameObject()->SetActive(true);
    for (auto& ref : sparkles) {
        Engine::UI::RectTransform* sparkle = ref.Get();
        if (!sparkle) continue;
        Engine::GameObject* go = sparkle->GetGameObject();
        // Tweens left from an earlier burst must go before the values below are set, or they would
        // keep overwriting them.
        Engine::Tweens::Kill(go);
        auto* graphic = sparkle->GetComponent<Engine::UI::Graphic>();
        sparkle->SetAnchoredPosition({0, 0});
        sparkle->GetTransform().SetLocalScale({1, 1, 1});
        if (graphic) graphic->SetAlpha(1);
        float d = Uniform(minDuration, maxDuration);
        float r = Uniform(minDistance, maxDistance);
        // Angle in radians. A distance of 100 at 90 degrees gives the target (0, 100).
        float a = Uniform(0, 360) * 3.14159265f / 180;
        Engine::ObjectTweens::AnchoredPosition(go, {r * std::cos(a), r * std::sin(a)}, d)->SetEase(moveEase);
        // Move, shrink and fade share one duration, so a sparkle vanishes as it arrives, though
        // different sparkles finish at different times.
        Engine::ObjectTweens::Scale(go, {0, 0, 0}, d)->SetEase(scaleEase);
        if (graphic) Engine::ObjectTweens::Alpha(go, 0, d)->SetEase(fadeEase);
    }
}

} // namespace QOVA
