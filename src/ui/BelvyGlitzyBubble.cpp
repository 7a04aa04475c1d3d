/*
 * Borrows light images from a pool, spreads them along the four sides of a border and switches
 * them on in a moving pattern. The side groups, the pool parent and GatherLights have to come
 * before the first Show, which copies the gathered list into the available lights just once. Show
 * then fills the sides in the order top, right, bottom, left, so that _lightsInUse runs round the
 * border, and starts the chase over that list. ResetAll, called by a later Show and on disable,
 * moves the lights back to the pool and stops the chase.
 */
#include "ui/BelvyGlitzyBubble.h"

#include <algorithm>
#include <cmath>

#include "core/helpers/SceneToolbox.h"
#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/RectTransform.h"
#include "platform/Log.h"

namespace QOVA {

using Engine::UI::HorizontalOrVerticalLayoutGroup;
using Engine::UI::Image;

namespace {
// The laid-out unit is the image's parent, so that is what gets measured and moved; an image
// without a parent stands for itself.
Engine::GameObject* UnitOf(Image* light) {
    Engine::Transform* parent = light->GetTransform().Parent();
    return parent ? parent->GetGameObject() : light->GetGameObject();
}
} // namespace

void BelvyGlitzyBubble::SetSideGroups(HorizontalOrVerticalLayoutGroup* top, HorizontalOrVerticalLayoutGroup* right,
                                      HorizontalOrVerticalLayoutGroup* bottom, HorizontalOrVerticalLayoutGroup* left) {
    _topLightsLayoutGroup = top;
    _rightLightsLayoutGroup = right;
    _bottomLightsLayoutGroup = bottom;
    _leftLightsLayoutGroup = left;
}

void BelvyGlitzyBubble::GatherLights() {
    lightsImageArray.clear();
    if (!_lightsPoolParentGO) return;
    for (Image* image : _lightsPoolParentGO->GetComponentsInChildren<Image>(true))
        if (image->GetGameObject()->Name() == "Light") lightsImageArray.emplace_back(image);
}

int BelvyGlitzyBubble::LightCountFor(float size) const {
    // An even count is raised by one: at 2 lights per 100 pixels, 250 gives 5 and stays, 300 gives
    // 6 and becomes 7, and 0 gives 1.
    int k = static_cast<int>(std::floor(size / 100.0f * lightsPer100Pixels));
    return k % 2 != 0 ? k : k + 1;
}

float BelvyGlitzyBubble::SpacingFor(float size, int count) const {
    // Seven lights 20 wide on a side of 300 leave (300 - 140) / 6, about 26.7, for each gap. The
    // max keeps a single light from dividing by zero.
    return (size - _lightWidth * static_cast<float>(count)) / static_cast<float>(std::max(count - 1, 1));
}

void BelvyGlitzyBubble::Show() {
    GetGameObject()->SetActive(true);
    if (!_poolCreated) {
        _lightsAvailable = lightsImageArray;
        _poolCreated = true;
    } else {
        ResetAll();
    }
    if (_lightWidth == 0 && !lightsImageArray.empty() && lightsImageArray.front()) {
        if (auto* rect = UnitOf(lightsImageArray.front().Get())->GetComponent<Engine::UI::RectTransform>())
            _lightWidth = rect->Width();
    }
    auto sizeOf = [](HorizontalOrVerticalLayoutGroup* group, bool width) {
        auto* rect = group ? group->GetComponent<Engine::UI::RectTransform>() : nullptr;
        return rect ? (width ? rect->Width() : rect->Height()) : 0.0f;
    };
    SetupLights(_topLightsLayoutGroup.Get(), sizeOf(_topLightsLayoutGroup.Get(), true), false);
    SetupLights(_rightLightsLayoutGroup.Get(), sizeOf(_rightLightsLayoutGroup.Get(), false), false);
    SetupLights(_bottomLightsLayoutGroup.Get(), sizeOf(_bottomLightsLayoutGroup.Get(), true), true);
    SetupLights(_leftLightsLayoutGroup.Get(), sizeOf(_leftLightsLayoutGroup.Get(), false), true);
    _animateLightsRoutine = StartRoutine(SequenceAnimationRoutine());
}

void BelvyGlitzyBubble::SetupLights(HorizontalOrVerticalLayoutGroup* group, float size, bool addInReverseOrder) {
    if (!group) return;
    int n = LightCountFor(size);
    group->spacing = SpacingFor(size, n);
    if (n < 1) return;
    size_t sideStart = _lightsInUse.size();
    for (int i = 0; i < n; ++i) {
        if (_lightsAvailable.empty()) {
            Platform::Log::Warning("Glitzy Belvy Bubble ran out of lights during setup. Increase the pool size or "
                                   "reduce the number of lights per 100 pixels");
            return;
        }
        Engine::ObjectRef<Image> light = _lightsAvailable.back();
        _lightsAvailable.pop_back();
        if (!light) continue;
        // Lights join the group in layout order, but for the bottom and left sides each is
        // inserted at the side's start in the list: a, b, c are stored as c, b, a, so the chase
        // keeps going the same way round.
        if (addInReverseOrder && i > 0)
            _lightsInUse.insert(_lightsInUse.begin() + static_cast<long>(sideStart), light);
        else
            _lightsInUse.push_back(light);
        VXToolbox::SceneToolbox::SetParent(UnitOf(light.Get()), group->GetGameObject(), false);
        light->SetEnabled(false);
    }
}

void BelvyGlitzyBubble::ReturnLightsToPool() {
    if (!_poolCreated) return;
    for (auto& light : _lightsInUse) {
        if (!light) continue;
        VXToolbox::SceneToolbox::SetParent(UnitOf(light.Get()), _lightsPoolParentGO.Get(), false);
        _lightsAvailable.push_back(light);
    }
    _lightsInUse.clear();
}

void BelvyGlitzyBubble::ResetAll() {
    ReturnLightsToPool();
    if (_animateLightsRoutine.IsValid()) StopRoutine(_animateLightsRoutine);
    _animateLightsRoutine = {};
}

Engine::Routine BelvyGlitzyBubble::SequenceAnimationRoutine() {
    // A copy, so the chase's indexes stay valid when ReturnLightsToPool clears _lightsInUse.
    auto lights = _lightsInUse;
    size_t count = lights.size();
    // Lit lights sit three apart: with 7 lights two are on, at 0 and 3, then 1 and 4, and from
    // start 6 at 6 and 2. Below three lights `lit` is 0, so nothing is switched on and the modulo
    // never runs on an empty list.
    size_t lit = count / 3;
    size_t start = 0;
    auto setPattern = [&](bool on) {
        for (size_t i = 0; i < lit; ++i)
            if (auto& light = lights[(start + 3 * i) % count]) light->SetEnabled(on);
    };
    setPattern(true);
    co_await Engine::Wait::Seconds(ChaseStepSeconds);
    while (true) {
        setPattern(false);
        start = start + 1 > count - 1 ? 0 : start + 1;
        setPattern(true);
        co_await Engine::Wait::Seconds(ChaseStepSeconds);
    }
}

Engine::Routine BelvyGlitzyBubble::FlashingAnimationSequence() {
    bool even = true;
    while (true) {
        for (size_t i = 0; i < _lightsInUse.size(); ++i) {
            Image* light = _lightsInUse[i].Get();
            if (!light || (i % 2 == 0) != even) continue;
            light->SetEnabled(true);
            light->SetAlpha(0);
            Engine::ObjectRef<Image> ref(light);
            // Two yoyo loops of 0.25 s fade the light in and back out, which fills the 0.5 s wait
            // before the other half takes its turn.
            Engine::ObjectTweens::Value(light->GetGameObject(), 0.0f, 1.0f, 0.25f,
                                        [ref](const float& a) {
                                            if (ref) ref->SetAlpha(a);
                                        })
                ->SetLoops(2, Engine::LoopType::Yoyo)
                .SetEase(Engine::Ease::OutCubic);
        }
        co_await Engine::Wait::Seconds(0.5);
        even = !even;
    }
}

} // namespace QOVA
