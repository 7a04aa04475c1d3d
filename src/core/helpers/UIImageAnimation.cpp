/*
 * Steps an image through a sprite list with one routine at a time. Play stops the old routine,
 * shows the first sprite at once and starts Animate, which loops until the list is empty.
 */
#include "core/helpers/UIImageAnimation.h"

#include "engine/Wait.h"
#include "engine/render/ISpriteDisplay.h"
#include "platform/Log.h"

namespace QOVA {

void UIImageAnimation::OnEnable() {
    if (_playOnEnable) Play();
}

// The index must lie within a non-empty list; both callers see to that.
void UIImageAnimation::ShowCurrent() {
    Engine::Component* image = _image.Get();
    if (auto* display = dynamic_cast<Engine::ISpriteDisplay*>(image))
        display->SetDisplayedSprite(_sprites[_currentSpriteIndex]);
    if (image) image->SetEnabled(true);
}

void UIImageAnimation::Play() {
    // A second Play restarts the animation; two routines would step it twice as fast.
    Stop();
    _currentSpriteIndex = 0;
    if (_sprites.empty()) {
        Platform::Log::Warning("UIImageAnimation on " + Name() + " has no sprites to play");
        return;
    }
    ShowCurrent();
    _routine = StartRoutine(Animate());
}

void UIImageAnimation::Stop() {
    if (_routine.IsValid()) StopRoutine(_routine);
    _routine = {};
}

Engine::Routine UIImageAnimation::Animate() {
    bool first = true;
    while (!_sprites.empty()) {
        // The first pass skips the step so that sprite 0 gets its full time. With three sprites,
        // index 2 goes to 3 % 3 = 0.
        if (!first) _currentSpriteIndex = (_currentSpriteIndex + 1) % static_cast<int>(_sprites.size());
        first = false;
        if (_currentSpriteIndex >= static_cast<int>(_sprites.size())) _currentSpriteIndex = 0;
        ShowCurrent();
        co_await Engine::Wait::Seconds(_animationSpeed);
    }
}

} // namespace QOVA
