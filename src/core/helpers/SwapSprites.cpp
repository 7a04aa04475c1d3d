/*
 * While enabled, runs one routine that picks an index, shows that sprite and waits the interval.
 * An image that can display sprites takes precedence over the sprite renderer. The index survives
 * disabling, so an ordered cycle resumes after the last sprite shown.
 */
#include "core/helpers/SwapSprites.h"

#include "core/toolbox/RandomToolbox.h"
#include "engine/Wait.h"
#include "engine/render/ISpriteDisplay.h"
#include "engine/render/SpriteRenderer.h"

namespace QOVA {

void SwapSprites::Show(const Engine::SpritePtr& sprite) {
    if (auto* image = dynamic_cast<Engine::ISpriteDisplay*>(_image.Get()))
        image->SetDisplayedSprite(sprite);
    else if (Engine::SpriteRenderer* renderer = _spriteRenderer.Get())
        renderer->SetSprite(sprite);
}

void SwapSprites::SetDefaultSprite() {
    if (!_defaultSprite) return;
    Show(_defaultSprite);
}

void SwapSprites::OnEnable() {
    if (_routine.IsValid()) StopRoutine(_routine);
    _routine = {};
    // Nothing to cycle through: the renderer keeps what it shows.
    if (_sprites.empty()) return;
    _routine = StartRoutine(Cycle());
}

void SwapSprites::OnDisable() {
    if (_routine.IsValid()) StopRoutine(_routine);
    _routine = {};
}

Engine::Routine SwapSprites::Cycle() {
    while (!_sprites.empty()) {
        // The list is measured each round because SetSprites may replace it during the wait. In
        // order, three sprites starting from index 0 show 1, 2, 0.
        int count = static_cast<int>(_sprites.size());
        if (_randomize)
            _currentIndex = VXToolbox::RandomToolbox::Range(0, count);
        else
            _currentIndex = (_currentIndex + 1) % count;
        Show(_sprites[_currentIndex]);
        co_await Engine::Wait::Seconds(_swapInterval);
    }
}

} // namespace QOVA
