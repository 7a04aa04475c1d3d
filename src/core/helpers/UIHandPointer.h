#pragma once
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/tween/Tween.h"
#include "platform/Math.h"

namespace QOVA {

// A pointing hand that moves between two places and back without end while enabled, one full
// cycle every `_moveTime` seconds of scaled time.
class UIHandPointer : public Engine::Component {
public:
    // Set by the screen's builder. The hand is an interface image; its object is what moves.
    void SetHandImage(Engine::ObjectRef<Engine::Component> image) { _handImage = std::move(image); }
    // Anchored positions for an interface hand, local positions otherwise.
    Platform::Vector2 StartPosition() const { return _startPosition; }
    Platform::Vector2 EndPosition() const { return _endPosition; }
    void SetStartPosition(Platform::Vector2 position) { _startPosition = position; }
    void SetEndPosition(Platform::Vector2 position) { _endPosition = position; }
    void SetMoveTime(float seconds) { _moveTime = seconds; }

    // Authoring commands.
    void SetStart();
    void SetEnd();
    void MoveToStart();
    void MoveToEnd();
    const Engine::TweenPtr& CurrentTween() const { return _tween; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::ObjectRef<Engine::Component> _handImage;
    Platform::Vector2 _startPosition;
    Platform::Vector2 _endPosition;
    float _moveTime = 1;
    Engine::GameObject* Hand() const;
    Engine::TweenPtr _tween;
};

} // namespace QOVA
