#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/render/Sprite.h"

namespace QOVA {

// A looping sprite animation on an interface image (any component showing a sprite through
// Engine::ISpriteDisplay), each sprite shown `_animationSpeed` seconds of scaled time.
class UIImageAnimation : public Engine::Component {
public:
    // Set by the screen's builder.
    void SetImage(Engine::ObjectRef<Engine::Component> image) { _image = std::move(image); }
    void SetSprites(std::vector<Engine::SpritePtr> sprites) { _sprites = std::move(sprites); }
    void SetAnimationSpeed(float secondsPerSprite) { _animationSpeed = secondsPerSprite; }
    void SetPlayOnEnable(bool play) { _playOnEnable = play; }

    // Restarts from the first sprite; a running animation is replaced, never doubled.
    void Play();
    // The sprite shown stays.
    void Stop();
    bool IsPlaying() const { return _routine.IsValid() && !_routine.IsDone(); }
    int CurrentSpriteIndex() const { return _currentSpriteIndex; }

protected:
    void OnEnable() override;

private:
    Engine::ObjectRef<Engine::Component> _image;
    std::vector<Engine::SpritePtr> _sprites;
    float _animationSpeed = 0.1f;
    bool _playOnEnable = false;
    Engine::Routine Animate();
    void ShowCurrent();

    int _currentSpriteIndex = 0;
    Engine::RoutineHandle _routine;
};

} // namespace QOVA
