#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/render/Sprite.h"

namespace Engine {
class SpriteRenderer;
}

namespace QOVA {

// Cycles an image (any component showing a sprite) or a sprite renderer through its sprites,
// one every `_swapInterval` seconds of scaled time, in order or at random, while enabled.
class SwapSprites : public Engine::Component {
public:
    // Set by the screen's builder.
    void SetImage(Engine::ObjectRef<Engine::Component> image) { _image = std::move(image); }
    void SetSpriteRenderer(Engine::ObjectRef<Engine::SpriteRenderer> renderer) {
        _spriteRenderer = std::move(renderer);
    }
    void SetSprites(std::vector<Engine::SpritePtr> sprites) { _sprites = std::move(sprites); }
    void SetSwapInterval(float seconds) { _swapInterval = seconds; }
    void SetRandomize(bool randomize) { _randomize = randomize; }
    void SetDefault(Engine::SpritePtr sprite) { _defaultSprite = std::move(sprite); }

    void SetDefaultSprite();
    int CurrentIndex() const { return _currentIndex; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::ObjectRef<Engine::Component> _image; // shows sprites through Engine::ISpriteDisplay
    Engine::ObjectRef<Engine::SpriteRenderer> _spriteRenderer;
    std::vector<Engine::SpritePtr> _sprites;
    float _swapInterval = 1;
    bool _randomize = false;
    Engine::SpritePtr _defaultSprite;
    Engine::Routine Cycle();
    void Show(const Engine::SpritePtr& sprite);

    int _currentIndex = 0;
    Engine::RoutineHandle _routine;
};

} // namespace QOVA
